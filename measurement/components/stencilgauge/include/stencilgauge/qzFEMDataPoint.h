// qzFEMDataPoint.h - one measured mask point of one terminal: its delays, thresholds, compared
// bits and the three error counts, and the bit error ratios derived from them
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "stencilgauge/qzFEMEnums.h"

struct IStream;
struct _ViFastEyeMaskData;

class CqzFEMDataPoint {
 public:
  // All zero, compared bits 1.
  CqzFEMDataPoint() { UpdateBER(); }
  // Every field of the record; the threshold input type turned into the component's numbering.
  explicit CqzFEMDataPoint(const _ViFastEyeMaskData& record);
  // The errors in all are those on 0s and 1s together; errorsAll is not used.
  CqzFEMDataPoint(double delay, double threshold, double comparedBits, double errorsAll, double errors0s,
                  double errors1s, bool extrapolated, double relativeDelay, double enteredThreshold,
                  std::int32_t thresholdInputType);

  double GetDelay() const { return delay_; }
  double GetThreshold() const { return threshold_; }
  double GetRelativeDelay() const { return relativeDelay_; }
  double GetEnteredThreshold() const { return enteredThreshold_; }
  std::int32_t GetThresholdInputType() const { return thresholdInputType_; }
  bool IsExtrapolated() const { return extrapolated_; }
  std::int32_t GetErrorKind() const { return errorKind_; }
  double GetComparedBits() const { return comparedBits_; }
  // kind 0..2; the ratios divide without a guard, so no compared bits give infinity or NaN.
  double GetErrors(std::int32_t kind) const { return errors_[kind]; }
  double GetBER(std::int32_t kind) const { return ber_[kind]; }
  double GetSelectedBER() const { return ber_[errorKind_]; }
  bool SetErrorKind(std::int32_t kind) {
    errorKind_ = kind;
    return true;
  }

  // The platform record, the threshold input type in the platform's numbering.
  _ViFastEyeMaskData ToRecord() const;
  // A flag byte (bit 0 extrapolated, the error kind above it), then the 80-byte record.
  HRESULT PersistSave(IStream* stream) const;
  HRESULT PersistLoad(IStream* stream);

  // The two numberings of the threshold input type (platform 1 percentage, 2 offset); any other
  // value reads as absolute.
  static std::int32_t FromPlatformInputType(std::int32_t type);
  static std::int32_t ToPlatformInputType(std::int32_t type);

 private:
  void TakeRecord(const _ViFastEyeMaskData& record);
  void UpdateBER();

  double delay_ = 0;
  double threshold_ = 0;
  double relativeDelay_ = 0;
  double enteredThreshold_ = 0;
  std::int32_t thresholdInputType_ = 0;
  bool extrapolated_ = false;
  std::int32_t errorKind_ = 0;
  double comparedBits_ = 1.0;
  double errors_[3] = {0, 0, 0};
  double ber_[3] = {0, 0, 0};
};
