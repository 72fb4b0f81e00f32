// jitterdatapoint.cpp - slopes of the BER curves between two delay steps
#include <cmath>

#include "skewgauge/qzDUTDataPoint.h"
#include "skewgauge/qzDUTJitterDataPoint.h"

CqzDUTJitterDataPoint::CqzDUTJitterDataPoint(const CqzDUTDataPoint& first, const CqzDUTDataPoint& second)
    : delay_((first.delay + second.delay) / 2), extrapolated_(first.extrapolated || second.extrapolated) {
  const double span = std::fabs(second.delay - first.delay);
  for (int i = 0; i < 3; ++i) slope_[i] = std::fabs(second.GetBER(i) - first.GetBER(i)) / span;
}

// At equal delays a point comes first only if its slope is lower under both points' kinds.
bool CqzDUTJitterDataPoint::operator<(const CqzDUTJitterDataPoint& q) const {
  if (delay_ != q.delay_) return delay_ < q.delay_;
  return slope_[kind_] < q.slope_[kind_] && slope_[q.kind_] < q.slope_[q.kind_];
}
