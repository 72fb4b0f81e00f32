// qzDUTDataPoint.h - one delay step of an output-timing terminal: compared bits, the errors of
// all bits, of bits where 0s and where 1s were expected, and their BERs
#pragma once

#include <cstdint>

struct _ViOutTimData;

struct CqzDUTDataPoint {
  double delay = 0;  // seconds
  bool extrapolated = false;
  std::int32_t kind = 0;  // the error kind whose BER the analysis reads: 0 all, 1 on 0s, 2 on 1s
  double comparedBits = 0;
  double errors[3] = {0, 0, 0};
  double ber[3] = {0, 0, 0};

  CqzDUTDataPoint() = default;
  // The all-errors count is the sum of the two partial counts; the given one is not used.
  CqzDUTDataPoint(double at, double bits, double errorsAll, double errors0s, double errors1s, bool extrapolatedPoint);
  // The five numbers as they stand; extrapolated when the record's flag is not 0.
  explicit CqzDUTDataPoint(const _ViOutTimData& record);
  _ViOutTimData ToRecord() const;
  double GetSelectedValue() const { return ber[kind]; }
  double GetBER(int i) const { return ber[i]; }
};
