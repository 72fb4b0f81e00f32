// olevmeassetup.cpp - the output level setup's parameters: limits of compared bits and errors,
// the step mode, and the units that follow the measurement type
#include "swinggauge/qzOLEVMeasSetup.h"

#include "swinggauge/qzOLEVPlugNPlay.h"

namespace {

// The scan the instrument starts from: 0.5 to 1.0 V in steps of 0.1 V.
constexpr double kLow = 0.5;
constexpr double kHigh = 1.0;
constexpr double kResolution = 0.1;

}  // namespace

CqzOLEVMeasSetupCore::CqzOLEVMeasSetupCore(CqzOLEVPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                           IqzErrorSupport& errors)
    : CqzBitLimitsSetup(wrapper, state, errors, kLow, kHigh, kResolution) {
  CqzOLEVMeasSetupCore::BuildPersistedDispids();
  // The base's construction made its own lists only: a new control's pages browse these too.
  BuildOwnPredefinedStrings();
}

bool CqzOLEVMeasSetupCore::GetUseEdgeResOptimization() {
  return ReadNegated(edgeResOptimization_, &CqzOLEVPlugNPlay::GetThrStepFixed);
}

void CqzOLEVMeasSetupCore::SetUseEdgeResOptimization(bool use) {
  WriteNegated(use, edgeResOptimization_, &CqzOLEVPlugNPlay::SetThrStepFixed);
}

void CqzOLEVMeasSetupCore::SetThresholdResolution(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::Resolution, value, unit);
}
void CqzOLEVMeasSetupCore::GetThresholdResolution(double& value, ThresholdUnitEnums& unit) {
  value = ReadScan(QzThresholdScan::Resolution, unit);
}
void CqzOLEVMeasSetupCore::SetSampleLowLevelThreshold(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::Low, value, unit);
}
void CqzOLEVMeasSetupCore::GetSampleLowLevelThreshold(double& value, ThresholdUnitEnums& unit) {
  value = ReadScan(QzThresholdScan::Low, unit);
}
void CqzOLEVMeasSetupCore::SetSampleHighLevelThreshold(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::High, value, unit);
}
void CqzOLEVMeasSetupCore::GetSampleHighLevelThreshold(double& value, ThresholdUnitEnums& unit) {
  value = ReadScan(QzThresholdScan::High, unit);
}

std::int32_t CqzOLEVMeasSetupCore::ApplyMeasurementType(MeasTypeEnums type) {
  const std::int32_t status = CqzMeasSetupBase::ApplyMeasurementType(type);
  if (status < 0) return status;
  const ThresholdUnitEnums unit = type == MeasTypeOptical ? Watts : Volts;
  ApplyLimitUnits(unit);
  for (ThresholdUnitEnums& held : scan_.units) held = unit;
  return status;
}

std::int32_t CqzOLEVMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  const bool optical = ReadMeasurementType() != MeasTypeElectrical;
  GetMaxComparedBits();
  GetMaxError();
  GetUseMaxError();
  GetUseEdgeResOptimization();
  RefreshScan(optical);
  return 0;
}
