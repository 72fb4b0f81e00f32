// femdatapoint.cpp - a fast eye-mask point from the platform's record and back, its ratios and
// its stored form
#include "stencilgauge/qzFEMDataPoint.h"

#include "qzframework/persist/qzStreamFields.h"
#include "stencilgauge/qzFEMPlugNPlay.h"

// Holds one measured point as three error counts, in the order all, zeros, ones, with the ratios
// derived from them. Both constructors and loading end in UpdateBER, so the ratios follow the
// counts. TakeRecord and ToRecord mirror each other field by field, but the record has no place
// for the chosen error kind. The stored form therefore puts a flag byte with that kind in front of
// the record.
CqzFEMDataPoint::CqzFEMDataPoint(const _ViFastEyeMaskData& record) { TakeRecord(record); }

// The unnamed fourth argument is ignored and the total is summed from the two kinds: 3 errors in
// zeros and 4 in ones give 7.
CqzFEMDataPoint::CqzFEMDataPoint(double delay, double threshold, double comparedBits, double, double errors0s,
                                 double errors1s, bool extrapolated, double relativeDelay, double enteredThreshold,
                                 std::int32_t thresholdInputType)
    : delay_(delay),
      threshold_(threshold),
      relativeDelay_(relativeDelay),
      enteredThreshold_(enteredThreshold),
      thresholdInputType_(thresholdInputType),
      extrapolated_(extrapolated),
      comparedBits_(comparedBits),
      errors_{errors0s + errors1s, errors0s, errors1s} {
  UpdateBER();
}

// The platform numbers types 1 and 2 the other way round, and any other number becomes 0.
// ToPlatformInputType is the inverse, so the two must change together.
std::int32_t CqzFEMDataPoint::FromPlatformInputType(std::int32_t type) { return type == 1 ? 2 : type == 2 ? 1 : 0; }

std::int32_t CqzFEMDataPoint::ToPlatformInputType(std::int32_t type) { return type == 2 ? 1 : type == 1 ? 2 : 0; }

void CqzFEMDataPoint::TakeRecord(const _ViFastEyeMaskData& record) {
  delay_ = record.delay;
  threshold_ = record.threshold;
  comparedBits_ = record.comparedBits;
  errors_[0] = record.erroneousBits;
  errors_[1] = record.erroneousZeros;
  errors_[2] = record.erroneousOnes;
  extrapolated_ = record.extrapolated != 0;
  relativeDelay_ = record.relativeDelay;
  enteredThreshold_ = record.enteredThreshold;
  thresholdInputType_ = FromPlatformInputType(record.thresholdInputType);
  UpdateBER();
}

// Has to run after any change to the counts or the compared bits: 5 errors in 1000 bits give
// 0.005.
void CqzFEMDataPoint::UpdateBER() {
  for (int kind = 0; kind < 3; ++kind) ber_[kind] = errors_[kind] / comparedBits_;
}

_ViFastEyeMaskData CqzFEMDataPoint::ToRecord() const {
  _ViFastEyeMaskData record{};
  record.delay = delay_;
  record.threshold = threshold_;
  record.comparedBits = comparedBits_;
  record.erroneousBits = errors_[0];
  record.erroneousZeros = errors_[1];
  record.erroneousOnes = errors_[2];
  record.extrapolated = extrapolated_ ? 1 : 0;
  record.relativeDelay = relativeDelay_;
  record.enteredThreshold = enteredThreshold_;
  record.thresholdInputType = ToPlatformInputType(thresholdInputType_);
  return record;
}

HRESULT CqzFEMDataPoint::PersistSave(IStream* stream) const {
  try {
    // Bit 0 is the extrapolated flag and the kind sits above it: extrapolated with kind 2 gives 1
    // | 4 = 5.
    const std::uint8_t flags = std::uint8_t((extrapolated_ ? 1 : 0) | (errorKind_ << 1));
    HRESULT result = NqzPersist::Write(stream, flags);
    const _ViFastEyeMaskData record = ToRecord();
    // The record's bytes go out as they lie in memory, so its layout is part of the stored format.
    if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, &record, sizeof record);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzFEMDataPoint::PersistLoad(IStream* stream) {
  try {
    std::uint8_t flags = 0;
    HRESULT result = NqzPersist::Read(stream, flags);
    _ViFastEyeMaskData record{};
    if (SUCCEEDED(result)) result = NqzPersist::ReadBytes(stream, &record, sizeof record);
    // Returning before TakeRecord leaves the point unchanged when either read fails.
    if (FAILED(result)) return result;
    TakeRecord(record);
    // The flag byte overrides the extrapolated value that TakeRecord just took from the record.
    extrapolated_ = (flags & 1) != 0;
    // A kind the stored byte cannot mean reads as all errors rather than past the ratios.
    errorKind_ = (flags >> 1) <= ErrorsIf1s ? flags >> 1 : AllErrors;
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
