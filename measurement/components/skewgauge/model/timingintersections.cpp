// timingintersections.cpp - a terminal's calculation run and the crossings of its BER curve
#include <utility>

#include "qzframework/analysis/qzCurveCrossings.h"
#include "skewgauge/qzDUTTimingAnalysis.h"

void CqzDUTTimingAnalysis::FindIntersections(double threshold, std::vector<double>& positive,
                                             std::vector<double>& negative) const {
  // A search that fails ends quietly with the edges found so far.
  try {
    std::vector<CurveSample> curve;
    curve.reserve(points_.size());
    for (const CqzDUTDataPoint& p : points_) curve.push_back({p.delay, p.GetSelectedValue()});
    FindThresholdCrossings(curve, threshold, positive, negative);
  } catch (...) {
  }
}

void CqzDUTTimingAnalysis::CalculateValues(double minBER, double threshold) {
  first_ = second_ = 0;
  firstFound_ = secondFound_ = false;
  std::vector<double> positive, negative;
  FindIntersections(threshold, positive, negative);
  if (!positive.empty()) {
    second_ = positive.front();
    secondFound_ = true;
  }
  if (!negative.empty()) {
    first_ = negative.front();
    firstFound_ = true;
  }
  looksLikeClock_ = firstFound_ && secondFound_ && !clock_ && first_ >= second_;
  // A lone falling edge ends up second, at the far side of 0.
  if (first_ >= second_) std::swap(first_, second_);
  CalculateJitterRMSandMean();
  CalculateQFactor(minBER, threshold);
}

void CqzDUTTimingAnalysis::RestoreResults(double first, double second, bool firstFound, bool secondFound,
                                          double jitterRMS, double jitterMean, bool clockValid) {
  first_ = first;
  second_ = second;
  firstFound_ = firstFound;
  secondFound_ = secondFound;
  jitterRMS_ = jitterRMS;
  jitterMean_ = jitterMean;
  clockValid_ = clockValid;
}
