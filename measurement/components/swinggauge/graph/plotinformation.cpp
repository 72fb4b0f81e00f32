// plotinformation.cpp - the output level graph's view settings, axis mapping, value texts and
// data ranges shared by its plots and overlays
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qzframework/qzExponentText.h"
#include "qzframework/qzPlugNPlayState.h"
#include "swinggauge/qzOLEVDataFormatter.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "swinggauge/qzOLEVPlotInformation.h"
#include "winlite/window.h"

namespace {

// The floor for logarithms: a ratio of 0 is drawn at log10(1e-100) = -100 instead of minus
// infinity.
constexpr double kLowest = 1e-100;
// Shown in dBm for zero or negative power, which has no logarithm.
constexpr double kNoPower = -90.0;

}  // namespace

CqzOLEVPlotInformation::CqzOLEVPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events,
                                               NqzTools::CqzGLPickNames* names)
    : CqzGLPlotWindow(window, events, names) {}

bool CqzOLEVPlotInformation::IsRunning() const { return runState_ && !runState_->IsIdle(); }
// Without a model the graph falls back to a logarithmic scale and an upright threshold axis, so it
// can be drawn before one is attached.
bool CqzOLEVPlotInformation::IsLogScale() const { return !Model() || Model()->GetLogScale().Value(); }
std::int32_t CqzOLEVPlotInformation::GetViewType() const { return Model() ? Model()->GetViewType().Value() : 0; }
bool CqzOLEVPlotInformation::ShowMeasuredPoints() const { return Model() && Model()->GetDisplayPoints().Value(); }
bool CqzOLEVPlotInformation::IsThresholdVertical() const {
  return !Model() || Model()->GetThresholdAxisOrder().Value();
}
std::uint32_t CqzOLEVPlotInformation::GetBERMarkerColor() const {
  return Model() ? Model()->GetBERMarkerColor().Value() : 255u;
}

double CqzOLEVPlotInformation::ToAxis(double value) const {
  const bool log = IsLogScale();
  // A derivative is not a ratio and may exceed 1, so it gets the lower floor only. In the other
  // views the value is clamped to 0 to 1, so 1e-6 maps to -6 and 0 to -100 on the logarithmic
  // scale.
  if (IsDBERView()) return log ? std::log10(value > kLowest ? value : kLowest) : value;
  return log ? std::log10(std::clamp(value, kLowest, 1.0)) : std::clamp(value, 0.0, 1.0);
}

double CqzOLEVPlotInformation::FromAxis(double coordinate) const {
  return IsLogScale() && !IsQBERView() ? std::pow(10.0, coordinate) : coordinate;
}

double CqzOLEVPlotInformation::GetBERThreshold(bool inAxisUnits) const {
  const double ber = Model() ? Model()->GetBERThresholdValue() : 1e-6;
  return inAxisUnits ? ToAxis(ber) : ber;
}

void CqzOLEVPlotInformation::SetBERMarker(double value, bool fromAxis) {
  // A dragged marker delivers an axis coordinate, but the attribute holds the ratio itself: -6 is
  // stored as 1e-6.
  if (Model()) Model()->GetBERThreshold().SetValue(fromAxis ? FromAxis(value) : value);
}

// The axis order is applied here for curves and crossing rings alike; x is the first member, so an
// upright threshold goes second.
CqzOLEVVertex CqzOLEVPlotInformation::Vertex(double threshold, double coordinate) const {
  if (IsThresholdVertical()) return {coordinate, threshold};
  return {threshold, coordinate};
}

void CqzOLEVPlotInformation::AddPoint(double threshold, double coordinate) {
  ++points_;
  // ToAxis(0.0) is the coordinate of an error-free point, -100 or 0 by scale. Such a point widens
  // the threshold range but not the BER range, which it would otherwise stretch down to -100. In
  // the derivative view it widens neither, though it is still counted.
  const bool above = coordinate > ToAxis(0.0);
  if (IsDBERView() && !above) return;
  if (above) ber_.Include(coordinate);
  threshold_.Include(threshold);
}

void CqzOLEVPlotInformation::IncludeQ(double q) { q_.Include(q); }

// Clears points and ranges but not the trace count, which has a reset of its own.
void CqzOLEVPlotInformation::Reset() {
  points_ = 0;
  threshold_ = NqzTools::CqzGLAxisRange{};
  ber_ = NqzTools::CqzGLAxisRange{};
  q_ = NqzTools::CqzGLAxisRange{};
}

std::string CqzOLEVPlotInformation::FormatValue(int kind, double value, int minPrecision, int maxPrecision) const {
  const int grid = Model() ? Model()->GetPrecision() : 3;
  // The inner max keeps the upper limit from falling below the lower one, for which std::clamp is
  // undefined.
  int precision = std::clamp(grid, minPrecision, std::max(minPrecision, maxPrecision));
  if (kind == kThreshold) {
    precision = 1;
    if (units_ == kDbm) {
      precision = 2;
      // The value arrives in watts, and the factor 1000 refers it to a milliwatt: 0.001 W gives 0
      // dBm.
      value = value > 0 ? 10 * std::log10(1000 * value) : kNoPower;
    }
    const std::int32_t code = units_ == kVolts  ? CqzOLEVDataFormatter::kVolts
                              : units_ == kDbm ? CqzOLEVDataFormatter::kDbm
                                               : CqzOLEVDataFormatter::kWatts;
    return CqzOLEVDataFormatter(value, code).Text(precision, true);
  }
  if (kind == kBER) {
    if ((IsLogScale() || IsDBERView()) && !IsQBERView()) return NqzUnits::ExponentText(value, precision, 1);
    char text[64];
    // The g format counts significant digits, hence the extra one: precision 3 prints 0.01234567
    // as 0.01235.
    std::snprintf(text, sizeof text, "%1.*g", precision + 1, value);
    return NqzUnits::WithExponentDigits(text, 1);
  }
  return {};
}

