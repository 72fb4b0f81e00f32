// curvecrossings.cpp - threshold crossings of a BER curve, clustered into edges
#include "qzframework/analysis/qzCurveCrossings.h"

#include <cmath>
#include <cstddef>

namespace {

struct Crossing {
  double d;  // dx/dBER: positive where the BER rises with x
  double x;
};

// Neighbouring samples on both sides of the threshold, interpolated linearly; a pair at one x
// gives no crossing.
std::vector<Crossing> RawCrossings(const std::vector<CurveSample>& curve, double threshold) {
  std::vector<Crossing> crossings;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const double x1 = curve[i - 1].x, x2 = curve[i].x;
    const double y1 = curve[i - 1].y, y2 = curve[i].y;
    if (y1 == y2 || (y1 > threshold) == (y2 > threshold)) continue;
    const double d = (x2 - x1) / (y2 - y1);
    if (d == 0) continue;
    crossings.push_back({d, x1 + (threshold - y1) * d});
  }
  return crossings;
}

void CloseCluster(const std::vector<Crossing>& crossings, std::size_t first, std::size_t last,
                  std::vector<double>& positive, std::vector<double>& negative) {
  if ((last - first + 1) % 2 == 0) return;
  if (crossings[first].d > 0)
    positive.push_back(crossings[first].x);
  else
    negative.push_back(crossings[last].x);
}

}  // namespace

void FindThresholdCrossings(const std::vector<CurveSample>& curve, double threshold, std::vector<double>& positive,
                            std::vector<double>& negative) {
  const std::vector<Crossing> crossings = RawCrossings(curve, threshold);
  if (crossings.empty()) return;
  double width = 0.1 * (curve.back().x - curve.front().x);
  for (int pass = 0; pass < 4 && positive.empty() && negative.empty(); ++pass, width /= 2) {
    std::size_t first = 0;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
      if (std::fabs(crossings[i].x - crossings[i - 1].x) >= width) {
        CloseCluster(crossings, first, i - 1, positive, negative);
        first = i;
      }
    }
    CloseCluster(crossings, first, crossings.size() - 1, positive, negative);
  }
}
