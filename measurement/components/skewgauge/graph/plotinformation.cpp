// plotinformation.cpp - the output timing graph's view settings, axis mapping, value texts and
// data bounds shared by its plots and overlays
#include <algorithm>
#include <cmath>

#include "qzframework/qzExponentText.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPlotInformation.h"
#include "winlite/window.h"

namespace {

// Gives the graph's plots and overlays one view of the model's settings, maps BER values to axis
// coordinates and back, formats values and gathers the data bounds. Settings are read from the
// model at each call, with fixed defaults while there is none. Bounds grow through AddPoint, with
// y in axis coordinates, until Reset empties them.
constexpr double kLowest = 1e-100;

}  // namespace

CqzDUTPlotInformation::CqzDUTPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events,
                                             NqzTools::CqzGLPickNames* names)
    : CqzGLPlotWindow(window, events, names) {}

bool CqzDUTPlotInformation::IsRunning() const { return runState_ && runState_->IsRunning(); }
bool CqzDUTPlotInformation::IsJitterView() const { return Model() && Model()->GetViewType().Value() == kJitter; }
bool CqzDUTPlotInformation::IsLogScale() const { return !Model() || Model()->GetLogScale().Value(); }
bool CqzDUTPlotInformation::IsRelative() const { return Model() && Model()->IsRelativeDelay(); }
bool CqzDUTPlotInformation::IsDisplayPoints() const { return Model() && Model()->GetDisplayPoints().Value(); }
bool CqzDUTPlotInformation::IsBERThresholdShown() const { return !Model() || Model()->GetCalcMeasParams().Value(); }
std::int32_t CqzDUTPlotInformation::GetAnalyzeErrors() const { return Model() ? Model()->GetAnalyzeErrors().Value() : 0; }
std::uint32_t CqzDUTPlotInformation::GetBERMarkerColor() const { return Model() ? Model()->GetBERMarkerColor().Value() : 255u; }

CqzDUTDataFormatter::ConversionContext CqzDUTPlotInformation::GetConversionContext() const {
  return Model() ? Model()->GetConversionContext().Value() : CqzDUTDataFormatter::ConversionContext{};
}

// Zero has no logarithm, so on a logarithmic scale values are raised to at least 1e-100: 0 maps to
// -100 and 1e-6 to -6. Outside the jitter view the value is also capped at 1.
double CqzDUTPlotInformation::ToAxis(double value) const {
  const bool log = IsLogScale();
  if (IsJitterView()) return log ? std::log10(value > kLowest ? value : kLowest) : value;
  return log ? std::log10(std::clamp(value, kLowest, 1.0)) : std::clamp(value, 0.0, 1.0);
}

// Does not undo the limits of ToAxis: a BER of 0 comes back from a logarithmic axis as 1e-100.
double CqzDUTPlotInformation::FromAxis(double y) const { return IsLogScale() ? std::pow(10.0, y) : y; }

double CqzDUTPlotInformation::GetBERThreshold(bool mapped) const {
  const double ber = Model() ? Model()->GetBERThreshold().Value() : 1e-6;
  return mapped ? ToAxis(ber) : ber;
}

void CqzDUTPlotInformation::SetBERMarker(double y, bool mapped) {
  if (Model()) Model()->GetBERThreshold().SetValue(mapped ? FromAxis(y) : y);
}

void CqzDUTPlotInformation::AddPoint(double x, double y) {
  ++points_;
  const double floor = ToAxis(0.0);
  // A point on the floor, -100 on a logarithmic axis and 0 on a linear one, leaves the y bounds
  // alone. Outside the jitter view it still widens x; in the jitter view it is only counted.
  if (y > floor) {
    y_.minimum.Include(y);
    y_.maximum.Include(y);
  } else if (IsJitterView()) {
    return;
  }
  x_.minimum.Include(x);
  x_.maximum.Include(x);
}

void CqzDUTPlotInformation::Reset() {
  points_ = 0;
  x_ = NqzTools::CqzGLAxisRange{};
  y_ = NqzTools::CqzGLAxisRange{};
}

std::string CqzDUTPlotInformation::FormatValue(int axis, double value, int minPrecision, int maxPrecision) const {
  CqzDUTDataFormatter::ConversionContext context = GetConversionContext();
  // The inner max keeps the upper limit from falling below the lower, which std::clamp does not
  // allow. A precision of 4 with limits 1 and 2 becomes 2.
  context.precision = std::clamp(context.precision, minPrecision, std::max(minPrecision, maxPrecision));
  if (axis == kTime) return CqzDUTDataFormatter(value, 0).GetText(context, true);
  if (axis == kBER) return NqzUnits::ExponentText(value, context.precision, IsLogScale() || IsJitterView() ? 1 : 3);
  return {};
}

