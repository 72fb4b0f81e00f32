// dutdatapoint.cpp - a delay step's counts and BERs
#include "skewgauge/qzDUTDataPoint.h"

#include "skewgauge/qzDUTOutTimData.h"

// Derives the three BERs of a delay step from its counts, in the order all, zeros, ones; 2 and 3
// errors in 1000 bits give 0.005, 0.002 and 0.003, the passed total being ignored.
CqzDUTDataPoint::CqzDUTDataPoint(double at, double bits, double /*errorsAll*/, double errors0s, double errors1s,
                                 bool extrapolatedPoint)
    : delay(at), extrapolated(extrapolatedPoint), comparedBits(bits), errors{errors0s + errors1s, errors0s, errors1s} {
  for (int k = 0; k < 3; ++k) ber[k] = errors[k] / comparedBits;
}

// The total is taken as recorded here, not summed from zeros and ones.
CqzDUTDataPoint::CqzDUTDataPoint(const _ViOutTimData& record)
    : delay(record.delay),
      extrapolated(record.extrapolated != 0),
      comparedBits(record.comparedBits),
      errors{record.erroneousBits, record.erroneousZeros, record.erroneousOnes} {
  for (int k = 0; k < 3; ++k) ber[k] = errors[k] / comparedBits;
}

_ViOutTimData CqzDUTDataPoint::ToRecord() const {
  return {delay, comparedBits, errors[0], errors[1], errors[2], extrapolated ? 1 : 0, 0};
}
