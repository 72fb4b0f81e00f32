// femplotinformation.cpp - the fast eye-mask graph's ranges and counts
#include "stencilgauge/qzFEMPlotInformation.h"

namespace {

void Include(NqzTools::CqzGLAxisRange& range, double low, double high) {
  for (double value : {low, high}) {
    range.minimum.Include(value);
    range.maximum.Include(value);
  }
}

}  // namespace

void CqzFEMPlotInformation::Reset() {
  PointCount() = 0;
  time_ = NqzTools::CqzGLAxisRange{};
  voltage_ = NqzTools::CqzGLAxisRange{};
  third_ = NqzTools::CqzGLAxisRange{};
  fourth_ = NqzTools::CqzGLAxisRange{};
}

void CqzFEMPlotInformation::SetDefaultRanges(double span) {
  Include(time_, -span, span);
  const bool flat = !voltage_.minimum.set || !voltage_.maximum.set || voltage_.maximum.value == voltage_.minimum.value;
  if (flat) Include(voltage_, -1.0, 1.0);
  Include(third_, 0.0, 1.0);
  Include(fourth_, 1.0e-8, 1.0);
}
