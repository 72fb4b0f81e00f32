// qzDUTJitterDataPoint.h - the slope of a terminal's BER curves between two neighbouring delay
// steps, at the mean of their delays
#pragma once

#include <cstdint>

struct CqzDUTDataPoint;

class CqzDUTJitterDataPoint {
 public:
  explicit CqzDUTJitterDataPoint(double delay) : delay_(delay) {}
  // |BER difference| / |delay difference| for each error kind; equal delays give infinity for
  // different BERs and not-a-number for equal ones.
  CqzDUTJitterDataPoint(const CqzDUTDataPoint& first, const CqzDUTDataPoint& second);

  double GetDelay() const { return delay_; }
  bool IsExtrapolated() const { return extrapolated_; }
  std::int32_t GetKind() const { return kind_; }
  void SetKind(std::int32_t kind) { kind_ = kind; }
  double GetSlope(int i) const { return slope_[i]; }
  // The slope of the point's own error kind.
  double GetValue() const { return slope_[kind_]; }

  // By delay; at equal delays p comes first when its slopes of both points' kinds are smaller.
  bool operator<(const CqzDUTJitterDataPoint& q) const;

 private:
  double delay_ = 0;
  bool extrapolated_ = false;
  std::int32_t kind_ = 0;
  double slope_[3] = {0, 0, 0};
};
