// conversioncontext.cpp - the scale and unit text of a value in a display unit
#include "qzframework/qzConversionContext.h"

#include <algorithm>
#include <cmath>

namespace {

// An index counts powers of 1000, and its prefix sits at index + 8 in kPrefixes. The bounds and
// the 17 entries must change together, because GetUnitText looks the prefix up without a check of
// its own.
constexpr int kLowestIndex = -8;
constexpr int kHighestIndex = 8;
constexpr const char* kPrefixes[] = {"y", "z", "a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};

char UnitLetter(std::int32_t type) { return type == 1 ? 's' : type == 2 ? 'V' : 'W'; }

}  // namespace

int CqzConversionContext::EngineeringIndex(double x) {
  // The logarithm of 0 is minus infinity and would clamp to "y"; NaN has no defined conversion to
  // int.
  if (x == 0 || std::isnan(x)) return 0;
  // Rounding down keeps small values at 1 or above: 0.005 gives -2.3 / 3, hence -1 and "m".
  const double index = std::floor(std::log10(std::fabs(x)) / 3);
  return static_cast<int>(std::clamp(index, double{kLowestIndex}, double{kHighestIndex}));
}

double CqzConversionContext::GetScale(double x, std::int32_t type) const {
  if (type < 0) type = unitType;
  if (type == 0) return unitInterval;
  if (type >= 1 && type <= 3) return std::pow(10.0, 3 * EngineeringIndex(x));
  return 1.0;
}

std::string CqzConversionContext::GetUnitText(double x, std::int32_t type) const {
  if (type < 0) type = unitType;
  if (type == 0) return "UI";
  if (type >= 1 && type <= 3) return kPrefixes[EngineeringIndex(x) - kLowestIndex] + std::string(1, UnitLetter(type));
  if (type == 4) return "dBm";
  return "@";
}
