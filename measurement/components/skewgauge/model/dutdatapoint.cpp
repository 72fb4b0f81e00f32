// dutdatapoint.cpp - a delay step's counts and BERs
#include "skewgauge/qzDUTDataPoint.h"

CqzDUTDataPoint::CqzDUTDataPoint(double at, double bits, double /*errorsAll*/, double errors0s, double errors1s,
                                 bool extrapolatedPoint)
    : delay(at), extrapolated(extrapolatedPoint), comparedBits(bits), errors{errors0s + errors1s, errors0s, errors1s} {
  for (int k = 0; k < 3; ++k) ber[k] = errors[k] / comparedBits;
}
