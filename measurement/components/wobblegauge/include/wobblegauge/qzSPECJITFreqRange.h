// qzSPECJITFreqRange.h - one frequency band of the spectrum (always kept by its edges) and the
// ordered list of a measurement's bands
#pragma once

#include <cstdint>
#include <vector>

#include "qzframework/persist/qzMeasurePersist.h"
#include "wobblegauge/qzSPECJITEnums.h"

class CqzSPECJITFreqRange : public IqzMeasurePersist {
 public:
  // Edges, enabled flag, power calculation, range type.
  static constexpr unsigned kRecordSize = 25;

  CqzSPECJITFreqRange() = default;
  CqzSPECJITFreqRange(const CqzSPECJITFreqRange&) = default;
  CqzSPECJITFreqRange& operator=(const CqzSPECJITFreqRange&) = default;

  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;
  virtual bool Equals(const CqzSPECJITFreqRange& other) const;
  bool operator==(const CqzSPECJITFreqRange& other) const { return Equals(other); }

  double minFrequency = 0.0;
  double maxFrequency = 0.0;
  bool enabled = false;
  std::int32_t powerType = FRP_TotalPower;
  std::int32_t rangeType = FRT_MinMax;
};

// Setters throw the component's status (index, then values) and change nothing on failure.
class CqzSPECJITFreqRangeAttributes : public IqzMeasurePersist {
 public:
  CqzSPECJITFreqRangeAttributes() = default;
  CqzSPECJITFreqRangeAttributes(const CqzSPECJITFreqRangeAttributes&) = default;
  CqzSPECJITFreqRangeAttributes& operator=(const CqzSPECJITFreqRangeAttributes&) = default;

  // The count, then each range. A count that is negative, above eight or longer than the
  // stream is refused as a corrupt document before anything is changed.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;
  virtual bool Equals(const CqzSPECJITFreqRangeAttributes& other) const { return ranges_ == other.ranges_; }
  bool operator==(const CqzSPECJITFreqRangeAttributes& other) const { return Equals(other); }
  // Eight disabled 0 to 0 Hz ranges of total power, entered by their edges.
  virtual void Reset();

  int GetCount() const { return static_cast<int>(ranges_.size()); }
  const CqzSPECJITFreqRange& GetRange(int index) const { return ranges_[CheckedIndex(index)]; }

  void SetRangeMinMax(int index, double minimum, double maximum);
  void GetRangeMinMax(int index, double& minimum, double& maximum) const;
  void SetRangeMidBandwidth(int index, double mid, double bandwidth);
  void GetRangeMidBandwidth(int index, double& mid, double& bandwidth) const;
  void SetRangeEnabled(int index, bool enabled) { ranges_[CheckedIndex(index)].enabled = enabled; }
  bool GetRangeEnabled(int index) const { return GetRange(index).enabled; }
  void SetRangePowerType(int index, std::int32_t type) { ranges_[CheckedIndex(index)].powerType = type; }
  std::int32_t GetRangePowerType(int index) const { return GetRange(index).powerType; }
  void SetRangeType(int index, std::int32_t type) { ranges_[CheckedIndex(index)].rangeType = type; }
  std::int32_t GetRangeType(int index) const { return GetRange(index).rangeType; }

 private:
  std::size_t CheckedIndex(int index) const;

  std::vector<CqzSPECJITFreqRange> ranges_;
};
