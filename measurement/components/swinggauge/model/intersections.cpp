// intersections.cpp - where a BER curve crosses the BER threshold, with nearby crossings of
// noise gathered into clusters
#include <cmath>
#include <cstddef>

#include "swinggauge/qzOLEVLevelAnalysis.h"

namespace {

struct Crossing {
  double d;  // dthreshold/dBER: positive where the BER rises with the threshold
  double x;
};

std::vector<Crossing> RawCrossings(const std::vector<CqzOLEVDataPoint>& points, double berThreshold) {
  std::vector<Crossing> crossings;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double x1 = points[i - 1].threshold, x2 = points[i].threshold;
    const double y1 = points[i - 1].Ber(), y2 = points[i].Ber();
    if (y1 == y2 || (y1 > berThreshold) == (y2 > berThreshold)) continue;
    const double d = (x2 - x1) / (y2 - y1);
    if (d == 0) continue;
    crossings.push_back({d, x1 + (berThreshold - y1) * d});
  }
  return crossings;
}

// An odd cluster gives its first crossing when rising, its last when falling; an even one nothing.
void CloseCluster(const std::vector<Crossing>& crossings, std::size_t first, std::size_t last,
                  std::vector<double>& positive, std::vector<double>& negative) {
  if ((last - first + 1) % 2 == 0) return;
  if (crossings[first].d > 0)
    positive.push_back(crossings[first].x);
  else
    negative.push_back(crossings[last].x);
}

}  // namespace

void CqzOLEVLevelAnalysis::FindIntersections(const std::vector<CqzOLEVDataPoint>& points, double berThreshold,
                                             std::vector<double>& positive, std::vector<double>& negative) {
  const std::vector<Crossing> crossings = RawCrossings(points, berThreshold);
  if (crossings.empty()) return;
  double width = 0.1 * (points.back().threshold - points.front().threshold);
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
