// qzCurveCrossings.h - where a measured BER curve crosses a threshold, with nearby crossings of
// noise gathered into one edge
#pragma once

#include <vector>

// One point of a curve: the swept value and the BER measured there.
struct CurveSample {
  double x = 0;
  double y = 0;
};

// Crossings lying closer together than a tenth of the swept span form one cluster: an odd cluster
// gives one edge (a rising one its first crossing, appended to positive; a falling one its last,
// appended to negative), an even one none. While both lists stay empty the span share halves,
// for at most four passes. The samples are in ascending x order.
void FindThresholdCrossings(const std::vector<CurveSample>& curve, double threshold, std::vector<double>& positive,
                            std::vector<double>& negative);
