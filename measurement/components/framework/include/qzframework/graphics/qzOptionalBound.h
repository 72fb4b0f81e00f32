// qzOptionalBound.h - the largest or smallest of the values included so far, if any
#pragma once

namespace NqzTools {

// OptionalMax keeps the largest value included, OptionalMin the smallest; a clear flag means
// none was included yet (its owner clears it to start empty).
template <bool kKeepLarger>
struct OptionalBound {
  double value = 0;
  bool set = false;

  OptionalBound& Include(double v) {
    if (!set || (kKeepLarger ? v > value : v < value)) value = v;
    set = true;
    return *this;
  }
};

using OptionalMax = OptionalBound<true>;
using OptionalMin = OptionalBound<false>;

}  // namespace NqzTools
