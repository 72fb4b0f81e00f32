// thresholdunits.cpp - a setup's threshold values between their display unit and the
// instrument's units
#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzUnits.h"

namespace {

constexpr double kNoPowerDbm = -90.0;

}  // namespace

double ThresholdToInstrument(double value, ThresholdUnitEnums unit) {
  return unit == dBm ? DbmToWatts(value) : value;
}

double ThresholdFromInstrument(double value, ThresholdUnitEnums unit) {
  return unit == dBm ? WattsToDbm(value, kNoPowerDbm) : value;
}
