// qzEYEMeasSetup.h - the eye-opening component's setup: limits of compared bits and errors, the
// timing and threshold scan with their units, each kept on the instrument while connected and
// cached for offline work
#pragma once

#include <cstdint>
#include <string>

#include "qzValueSubject.h"
#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzConversionContext.h"
#include "qzframework/qzMeasSetup.h"
#include "qzframework/qzMeasSetupBase.h"

class CqzEYEPlugNPlay;

// The caches hold instrument units (volts, or watts for optical ports); a dBm display unit is
// converted at the boundary. Failing instrument calls throw their status, the cache unchanged.
// The eye wrapper's calls of the error count limit.
template <class Wrapper>
struct QzEyeMaxErrorCalls {
  static constexpr auto kGet = &Wrapper::GetMaxErrorLimit;
  static constexpr auto kSet = &Wrapper::SetMaxErrorLimit;
};

class CqzEYEMeasSetupCore
    : public CqzBitLimitsSetup<CqzEYEPlugNPlay, CqzThresholdScanSetup<CqzEYEPlugNPlay>, QzEyeMaxErrorCalls> {
 public:
  CqzEYEMeasSetupCore(CqzEYEPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  void RebuildPredefinedStrings() override;
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  std::int32_t ApplyMeasurementType(MeasTypeEnums type) override;
  std::int32_t UpdateAllUnits() override;

  bool GetUseEdgeResOptimization();
  void PutUseEdgeResOptimization(bool use);
  bool GetDisplayedAbs();
  std::int32_t SetTimingResolution(double value, TimingUnitEnums unit);
  void GetTimingResolution(double& value, TimingUnitEnums& unit);
  // Each in the threshold's display unit, which unit receives.
  double GetThresholdRangeLow(ThresholdUnitEnums& unit);
  void SetThresholdRangeLow(double value, ThresholdUnitEnums unit);
  double GetThresholdRangeHigh(ThresholdUnitEnums& unit);
  void SetThresholdRangeHigh(double value, ThresholdUnitEnums unit);
  double GetThresholdResolution(ThresholdUnitEnums& unit);
  void SetThresholdResolution(double value, ThresholdUnitEnums unit);

 protected:
  // The model attributes' conversion context, whose absolute flag the instrument decides.
  virtual NqzTools::CqzClassSubject<CqzConversionContext>& ConversionContext() = 0;
  // The three threshold-valued pass/fail limits become 0 in the unit.
  virtual void ResetThresholdLimits(ThresholdUnitEnums unit) = 0;
  HRESULT PersistSaveComponent(IStream* stream, std::int32_t version) override;
  HRESULT PersistLoadComponent(IStream* stream, std::int32_t version) override;

 private:
  // The lists of the eye's own enumerated properties.
  void BuildOwnPredefinedStrings();
  bool edgeResOptimization_ = true;
  TimingUnitEnums timingUnit_ = UnitInterval;
  double timingResolution_ = 0.01;
  std::string timingType_ = "UINT";
};

// Besides what CqzMeasSetupBase_t needs, Model gives GetConversionContextSubject() and
// SetThresholdLimits(value, unit) (the three threshold-valued pass/fail limits, unnotified).
template <class Model, class Terminal>
class CqzEYEMeasSetup_t : public CqzMeasSetupBase_t<Model, CqzEYEPlugNPlay, Terminal, CqzEYEMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t<Model, CqzEYEPlugNPlay, Terminal, CqzEYEMeasSetupCore>::CqzMeasSetupBase_t;

 protected:
  NqzTools::CqzClassSubject<CqzConversionContext>& ConversionContext() override {
    return this->model_.GetConversionContextSubject();
  }
  void ResetThresholdLimits(ThresholdUnitEnums unit) override { this->model_.SetThresholdLimits(0.0, unit); }
};
