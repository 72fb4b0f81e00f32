// skewsweep.h - the delay sweep of the output timing benchmarks: an eye of 100 ps with Gaussian
// edges of sigma 2 ps, counted over 1e12 bits in whole errors, moved by shift
#pragma once

#include <cmath>
#include <vector>

#include "skewgauge/qzDUTOutTimData.h"

inline std::vector<_ViOutTimData> SkewSweep(int points, double shift) {
  constexpr double kBits = 1e12;
  std::vector<_ViOutTimData> sweep;
  sweep.reserve(points);
  for (int i = 0; i < points; ++i) {
    const double t = 100e-12 * i / (points - 1);
    const double errors0s = std::round(kBits * 0.25 * std::erfc((t - 30e-12 - shift) / (2e-12 * std::sqrt(2.0))));
    const double errors1s = std::round(kBits * 0.25 * std::erfc((70e-12 + shift - t) / (2e-12 * std::sqrt(2.0))));
    sweep.push_back({t, kBits, errors0s + errors1s, errors0s, errors1s, 0, 0});
  }
  return sweep;
}
