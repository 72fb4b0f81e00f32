// plotinformation.cpp - the bit-error-ratio graph's ranges and counts
#include "errgauge/qzBERPlotInformation.h"

void CqzBERPlotInformation::Reset() {
  PointCount() = 0;
  time_ = NqzTools::CqzGLAxisRange{};
  y_ = NqzTools::CqzGLAxisRange{};
  third_ = NqzTools::CqzGLAxisRange{};
}

void CqzBERPlotInformation::SetDefaultRanges(double span) {
  // Both ends go into the minimum and the maximum alike, so their order does not matter: a span of
  // 5 or of -5 offers -5 and 5 both times.
  const auto include = [](NqzTools::CqzGLAxisRange& range, double low, double high) {
    for (double value : {low, high}) {
      range.minimum.Include(value);
      range.maximum.Include(value);
    }
  };
  include(time_, -span, span);
  include(y_, 0.0, 1.0);
  include(third_, 1.0e-8, 1.0);
}
