// qzFindTickMarks.cpp - choosing the step and the multiples inside the range
#include "qzframework/graphics/qzFindTickMarks.h"

#include <cmath>
#include <limits>

namespace NqzTools {

namespace {

// floor or ceil of a quotient as a 32-bit multiple; beyond 32 bits the range is unusable.
std::int32_t Multiple(double rounded) {
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max()))
    throw false;
  return std::int32_t(rounded);
}

}  // namespace

CqzFindTickMarks::CqzFindTickMarks(double minimum, double maximum, double base, int refinement) {
  if (!(minimum < maximum) || !std::isfinite(minimum) || !std::isfinite(maximum) ||
      !(base > 0) || base == 1 || !std::isfinite(base))
    throw false;
  // The quotient in extended precision, rounded to double: a range that is an exact power of
  // the base gives a whole exponent.
  const double quotient =
      double(std::log((long double)(maximum - minimum)) / std::log((long double)base));
  const double exponent = std::floor(quotient) - refinement;
  double step = std::pow(base, exponent);
  if (step < 1 && refinement == 0) step = 1;
  if (!(step > 0) || !std::isfinite(step)) throw false;
  const std::int64_t lowest = Multiple(std::floor(minimum / step));
  const std::int64_t highest = Multiple(std::ceil(maximum / step));
  for (std::int64_t i = lowest; i <= highest; ++i) {
    const double value = double(i) * step;
    if (minimum <= value && value <= maximum) {
      values_.push_back(value);
      multiples_.push_back(std::int32_t(i));
    }
  }
  if (values_.size() < 2) {
    values_.push_back(maximum);
    multiples_.push_back(1);
  }
}

}  // namespace NqzTools
