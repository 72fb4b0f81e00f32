// conversions.cpp - rounding and decibel conversions
#include <cmath>

#include "qzframework/qzUnits.h"

// floor(x + 0.5): truncating first, as in t + 1 when x - 0.5 >= t, answers -2 for -2.7.
double RoundHalfUp(double x) { return std::floor(x + 0.5); }

// The half step is added away from zero and fmod then cuts the fraction, so ties move away from
// zero: -7.5 with step 5 gives -1.5, then -2, then -10.
double RoundToMultiple(double value, double step) {
  if (step == 0 || value == 0) return 0;
  double quotient = value / step;
  double nearest = quotient > 0 ? quotient + 0.5 : quotient - 0.5;
  double fraction = std::fmod(nearest, 1.0);
  if (fraction != 0) nearest -= fraction;
  return nearest * step;
}

double DbmToWatts(double dbm) { return std::pow(10.0, dbm * 0.1) * 0.001; }

// Zero, negative and NaN powers have no logarithm and answer otherwise; 0.001 W gives 0 dBm.
double WattsToDbm(double watts, double otherwise) {
  return watts > 0 ? 10 * std::log10(watts * 1000) : otherwise;
}

double DbToRatio(double db) { return std::pow(10.0, db * 0.1); }

double RatioToDb(double ratio, double otherwise) {
  return ratio > 0 ? 10 * std::log10(ratio) : otherwise;
}
