// qzOLEVMeasSetup.h - the output level component's setup: compared bits and error limits, the
// threshold scan with its units and the step mode, each kept on the instrument while connected
// and cached for offline work
#pragma once

#include <cstdint>

#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzMeasSetup.h"
#include "qzframework/qzMeasSetupBase.h"

class CqzOLEVPlugNPlay;

// The scan's caches hold instrument units (volts, or watts for optical ports); a dBm unit is
// converted at the boundary. Failing instrument calls throw their status, the cache unchanged.
class CqzOLEVMeasSetupCore : public CqzBitLimitsSetup<CqzOLEVPlugNPlay, CqzThresholdScanSetup<CqzOLEVPlugNPlay>> {
 public:
  CqzOLEVMeasSetupCore(CqzOLEVPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  void RebuildPredefinedStrings() override;
  // The lists of the output level's own enumerated properties.
  void BuildOwnPredefinedStrings();
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  // The base's work; once the type was taken the level limits and the three units follow it.
  std::int32_t ApplyMeasurementType(MeasTypeEnums type) override;
  std::int32_t UpdateAllUnits() override;

  // The instrument keeps whether the threshold step is fixed, the opposite.
  bool GetUseEdgeResOptimization();
  void SetUseEdgeResOptimization(bool use);
  // Each value in its own unit, which the setter keeps and the getter gives.
  void SetThresholdResolution(double value, ThresholdUnitEnums unit);
  void GetThresholdResolution(double& value, ThresholdUnitEnums& unit);
  void SetSampleLowLevelThreshold(double value, ThresholdUnitEnums unit);
  void GetSampleLowLevelThreshold(double& value, ThresholdUnitEnums& unit);
  void SetSampleHighLevelThreshold(double value, ThresholdUnitEnums unit);
  void GetSampleHighLevelThreshold(double& value, ThresholdUnitEnums& unit);

 protected:
  // Every level limit of the pass/fail analysis takes the unit, under the limits' lock.
  virtual void ApplyLimitUnits(ThresholdUnitEnums unit) = 0;
  // Each scan value in its unit and the unit: low, high, resolution.
  HRESULT PersistSaveComponent(IStream* stream, std::int32_t version) override;
  HRESULT PersistLoadComponent(IStream* stream, std::int32_t version) override;

 private:
  bool edgeResOptimization_ = false;
};

// Besides what CqzMeasSetupBase_t needs, Model gives GetAttributes().GetPassFailAnalysis(), the
// subject of the pass/fail limits.
template <class Model, class Terminal>
class CqzOLEVMeasSetup_t : public CqzMeasSetupBase_t<Model, CqzOLEVPlugNPlay, Terminal, CqzOLEVMeasSetupCore> {
 public:
  using CqzMeasSetupBase_t<Model, CqzOLEVPlugNPlay, Terminal, CqzOLEVMeasSetupCore>::CqzMeasSetupBase_t;

 protected:
  void ApplyLimitUnits(ThresholdUnitEnums unit) override { this->model_.ApplyLimitUnits(unit); }
};
