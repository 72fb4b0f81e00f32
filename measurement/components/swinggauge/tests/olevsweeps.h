// olevsweeps.h - threshold sweeps of known outputs for the output level tests
#pragma once

#include <cmath>
#include <vector>

#include "swinggauge/qzOLEVLevelAnalysis.h"

// A two-level output with Gaussian noise, swept in steps and counted over 1e12 bits in whole
// error counts: errors where 0s were expected come from the zero level's tail.
inline std::vector<CqzOLEVDataPoint> TwoLevelSweep(double zero, double one, double sigma0, double sigma1, double step) {
  constexpr double kBits = 1e12;
  std::vector<CqzOLEVDataPoint> curve;
  for (int i = 0; i * step <= 1.0 + 1e-12; ++i) {
    const double x = i * step;
    const double errors0s = std::round(kBits * 0.25 * std::erfc((x - zero) / (sigma0 * std::sqrt(2.0))));
    const double errors1s = std::round(kBits * 0.25 * std::erfc((one - x) / (sigma1 * std::sqrt(2.0))));
    curve.emplace_back(x, kBits, errors0s + errors1s, errors0s, errors1s, false);
  }
  return curve;
}
