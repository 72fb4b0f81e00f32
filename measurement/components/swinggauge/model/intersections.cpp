// intersections.cpp - where a terminal's BER-over-threshold curve crosses the BER threshold
#include "qzframework/analysis/qzCurveCrossings.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

// Reduces the measured points to threshold and BER pairs and leaves the search to the framework's
// FindThresholdCrossings, which receives the points in their given order and the two result lists,
// one for each crossing direction.
void CqzOLEVLevelAnalysis::FindIntersections(const std::vector<CqzOLEVDataPoint>& points, double berThreshold,
                                             std::vector<double>& positive, std::vector<double>& negative) {
  std::vector<CurveSample> curve;
  curve.reserve(points.size());
  for (const CqzOLEVDataPoint& p : points) curve.push_back({p.threshold, p.Ber()});
  FindThresholdCrossings(curve, berThreshold, positive, negative);
}
