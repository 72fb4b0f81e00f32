// qzSPECJITDataPoint.h - the value records of a spectral-jitter terminal: one spectrum power,
// one occupied cell of a display grid, one frequency range's result and one dominant frequency
#pragma once

#include "qzframework/persist/qzMeasurePersist.h"

// One frequency bin's power as the instrument reports it. The record holds no frequency: point
// i of a spectrum lies at (i + 1) times the terminal's frequency resolution.
class CqzSPECJITDataPoint : public IqzMeasurePersist {
 public:
  explicit CqzSPECJITDataPoint(float power = 1.0f) : power(power) {}
  CqzSPECJITDataPoint(const CqzSPECJITDataPoint&) = default;
  CqzSPECJITDataPoint& operator=(const CqzSPECJITDataPoint&) = default;

  // 4 bytes: the power.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  float power;
};

// A float that may not have been given yet.
struct CqzSPECJITOptionalFloat {
  float value = 0.0f;
  bool set = false;
};

// The points of a spectrum that fell into one display cell; power is the first point's. Only the
// first power is stored: reduced sets are rebuilt from the spectrum.
class CqzSPECJITReducedDataPoint : public CqzSPECJITDataPoint {
 public:
  CqzSPECJITReducedDataPoint() = default;
  CqzSPECJITReducedDataPoint(float frequency, float power);
  // The record of count points gathered elsewhere, as the first point's record with the others
  // added in order of rising frequency would be.
  CqzSPECJITReducedDataPoint(float firstFrequency, float firstPower, int count, double sum, float lowest,
                             float highest, float lastFrequency)
      : CqzSPECJITDataPoint(firstPower),
        powerSum(sum),
        pointCount(count),
        firstFrequency(firstFrequency),
        maxPower{highest, true},
        minPower{lowest, true},
        maxFrequency{lastFrequency, true},
        minFrequency{firstFrequency, true} {}

  void AddPoint(float frequency, float power);

  double powerSum = 0.0;
  int pointCount = 0;
  float firstFrequency = 0.0f;
  CqzSPECJITOptionalFloat maxPower;
  CqzSPECJITOptionalFloat minPower;
  CqzSPECJITOptionalFloat maxFrequency;
  CqzSPECJITOptionalFloat minFrequency;
};

// One frequency range's summed and peak relative power for one terminal; 16 bytes stored.
class CqzSPECJITFreqRangeData : public IqzMeasurePersist {
 public:
  CqzSPECJITFreqRangeData() = default;
  CqzSPECJITFreqRangeData(const CqzSPECJITFreqRangeData&) = default;
  CqzSPECJITFreqRangeData& operator=(const CqzSPECJITFreqRangeData&) = default;

  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  double totalPower = 0.0;
  double peakPower = 0.0;
};

// One dominant frequency (Hz) with its power, as the instrument reports it; 16 bytes stored.
class CqzSPECJITTopFreqData : public IqzMeasurePersist {
 public:
  CqzSPECJITTopFreqData() = default;
  CqzSPECJITTopFreqData(double frequency, double power) : frequency(frequency), power(power) {}
  CqzSPECJITTopFreqData(const CqzSPECJITTopFreqData&) = default;
  CqzSPECJITTopFreqData& operator=(const CqzSPECJITTopFreqData&) = default;

  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  double frequency = 0.0;
  double power = 0.0;
};
