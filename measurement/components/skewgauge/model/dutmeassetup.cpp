// dutmeassetup.cpp - the output timing setup's parameters: cached instrument calls, the edge
// resolution optimisation, the timing resolution and its unit, the absolute delay display
#include "skewgauge/qzDUTMeasSetup.h"

#include <strings.h>

#include "qzSubjectLock.h"
#include "skewgauge/qzDUTPlugNPlay.h"

CqzDUTMeasSetupCore::CqzDUTMeasSetupCore(CqzDUTPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors)
    : CqzMeasSetupBase(wrapper, state, errors), dut_(wrapper) {
  CqzDUTMeasSetupCore::BuildPersistedDispids();
}

double CqzDUTMeasSetupCore::GetMaxComparedBits() {
  ReadCached(dut_, maxComparedBits_, &CqzDUTPlugNPlay::GetMaxCompBits);
  return maxComparedBits_;
}

void CqzDUTMeasSetupCore::PutMaxComparedBits(double bits) {
  WriteCached(dut_, bits, bits, maxComparedBits_, &CqzDUTPlugNPlay::SetMaxCompBits);
}

double CqzDUTMeasSetupCore::GetMaxError() {
  ReadCached(dut_, maxError_, &CqzDUTPlugNPlay::GetMaxError);
  return maxError_;
}

void CqzDUTMeasSetupCore::PutMaxError(double errors) {
  WriteCached(dut_, errors, errors, maxError_, &CqzDUTPlugNPlay::SetMaxError);
}

bool CqzDUTMeasSetupCore::GetUseMaxError() {
  ReadCached(dut_, useMaxError_, &CqzDUTPlugNPlay::GetMaxErrorMode);
  return useMaxError_;
}

void CqzDUTMeasSetupCore::PutUseMaxError(bool use) {
  WriteCached(dut_, use, use, useMaxError_, &CqzDUTPlugNPlay::SetMaxErrorMode);
}

bool CqzDUTMeasSetupCore::GetUseEdgeResOptimization() {
  bool fixed = !useEdgeResOptimization_;
  ReadCached(dut_, fixed, &CqzDUTPlugNPlay::GetStepFixed);
  useEdgeResOptimization_ = !fixed;
  return useEdgeResOptimization_;
}

void CqzDUTMeasSetupCore::SetUseEdgeResOptimization(bool use) {
  bool fixed = !useEdgeResOptimization_;
  WriteCached(dut_, !use, !use, fixed, &CqzDUTPlugNPlay::SetStepFixed);
  useEdgeResOptimization_ = use;
}

bool CqzDUTMeasSetupCore::RefreshDisplayedAbs() {
  ContextSubject& context = ConversionContext();
  bool absolute = context.Value().absolute;
  ReadCached(dut_, absolute, &CqzDUTPlugNPlay::GetDisplayedAbs);
  NqzTools::CqzClassSubjectLock<ContextSubject> lock(context);
  lock.GetObject().absolute = absolute;
  return absolute;
}

void CqzDUTMeasSetupCore::SetTimingResolution(double value, TimingUnitEnums unit) {
  if (IsConnected()) {
    // A refused type sends no resolution; the kept value and unit stay.
    Check(dut_.SetResolutionType(unit == UnitInterval ? "UINT" : "TIME"));
    Check(dut_.SetResolution(value));
  }
  timingResolutionUnit_ = unit;
  timingResolution_ = value;
}

void CqzDUTMeasSetupCore::GetTimingResolution(double& value, TimingUnitEnums& unit) {
  // Offline the kept unit answers: the type text is known only after a connected read.
  if (IsConnected()) {
    ReadCached(dut_, timingResolution_, &CqzDUTPlugNPlay::GetResolution);
    ReadCached(dut_, resolutionTypeText_, &CqzDUTPlugNPlay::GetResolutionType);
    timingResolutionUnit_ = strcasecmp(resolutionTypeText_.c_str(), "UINT") == 0 ? UnitInterval : Seconds;
  }
  value = timingResolution_;
  unit = timingResolutionUnit_;
}

std::int32_t CqzDUTMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  GetMaxComparedBits();
  GetMaxError();
  GetUseMaxError();
  RefreshDisplayedAbs();
  GetUseEdgeResOptimization();
  double resolution = 0;
  TimingUnitEnums unit = UnitInterval;
  GetTimingResolution(resolution, unit);
  return 0;
}
