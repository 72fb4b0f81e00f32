// eyemeassetup.cpp - the eye setup's parameters: cached instrument calls, the limits, the timing
// resolution and its unit, the thresholds in volts, watts or dBm, and the refresh after creation
#include "irisgauge/qzEYEMeasSetup.h"

#include <cctype>

#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzSubjectLock.h"
#include "qzframework/qzUnits.h"

struct CqzEYEMeasSetupCore::Threshold {
  double& value;
  ThresholdUnitEnums& unit;
  std::int32_t (CqzEYEPlugNPlay::*get)(double&);
  std::int32_t (CqzEYEPlugNPlay::*set)(double);
};

CqzEYEMeasSetupCore::CqzEYEMeasSetupCore(CqzEYEPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                         IqzErrorSupport& errors)
    : CqzMeasSetupBase(wrapper, state, errors), eye_(wrapper) {
  maxComparedBits_ = 10000.0;
  CqzEYEMeasSetupCore::BuildPersistedDispids();
}

double CqzEYEMeasSetupCore::GetMaxComparedBits() {
  ReadCached(maxComparedBits_, &CqzEYEPlugNPlay::GetMaxCompBits);
  return maxComparedBits_;
}

void CqzEYEMeasSetupCore::PutMaxComparedBits(double bits) {
  WriteCached(bits, bits, maxComparedBits_, &CqzEYEPlugNPlay::SetMaxCompBits);
}

double CqzEYEMeasSetupCore::GetMaxError() {
  ReadCached(maxError_, &CqzEYEPlugNPlay::GetMaxErrorLimit);
  return maxError_;
}

void CqzEYEMeasSetupCore::PutMaxError(double errors) {
  WriteCached(errors, errors, maxError_, &CqzEYEPlugNPlay::SetMaxErrorLimit);
}

bool CqzEYEMeasSetupCore::GetUseMaxError() {
  ReadCached(useMaxError_, &CqzEYEPlugNPlay::GetMaxErrorMode);
  return useMaxError_;
}

void CqzEYEMeasSetupCore::PutUseMaxError(bool use) {
  WriteCached(use ? 1 : 0, use, useMaxError_, &CqzEYEPlugNPlay::SetMaxErrorMode);
}

// The instrument keeps the opposite: whether the time step is fixed.
bool CqzEYEMeasSetupCore::GetUseEdgeResOptimization() {
  bool fixed = !edgeResOptimization_;
  ReadCached(fixed, &CqzEYEPlugNPlay::GetTimeStepFixed);
  edgeResOptimization_ = !fixed;
  return edgeResOptimization_;
}

void CqzEYEMeasSetupCore::PutUseEdgeResOptimization(bool use) {
  bool fixed = !edgeResOptimization_;
  WriteCached(!use, !use, fixed, &CqzEYEPlugNPlay::SetTimeStepFixed);
  edgeResOptimization_ = use;
}

bool CqzEYEMeasSetupCore::GetDisplayedAbs() {
  NqzTools::CqzClassSubject<CqzConversionContext>& context = ConversionContext();
  bool absolute = context.Value().absolute != 0;
  ReadCached(absolute, &CqzEYEPlugNPlay::GetTimeDispAbs);
  NqzTools::CqzClassSubjectLock<NqzTools::CqzClassSubject<CqzConversionContext>> lock(context);
  lock.GetObject().absolute = absolute ? 1 : 0;
  return absolute;
}

std::int32_t CqzEYEMeasSetupCore::SetTimingResolution(double value, TimingUnitEnums unit) {
  const char* keyword = unit == UnitInterval ? "UINT" : "TIME";
  std::int32_t status = 0;
  if (IsConnected()) {
    status = Check(eye_.SetTimeResoType(keyword));
    status = Check(eye_.SetTimeResolution(value));
  }
  timingUnit_ = unit;
  timingResolution_ = value;
  // The keyword's cache follows, so that an offline read gives the unit just set.
  timingType_ = keyword;
  return status;
}

void CqzEYEMeasSetupCore::GetTimingResolution(double& value, TimingUnitEnums& unit) {
  ReadCached(timingResolution_, &CqzEYEPlugNPlay::GetTimeResolution);
  ReadCached(timingType_, &CqzEYEPlugNPlay::GetTimeResoType);
  std::string keyword = timingType_;
  for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  timingUnit_ = keyword == "UINT" ? UnitInterval : Seconds;
  value = timingResolution_;
  unit = timingUnit_;
}

double CqzEYEMeasSetupCore::ReadThreshold(Threshold threshold, ThresholdUnitEnums& unit) {
  ReadCached(threshold.value, threshold.get);
  unit = threshold.unit;
  return unit == dBm ? WattsToDbm(threshold.value, -90.0) : threshold.value;
}

void CqzEYEMeasSetupCore::WriteThreshold(Threshold threshold, double value, ThresholdUnitEnums unit) {
  threshold.unit = unit;
  const double instrument = unit == dBm ? DbmToWatts(value) : value;
  WriteCached(instrument, instrument, threshold.value, threshold.set);
}

double CqzEYEMeasSetupCore::GetThresholdRangeLow(ThresholdUnitEnums& unit) {
  return ReadThreshold({thresholdLow_, lowUnit_, &CqzEYEPlugNPlay::GetThrRangeLow, &CqzEYEPlugNPlay::SetThrRangeLow},
                       unit);
}

void CqzEYEMeasSetupCore::SetThresholdRangeLow(double value, ThresholdUnitEnums unit) {
  WriteThreshold({thresholdLow_, lowUnit_, &CqzEYEPlugNPlay::GetThrRangeLow, &CqzEYEPlugNPlay::SetThrRangeLow},
                 value, unit);
}

double CqzEYEMeasSetupCore::GetThresholdRangeHigh(ThresholdUnitEnums& unit) {
  return ReadThreshold(
      {thresholdHigh_, highUnit_, &CqzEYEPlugNPlay::GetThrRangeHigh, &CqzEYEPlugNPlay::SetThrRangeHigh}, unit);
}

void CqzEYEMeasSetupCore::SetThresholdRangeHigh(double value, ThresholdUnitEnums unit) {
  WriteThreshold({thresholdHigh_, highUnit_, &CqzEYEPlugNPlay::GetThrRangeHigh, &CqzEYEPlugNPlay::SetThrRangeHigh},
                 value, unit);
}

double CqzEYEMeasSetupCore::GetThresholdResolution(ThresholdUnitEnums& unit) {
  return ReadThreshold({thresholdResolution_, resolutionUnit_, &CqzEYEPlugNPlay::GetThrResolution,
                        &CqzEYEPlugNPlay::SetThrResolution},
                       unit);
}

void CqzEYEMeasSetupCore::SetThresholdResolution(double value, ThresholdUnitEnums unit) {
  WriteThreshold({thresholdResolution_, resolutionUnit_, &CqzEYEPlugNPlay::GetThrResolution,
                  &CqzEYEPlugNPlay::SetThrResolution},
                 value, unit);
}

std::int32_t CqzEYEMeasSetupCore::ApplyMeasurementType(MeasTypeEnums type) {
  const std::int32_t status = CqzMeasSetupBase::ApplyMeasurementType(type);
  ResetThresholdLimits(type == MeasTypeOptical ? Watts : Volts);
  return status;
}

std::int32_t CqzEYEMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  GetMaxComparedBits();
  GetMaxError();
  GetUseMaxError();
  GetDisplayedAbs();
  GetUseEdgeResOptimization();
  double resolution = 0;
  TimingUnitEnums timing = UnitInterval;
  GetTimingResolution(resolution, timing);
  const ThresholdUnitEnums unit = ReadMeasurementType() != MeasTypeElectrical ? Watts : Volts;
  lowUnit_ = highUnit_ = resolutionUnit_ = unit;
  ThresholdUnitEnums shown = unit;
  GetThresholdRangeLow(shown);
  GetThresholdRangeHigh(shown);
  GetThresholdResolution(shown);
  return 0;
}
