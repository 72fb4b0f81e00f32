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

// One occupied cell of the full-range display grid as the reduction keeps it: the points of a
// spectrum that fell into it, gathered in order of rising frequency, so that the first point's
// frequency is also the smallest and every bound is known. Half the room of the reduced point it
// reads as, and never stored: a spectrum of millions of points fills a million of them.
struct CqzSPECJITCell {
  float power;  // the first point's
  int pointCount;
  double powerSum;
  float firstFrequency;
  float lastFrequency;
  float minPower;
  float maxPower;
};
static_assert(sizeof(CqzSPECJITCell) == 32, "a cell is read and written a million times in a reduction");

// The points of a spectrum that fell into one display cell; power is the first point's. Only the
// first power is stored: reduced sets are rebuilt from the spectrum.
class CqzSPECJITReducedDataPoint : public CqzSPECJITDataPoint {
 public:
  CqzSPECJITReducedDataPoint() = default;
  CqzSPECJITReducedDataPoint(float frequency, float power);
  // The record of a gathered cell, as its first point's record with the others added in turn
  // would be. Not explicit: a cell set's records read as reduced points.
  CqzSPECJITReducedDataPoint(const CqzSPECJITCell& cell)
      : CqzSPECJITDataPoint(cell.power),
        powerSum(cell.powerSum),
        pointCount(cell.pointCount),
        firstFrequency(cell.firstFrequency),
        maxPower{cell.maxPower, true},
        minPower{cell.minPower, true},
        maxFrequency{cell.lastFrequency, true},
        minFrequency{cell.firstFrequency, true} {}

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
