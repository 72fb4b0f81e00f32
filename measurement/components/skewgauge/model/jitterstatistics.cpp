// jitterstatistics.cpp - the jitter points of a terminal and the weighted statistics of its edges
#include <algorithm>
#include <cmath>

#include "skewgauge/qzDUTTimingAnalysis.h"

namespace {

using JitterIt = std::vector<CqzDUTJitterDataPoint>::const_iterator;

// Weighted by the slopes; an empty range or one of zero weight gives not-a-number.
CqzDUTJitterStatistics WeightedJitter(JitterIt begin, JitterIt end) {
  double w = 0, xw = 0;
  for (auto it = begin; it != end; ++it) {
    w += it->GetValue();
    xw += it->GetDelay() * it->GetValue();
  }
  CqzDUTJitterStatistics stats;
  stats.mean = xw / w;
  double spread = 0;
  for (auto it = begin; it != end; ++it) spread += it->GetValue() * std::pow(it->GetDelay() - stats.mean, 2);
  stats.rms = std::sqrt(spread / w);
  return stats;
}

}  // namespace

void CqzDUTTimingAnalysis::CalculateJitter() {
  jitter_.clear();
  if (points_.size() < 2 || clock_) return;
  jitter_.reserve(points_.size() - 1);
  for (std::size_t i = 1; i < points_.size(); ++i) jitter_.emplace_back(points_[i - 1], points_[i]);
  CalculateJitterRMSandMean();
}

void CqzDUTTimingAnalysis::CalculateJitterRMSandMean() {
  const double centre = (first_ + second_) / 2;
  const JitterIt split = std::lower_bound(jitter_.cbegin(), jitter_.cend(), centre,
                                          [](const CqzDUTJitterDataPoint& p, double d) { return p.GetDelay() < d; });
  jitterRMS_ = 0;
  jitterMean_ = 0;
  if (!IsCalculable() || split == jitter_.cend()) return;
  const CqzDUTJitterStatistics left = WeightedJitter(jitter_.cbegin(), split);
  // The rising edge's spread leaves out the point at the centre; its record keeps it.
  jitterRMS_ = (WeightedJitter(split + 1, jitter_.cend()).rms + left.rms) / 2;
  jitterMean_ = left.mean;
  leftStats_ = left;
  rightStats_ = WeightedJitter(split, jitter_.cend());
}

void CqzDUTTimingAnalysis::SetKind(std::int32_t kind) {
  for (CqzDUTDataPoint& p : points_) p.kind = kind;
  for (CqzDUTJitterDataPoint& p : jitter_) p.SetKind(kind);
}
