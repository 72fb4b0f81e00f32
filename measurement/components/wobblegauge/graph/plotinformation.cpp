// plotinformation.cpp - the spectrum graph's shared record: power conversions, extents and the
// texts of frequencies and powers
#include "wobblegauge/qzSPECJITPlotInformation.h"

#include <algorithm>
#include <cmath>

#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "winlite/window.h"

// Converts powers between linear and decibel values, tracks the plotted extents and formats values
// for display. Zero and negative powers have no logarithm, so they map to a fixed floor.
double SpecJitLinearToDB(double power) { return power > 0.0 ? 10.0 * std::log10(power) : kSpecJitPowerFloorDB; }

double SpecJitDBToLinear(double decibels) { return std::pow(10.0, decibels / 10.0); }

void CqzSPECJITPlotInformation::Clear() {
  points_ = 0;
  traces_ = 0;
  power_ = NqzTools::CqzGLAxisRange{};
  frequency_ = NqzTools::CqzGLAxisRange{};
}

void CqzSPECJITPlotInformation::Include(NqzTools::CqzGLAxisRange& extent, double value) {
  extent.minimum.Include(value);
  extent.maximum.Include(value);
}

std::string CqzSPECJITPlotInformation::FormatValue(int kind, double value) const {
  // Three decimals without attributes; otherwise the setting is held to 0 to 10, so 12 becomes 10.
  const int precision = std::clamp(attributes_ ? attributes_->GetPrecision() : 3, 0, 10);
  const auto power = IsDecibel() ? CqzSPECJITDataFormatter::Decibel : CqzSPECJITDataFormatter::Plain;
  switch (kind) {
    case kFrequency: return CqzSPECJITDataFormatter(value, CqzSPECJITDataFormatter::Frequency).Format(2, true, 'f');
    case kLinearPower:
      // Linear powers are converted here, 0.001 becoming -30 in decibels. Plotted powers below are
      // already in the display unit, and converting them again would corrupt them.
      return CqzSPECJITDataFormatter(IsDecibel() ? SpecJitLinearToDB(value) : value, power).Format(precision, true, 'f');
    case kPlottedPower: return CqzSPECJITDataFormatter(value, power).Format(precision, true, 'G');
    default: return std::string();
  }
}
