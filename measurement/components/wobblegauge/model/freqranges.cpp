// freqranges.cpp - frequency bands by edges or by mid and bandwidth, and their records
#include "wobblegauge/qzSPECJITFreqRange.h"

#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITErrors.h"

// Keeps a list of frequency bands, each stored by its lower and upper edge; mid and bandwidth are
// worked out from the edges or turned into them on each call. Setters check their values, then the
// index, and throw on either. The stored list is a count followed by that many band records, and
// loading checks the count before replacing anything.
bool CqzSPECJITFreqRange::Equals(const CqzSPECJITFreqRange& other) const {
  // The edges are compared exactly, without a tolerance, so a difference from rounding alone makes
  // two bands unequal.
  return minFrequency == other.minFrequency && maxFrequency == other.maxFrequency && enabled == other.enabled &&
         powerType == other.powerType && rangeType == other.rangeType;
}

HRESULT CqzSPECJITFreqRange::PersistSave(IStream* stream) {
  HRESULT result = NqzPersist::Write(stream, minFrequency);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, maxFrequency);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, enabled);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, powerType);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, rangeType);
  return result;
}

HRESULT CqzSPECJITFreqRange::PersistLoad(IStream* stream) {
  // Reading into a local means a record that breaks off halfway leaves this band as it was.
  CqzSPECJITFreqRange read;
  HRESULT result = NqzPersist::Read(stream, read.minFrequency);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, read.maxFrequency);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, read.enabled);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, read.powerType);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, read.rangeType);
  if (SUCCEEDED(result)) *this = read;
  return result;
}

std::size_t CqzSPECJITFreqRangeAttributes::CheckedIndex(int index) const {
  // The bound is the current count, not kRangeCount, so after a shorter list is loaded the higher
  // indexes throw.
  if (index < 0 || index >= GetCount()) throw NqzSPECJIT::kRangeIndexOutOfRange;
  return static_cast<std::size_t>(index);
}

void CqzSPECJITFreqRangeAttributes::Reset() {
  ranges_.assign(NqzSPECJIT::kRangeCount, CqzSPECJITFreqRange());
}

void CqzSPECJITFreqRangeAttributes::SetRangeMinMax(int index, double minimum, double maximum) {
  // The negated test refuses NaN too. Equal edges are accepted.
  if (!(minimum >= 0.0 && maximum >= 0.0 && maximum >= minimum)) throw NqzSPECJIT::kRangeMinMaxInvalid;
  CqzSPECJITFreqRange& range = ranges_[CheckedIndex(index)];
  range.minFrequency = minimum;
  range.maxFrequency = maximum;
}

void CqzSPECJITFreqRangeAttributes::GetRangeMinMax(int index, double& minimum, double& maximum) const {
  const CqzSPECJITFreqRange& range = GetRange(index);
  minimum = range.minFrequency;
  maximum = range.maxFrequency;
}

void CqzSPECJITFreqRangeAttributes::SetRangeMidBandwidth(int index, double mid, double bandwidth) {
  if (!(mid >= 0.0 && bandwidth >= 0.0)) throw NqzSPECJIT::kRangeMidBandwidthInvalid;
  CqzSPECJITFreqRange& range = ranges_[CheckedIndex(index)];
  // Half the bandwidth goes to each side: mid 100 with bandwidth 20 is stored as 90 to 110.
  range.minFrequency = mid - bandwidth / 2.0;
  range.maxFrequency = mid + bandwidth / 2.0;
}

void CqzSPECJITFreqRangeAttributes::GetRangeMidBandwidth(int index, double& mid, double& bandwidth) const {
  const CqzSPECJITFreqRange& range = GetRange(index);
  // From 90 to 110 this gives 90 + 20 / 2 = 100. Halving the difference, not the sum, keeps two
  // very large edges from overflowing.
  mid = range.minFrequency + (range.maxFrequency - range.minFrequency) / 2.0;
  bandwidth = range.maxFrequency - range.minFrequency;
}

HRESULT CqzSPECJITFreqRangeAttributes::PersistSave(IStream* stream) {
  // The count is written as 32 bits, the width PersistLoad reads.
  HRESULT result = NqzPersist::Write(stream, static_cast<std::int32_t>(ranges_.size()));
  for (CqzSPECJITFreqRange& range : ranges_) {
    if (FAILED(result)) break;
    result = range.PersistSave(stream);
  }
  return result;
}

HRESULT CqzSPECJITFreqRangeAttributes::PersistLoad(IStream* stream) {
  try {
    std::int32_t count = 0;
    HRESULT result = NqzPersist::Read(stream, count);
    if (FAILED(result)) return result;
    // A count of zero is accepted and gives an empty list.
    if (count < 0 || count > NqzSPECJIT::kRangeCount) return NqzPersist::kDocfileCorrupt;
    if (FAILED(result = NqzPersist::CheckCountFits(stream, static_cast<std::uint64_t>(count),
                                                   CqzSPECJITFreqRange::kRecordSize)))
      return result;
    // Cleared only after both count checks, so a refused count leaves the earlier bands in place.
    // From here on, a failed record ends the load with the bands read so far.
    ranges_.clear();
    ranges_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      CqzSPECJITFreqRange range;
      if (FAILED(result = range.PersistLoad(stream))) return result;
      ranges_.push_back(range);
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
