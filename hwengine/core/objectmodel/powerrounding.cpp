// powerrounding.cpp - rounding multiplier factors to the nearest power of two
#include "hwengine/objectmodel/powerrounding.h"

#include <cmath>

namespace {

// 2 raised to floor(log2(x / 3)) + 2, from the natural logarithm of x: the boundary between
// 2^k and 2^(k+1) lies at 3 * 2^(k-1).
double NearestPower(double lnX) {
  return std::pow(2.0, std::floor((lnX - std::log(3.0)) / std::log(2.0)) + 2.0);
}

}  // namespace

float RoundedMuxMult(float x) {
  if (!(x > 0)) return 0;
  // The multipliers' rounding works from the single-precision logarithm.
  const float lnX = std::log(x);
  return static_cast<float>(NearestPower(lnX));
}

unsigned long RoundToPowerOfTwo(unsigned long x) {
  if (x == 0) return 0;
  const double power = NearestPower(std::log(static_cast<double>(x)));
  // Values near the top of the range would round to 2^64, which does not fit.
  constexpr double kTop = 9.2233720368547758e18;  // 2^63
  return power >= kTop ? 1ul << 63 : static_cast<unsigned long>(power);
}
