// berdatapoint.cpp - a bit-error-ratio interval: its ratio, accumulation and stored form
#include "errgauge/qzBERDataPoint.h"

#include <algorithm>

#include "errgauge/qzBERPlugNPlay.h"
#include "qzframework/persist/qzStreamFields.h"

CqzBERDataPoint::CqzBERDataPoint(const _ViBerData& record)
    : resync_(record.resyncDone),
      interval_(record.intervalNumber),
      elapsed_(record.elapsedTime),
      compared_(record.comparedBits),
      errors_{record.erroneousBits, record.erroneousZeros, record.erroneousOnes} {}

CqzBERDataPoint::CqzBERDataPoint(std::int32_t resync, std::uint32_t interval, double elapsed, double compared, double,
                                 double errors0s, double errors1s)
    : resync_(resync),
      interval_(interval),
      elapsed_(elapsed),
      compared_(compared),
      errors_{errors0s + errors1s, errors0s, errors1s} {}

double CqzBERDataPoint::GetBER(AnalyzeEnums kind) const {
  if (compared_ == 0.0) return 1.0;
  return errors_[kind] / compared_;
}

void CqzBERDataPoint::Accumulate(const CqzBERDataPoint& point) {
  interval_ = std::max(interval_, point.interval_);
  elapsed_ = std::max(elapsed_, point.elapsed_);
  resync_ += point.resync_;
  compared_ += point.compared_;
  for (int kind = 0; kind < 3; ++kind) errors_[kind] += point.errors_[kind];
}

void CqzBERDataPoint::Clear() {
  resync_ = 0;
  interval_ = 0;
  elapsed_ = 0;
  compared_ = 0;
  errors_[0] = errors_[1] = errors_[2] = 0;
}

HRESULT CqzBERDataPoint::PersistSave(IStream* stream) const {
  return NqzPersist::WriteFields(stream, category_, resync_, interval_, elapsed_, compared_, errors_[0], errors_[1],
                                 errors_[2]);
}

HRESULT CqzBERDataPoint::PersistLoad(IStream* stream) {
  return NqzPersist::ReadFields(stream, category_, resync_, interval_, elapsed_, compared_, errors_[0], errors_[1],
                                errors_[2]);
}
