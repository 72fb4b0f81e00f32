// levelanalysis.cpp - one terminal's analysis run: intersections, derivative level statistics
// and the two Q-factor fits with the values between them
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "swinggauge/qzOLEVLevelAnalysis.h"

// Derives the level and Q results of one terminal from its measured BER points. Each neighbouring
// pair becomes a derivative point at the middle threshold, holding the absolute BER change per
// unit of threshold. CalculateDerivativeBER builds that list, and CalculateValues uses it without
// rebuilding it, so new points need the derivative first. CalculateValues then finds the
// crossings, splits the derivative between them for the level statistics, and fits the Q lines
// last. Results collect in values_, the Q curves in qFactorLine_ and measuredQ_.
DerivativeBERDataPoint::DerivativeBERDataPoint(const CqzOLEVDataPoint& p1, const CqzOLEVDataPoint& p2)
    : threshold((p1.threshold + p2.threshold) / 2), extrapolated(p1.extrapolated || p2.extrapolated) {
  const double span = std::fabs(p2.threshold - p1.threshold);
  for (int k = 0; k < 3; ++k) value[k] = std::fabs(p2.ber[k] - p1.ber[k]) / span;
}

namespace {

using DerivativeIt = std::vector<DerivativeBERDataPoint>::const_iterator;

// Weighted mean and RMS width of the thresholds, weighted by the derivative values.
void WeightedStatistics(DerivativeIt begin, DerivativeIt end, CqzLineFit& stats) {
  // Two passes, as the width needs the finished mean: thresholds 1 and 3 with weights 1 and 3 give
  // a mean of 10 / 4 = 2.5 and a width of sqrt(3 / 4), about 0.87.
  double w = 0, xw = 0;
  for (auto it = begin; it != end; ++it) {
    w += it->Value();
    xw += it->threshold * it->Value();
  }
  const double mean = xw / w;
  double spread = 0;
  for (auto it = begin; it != end; ++it) spread += it->Value() * (it->threshold - mean) * (it->threshold - mean);
  stats.level = mean;
  stats.stdDev = std::sqrt(spread / w);
}

// A level fit leaves its record as it is for points all at one threshold, and fits points all at
// one Q with a flat line.
void FitOrKeep(CqzLineFit& fit, const zQFactorDataSet& points) {
  // Only a thrown bool is absorbed here; other exceptions reach the caller.
  try {
    fit.Fit(points, CqzLineFit::FlatQ::Fit);
  } catch (bool) {
  }
}

}  // namespace

void CqzOLEVLevelAnalysis::CalculateValues(double minBERforQ, double berThreshold, bool baseCalculable) {
  values_.lowerIntersection = 0;
  values_.upperIntersection = 0;
  values_.lowerFound = false;
  values_.upperFound = false;
  std::vector<double> positive, negative;
  FindIntersections(points_, berThreshold, positive, negative);
  if (!positive.empty()) {
    values_.upperIntersection = positive.front();
    values_.upperFound = true;
  }
  if (!negative.empty()) {
    values_.lowerIntersection = negative.front();
    values_.lowerFound = true;
  }
  // The crossing direction does not tell which threshold is lower, so the two are put in ascending
  // order here.
  if (!(values_.lowerIntersection < values_.upperIntersection))
    std::swap(values_.lowerIntersection, values_.upperIntersection);
  // Runs after the crossings because their midpoint separates the two levels, and before the Q
  // factor, which sorts its points by the mean level.
  CalculateDerivativeBERRMSandMean(baseCalculable);
  CalculateQFactor(minBERforQ, berThreshold);
}

void CqzOLEVLevelAnalysis::CalculateDerivativeBER(bool baseCalculable) {
  derivative_.clear();
  // Fewer than two points leave the derivative empty and the level statistics unchanged; otherwise
  // n points give n - 1 entries.
  if (points_.size() < 2) return;
  derivative_.reserve(points_.size() - 1);
  for (std::size_t i = 1; i < points_.size(); ++i) derivative_.emplace_back(points_[i - 1], points_[i]);
  CalculateDerivativeBERRMSandMean(baseCalculable);
}

void CqzOLEVLevelAnalysis::CalculateDerivativeBERRMSandMean(bool baseCalculable) {
  const double mid = (values_.lowerIntersection + values_.upperIntersection) / 2;
  // The binary search relies on ascending thresholds. Crossings at 0.2 and 0.6 put the split at
  // 0.4, so entries at 0.1 and 0.3 go to the zero level and one at 0.5 to the one level.
  const auto split = std::lower_bound(derivative_.cbegin(), derivative_.cend(), mid,
                                      [](const DerivativeBERDataPoint& p, double x) { return p.threshold < x; });
  // Without an entry at or above the midpoint, both statistics keep their previous values.
  if (!IsCalculable(baseCalculable) || split == derivative_.cend()) return;
  WeightedStatistics(derivative_.cbegin(), split, values_.zeroLevelStats);
  WeightedStatistics(split, derivative_.cend(), values_.oneLevelStats);
}

void CqzOLEVLevelAnalysis::CalculateQFactor(double minBERforQ, double berThreshold) {
  // Everything is reset before the early return, so a run without usable input leaves no Q results
  // of the previous one.
  values_.qValid = false;
  values_.zeroLevelQFit = CqzLineFit();
  values_.oneLevelQFit = CqzLineFit();
  values_.qFactor = 0;
  values_.qOptimumThreshold = 0;
  qFactorLine_.clear();
  measuredQ_.clear();
  if (points_.size() < 2 || !(berThreshold > minBERforQ)) return;
  std::vector<QFactorDataPoint> zeroSide, oneSide;
  const double mean = values_.GetMeanLevel();
  for (const CqzOLEVDataPoint& p : points_) {
    // Both limits are exclusive, and a NaN BER fails the test as well.
    if (!(minBERforQ < p.Ber() && p.Ber() < berThreshold)) continue;
    const QFactorDataPoint q{p.threshold, QFactorFromBER(p.ber[0])};
    (mean > p.threshold ? zeroSide : oneSide).push_back(q);
  }
  // The counts are stored ahead of the fits, so they are there even when a fit throws.
  values_.zeroLevelQFit.numPoints = double(zeroSide.size());
  values_.oneLevelQFit.numPoints = double(oneSide.size());
  values_.qValid = zeroSide.size() >= 2 && oneSide.size() >= 2;
  FitOrKeep(values_.zeroLevelQFit, zeroSide);
  FitOrKeep(values_.oneLevelQFit, oneSide);
  const CqzLineFit& zero = values_.zeroLevelQFit;
  const CqzLineFit& one = values_.oneLevelQFit;
  // Levels 0 and 1 with widths 0.1 and 0.15 give Q = 1 / 0.25 = 4 and an optimum threshold of 0.1
  // / 0.25 = 0.4, which lies four widths from either level.
  values_.qFactor = std::fabs(one.level - zero.level) / (one.stdDev + zero.stdDev);
  values_.qOptimumThreshold = (one.stdDev * zero.level + zero.stdDev * one.level) / (one.stdDev + zero.stdDev);
  if (!values_.IsQFactorValid()) return;
  qFactorLine_.reserve(zeroSide.size() + oneSide.size() + 1);
  measuredQ_.reserve(zeroSide.size() + oneSide.size());
  for (const QFactorDataPoint& q : zeroSide) {
    qFactorLine_.push_back({q.x, zero.At(q.x)});
    measuredQ_.push_back(q);
  }
  // Joins the two fitted lines at the optimum threshold; this is the one extra element in the
  // reservation.
  qFactorLine_.push_back({values_.qOptimumThreshold, values_.qFactor});
  for (const QFactorDataPoint& q : oneSide) {
    qFactorLine_.push_back({q.x, one.At(q.x)});
    measuredQ_.push_back(q);
  }
}

void CqzOLEVLevelAnalysis::ClearData() {
  points_.clear();
  derivative_.clear();
  qFactorLine_.clear();
  measuredQ_.clear();
  values_.lowerFound = false;
  values_.upperFound = false;
  values_.zeroLevelQFit = CqzLineFit();
  values_.oneLevelQFit = CqzLineFit();
  values_.qFactor = 0;
  values_.qOptimumThreshold = 0;
}
