// femformatter.cpp - the fast eye-mask values written in their unit kinds
#include "stencilgauge/qzFEMDataFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qzframework/qzConversionContext.h"
#include "qzframework/qzUnits.h"
#include "stencilgauge/qzFEMMeasModelAttributes.h"

namespace NqzFEMFormat {

namespace {

// The framework context's display type of a kind: 0 unit intervals, 1 seconds, 2 volts, 3 watts,
// 4 dBm; -1 for the kinds the framework has no type for.
std::int32_t FrameworkType(std::int32_t kind) {
  switch (kind) {
    case 0:
    case 1:
      return kind;
    case 2: case 6: case 9:
      return 2;
    case 3: case 7: case 10:
      return 3;
    case 4: case 8: case 11:
      return 4;
    default:
      return -1;
  }
}

// The digits before the point of a value scaled to its prefix (1 to 3): a precision below them
// would write 900 mV as 9e+02 mV.
int WholeDigits(double scaled) {
  const double size = std::fabs(scaled);
  return size < 10 ? 1 : size < 100 ? 2 : 3;
}

}  // namespace

std::string Text(double value, std::int32_t kind, const CqzFEMConversionContext& context, int digits) {
  if (kind < 0) kind = context.timingUnits;
  CqzConversionContext shown;
  shown.unitInterval = context.unitInterval;
  const std::int32_t type = FrameworkType(kind);
  const double divisor = type >= 0 ? shown.GetScale(value, type) : 1.0;
  const std::string unit = type >= 0                     ? shown.GetUnitText(value, type)
                           : kind == kRatio              ? std::string()
                           : kind >= 12 && kind <= 14    ? std::string("%")
                                                         : std::string("@");
  if (type >= 0) digits = std::max(digits, WholeDigits(value / divisor));
  char text[96];
  std::snprintf(text, sizeof text, "%.*g %s", digits, value / divisor, unit.c_str());
  return text;
}

std::int32_t AbsoluteKind(std::int32_t units) { return units >= Volts && units <= dBm ? 2 + units : units; }

std::int32_t EnteredKind(std::int32_t inputType, std::int32_t units) {
  if (units < Volts || units > dBm) return -1;
  const std::int32_t first = inputType == ThreshOffset ? 9 : inputType == ThreshPercentage ? 12 : 6;
  return first + units;
}

double InUnits(double value, std::int32_t units) { return units == dBm ? WattsToDbm(value, -90) : value; }

}  // namespace NqzFEMFormat
