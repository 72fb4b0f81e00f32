// eyemeassetup.cpp - the eye setup's parameters: cached instrument calls, the limits, the timing
// resolution and its unit, the thresholds in volts, watts or dBm, and the refresh after creation
#include "irisgauge/qzEYEMeasSetup.h"

#include <cctype>

#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzSubjectLock.h"

// Keeps the eye setup's parameters in cached fields and passes them to and from the instrument
// through CqzEYEPlugNPlay. Reads go through ReadCached and its relatives, which are handed the
// field and the matching instrument getter. The timing resolution consists of a number and a unit
// keyword that are set and read together. The threshold limits share one pair of scan routines,
// and UpdateAllUnits runs the getters to refresh the fields.
CqzEYEMeasSetupCore::CqzEYEMeasSetupCore(CqzEYEPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                         IqzErrorSupport& errors)
    : CqzBitLimitsSetup(wrapper, state, errors, -0.5, 0.5, 0.1) {
  maxComparedBits_ = 10000.0;
  CqzEYEMeasSetupCore::BuildPersistedDispids();
  // The base's construction made its own lists only: a new control's pages browse these too.
  BuildOwnPredefinedStrings();
}

// The instrument keeps the opposite: whether the time step is fixed.
bool CqzEYEMeasSetupCore::GetUseEdgeResOptimization() {
  return ReadNegated(edgeResOptimization_, &CqzEYEPlugNPlay::GetTimeStepFixed);
}

void CqzEYEMeasSetupCore::PutUseEdgeResOptimization(bool use) {
  WriteNegated(use, edgeResOptimization_, &CqzEYEPlugNPlay::SetTimeStepFixed);
}

bool CqzEYEMeasSetupCore::GetDisplayedAbs() {
  NqzTools::CqzClassSubject<CqzConversionContext>& context = ConversionContext();
  // The read starts from the context's present mode, so a read that changes nothing writes the
  // same mode back.
  bool absolute = context.Value().absolute != 0;
  ReadCached(absolute, &CqzEYEPlugNPlay::GetTimeDispAbs);
  // The lock comes after the instrument read, so it is not held during that call.
  NqzTools::CqzClassSubjectLock<NqzTools::CqzClassSubject<CqzConversionContext>> lock(context);
  lock.GetObject().absolute = absolute ? 1 : 0;
  return absolute;
}

std::int32_t CqzEYEMeasSetupCore::SetTimingResolution(double value, TimingUnitEnums unit) {
  const char* keyword = unit == UnitInterval ? "UINT" : "TIME";
  std::int32_t status = 0;
  if (IsConnected()) {
    // The keyword goes out before the number, since the number has a meaning only in its unit.
    status = Check(instrument_.SetTimeResoType(keyword));
    status = Check(instrument_.SetTimeResolution(value));
  }
  // The fields are set without a connection too, which lets the setup be edited offline.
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
  // Case is folded on a copy, so the cached keyword stays as it was read. The inner cast is needed
  // because toupper is undefined for negative char values.
  for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Every answer other than UINT counts as seconds, an empty one included.
  timingUnit_ = keyword == "UINT" ? UnitInterval : Seconds;
  value = timingResolution_;
  unit = timingUnit_;
}

double CqzEYEMeasSetupCore::GetThresholdRangeLow(ThresholdUnitEnums& unit) {
  return ReadScan(QzThresholdScan::Low, unit);
}
void CqzEYEMeasSetupCore::SetThresholdRangeLow(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::Low, value, unit);
}
double CqzEYEMeasSetupCore::GetThresholdRangeHigh(ThresholdUnitEnums& unit) {
  return ReadScan(QzThresholdScan::High, unit);
}
void CqzEYEMeasSetupCore::SetThresholdRangeHigh(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::High, value, unit);
}
double CqzEYEMeasSetupCore::GetThresholdResolution(ThresholdUnitEnums& unit) {
  return ReadScan(QzThresholdScan::Resolution, unit);
}
void CqzEYEMeasSetupCore::SetThresholdResolution(double value, ThresholdUnitEnums unit) {
  WriteScan(QzThresholdScan::Resolution, value, unit);
}

std::int32_t CqzEYEMeasSetupCore::ApplyMeasurementType(MeasTypeEnums type) {
  const std::int32_t status = CqzMeasSetupBase::ApplyMeasurementType(type);
  // Optical measurements get limits in watts and every other type gets volts. This follows the
  // base call, whose status is the one returned.
  ResetThresholdLimits(type == MeasTypeOptical ? Watts : Volts);
  return status;
}

std::int32_t CqzEYEMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  // The results are dropped on purpose: these getters are called for the caches they fill.
  GetMaxComparedBits();
  GetMaxError();
  GetUseMaxError();
  GetDisplayedAbs();
  GetUseEdgeResOptimization();
  double resolution = 0;
  TimingUnitEnums timing = UnitInterval;
  GetTimingResolution(resolution, timing);
  RefreshScan(ReadMeasurementType() != MeasTypeElectrical);
  return 0;
}
