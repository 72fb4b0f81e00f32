// eyegrid.h - synthetic eye diagrams for the tests: a grid of points whose BER follows a closed
// form, indexed as a terminal indexes them
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "irisgauge/qzEYEDataPoint.h"
#include "qzframework/graphics/qzEyeAnalysis.h"

struct EyeGrid {
  std::vector<CqzEYEDataPoint> points;
  NqzTools::CqzPointIndex index;

  // steps x steps points over [0, 1] x [0, 1] with errors = ber(delay, threshold) * bits.
  static EyeGrid Make(int steps, const std::function<double(double, double)>& ber, double bits = 1e9) {
    EyeGrid grid;
    for (int row = 0; row < steps; ++row)
      for (int column = 0; column < steps; ++column) {
        const double delay = double(column) / (steps - 1);
        const double threshold = double(row) / (steps - 1);
        const double errors = ber(delay, threshold) * bits;
        grid.points.emplace_back(delay, threshold, bits, 0.0, errors, 0.0, false);
      }
    NqzTools::IndexPoints(grid.index, grid.points, 0, int(grid.points.size()));
    return grid;
  }
};

// A diamond eye centred at (0.5, 0.5): BER 1e-12 at the centre rising tenfold every 0.05 of
// |delay - 0.5| / 0.4 + |threshold - 0.5| / 0.3 (so 1e-6 on the diamond of "radius" 0.3).
inline double DiamondBer(double delay, double threshold) {
  const double r = std::fabs(delay - 0.5) / 0.4 + std::fabs(threshold - 0.5) / 0.3;
  return std::min(0.5, std::pow(10.0, -12.0 + r / 0.05));
}
