// olevdatapoint.cpp - a measured threshold's counts, its BERs and its record
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

namespace {

// Index 0 is all errors, 1 the errored zeros and 2 the errored ones. For example, 5 errors in 1e9
// compared bits give 5e-9.
void ComputeBers(CqzOLEVDataPoint& p) {
  for (int k = 0; k < 3; ++k) p.ber[k] = p.errors[k] / p.comparedBits;
}

}  // namespace

CqzOLEVDataPoint::CqzOLEVDataPoint(double at, double bits, double errorsAll, double errors0s, double errors1s,
                                   bool extrapolatedPoint)
    : threshold(at), extrapolated(extrapolatedPoint), comparedBits(bits), errors{errorsAll, errors0s, errors1s} {
  ComputeBers(*this);
}

// The BERs are not stored, since PersistLoad derives them from the counts. The field order here
// must stay the one PersistLoad reads.
HRESULT CqzOLEVDataPoint::PersistSave(IStream* stream) const {
  return NqzPersist::WriteFields(stream, threshold, extrapolated, category, comparedBits, errors[0], errors[1],
                                 errors[2]);
}

HRESULT CqzOLEVDataPoint::PersistLoad(IStream* stream) {
  HRESULT result = NqzPersist::ReadFields(stream, threshold, extrapolated);
  std::int32_t stored = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, stored);
  // Only kinds 0, 1 and 2 exist. A stored 3 ends the load as corrupt, with category unchanged and
  // the counts unread.
  if (SUCCEEDED(result) && (stored < 0 || stored > 2)) result = NqzPersist::kDocfileCorrupt;
  if (SUCCEEDED(result)) category = stored;
  if (SUCCEEDED(result)) result = NqzPersist::ReadFields(stream, comparedBits, errors[0], errors[1], errors[2]);
  // Runs after a failed read too, so the BERs match whatever counts the point now holds.
  ComputeBers(*this);
  return result;
}
