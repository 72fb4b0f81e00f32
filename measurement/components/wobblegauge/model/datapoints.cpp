// datapoints.cpp - spectrum, display cell, range result and top frequency records
#include "wobblegauge/qzSPECJITDataPoint.h"

#include "qzframework/persist/qzStreamFields.h"

namespace {

// A field read into a local first, so that a failing read leaves the record as it was.
template <class T>
HRESULT ReadInto(IStream* stream, T& field) {
  T value{};
  const HRESULT result = NqzPersist::Read(stream, value);
  if (SUCCEEDED(result)) field = value;
  return result;
}

// Two doubles one after the other; a failing read leaves the second as it was.
HRESULT LoadPair(IStream* stream, double& first, double& second) {
  HRESULT result = ReadInto(stream, first);
  if (SUCCEEDED(result)) result = ReadInto(stream, second);
  return result;
}

HRESULT SavePair(IStream* stream, double first, double second) {
  HRESULT result = NqzPersist::Write(stream, first);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, second);
  return result;
}

void TakeSmaller(CqzSPECJITOptionalFloat& bound, float value) {
  if (!bound.set || value < bound.value) bound = {value, true};
}

void TakeLarger(CqzSPECJITOptionalFloat& bound, float value) {
  if (!bound.set || value > bound.value) bound = {value, true};
}

}  // namespace

HRESULT CqzSPECJITDataPoint::PersistLoad(IStream* stream) { return ReadInto(stream, power); }

HRESULT CqzSPECJITDataPoint::PersistSave(IStream* stream) { return NqzPersist::Write(stream, power); }

CqzSPECJITReducedDataPoint::CqzSPECJITReducedDataPoint(float frequency, float power)
    : CqzSPECJITDataPoint(power),
      powerSum(power),
      pointCount(1),
      firstFrequency(frequency),
      maxPower{power, true},
      minPower{power, true},
      maxFrequency{frequency, true},
      minFrequency{frequency, true} {}

void CqzSPECJITReducedDataPoint::AddPoint(float frequency, float power) {
  ++pointCount;
  powerSum += power;
  TakeSmaller(minPower, power);
  TakeLarger(maxPower, power);
  TakeSmaller(minFrequency, frequency);
  TakeLarger(maxFrequency, frequency);
}

HRESULT CqzSPECJITFreqRangeData::PersistLoad(IStream* stream) { return LoadPair(stream, totalPower, peakPower); }

HRESULT CqzSPECJITFreqRangeData::PersistSave(IStream* stream) { return SavePair(stream, totalPower, peakPower); }

HRESULT CqzSPECJITTopFreqData::PersistLoad(IStream* stream) { return LoadPair(stream, frequency, power); }

HRESULT CqzSPECJITTopFreqData::PersistSave(IStream* stream) { return SavePair(stream, frequency, power); }
