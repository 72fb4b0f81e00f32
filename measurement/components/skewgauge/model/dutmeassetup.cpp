// dutmeassetup.cpp - the output timing setup's parameters: cached instrument calls, the edge
// resolution optimisation, the timing resolution and its unit, the absolute delay display
#include "skewgauge/qzDUTMeasSetup.h"

#include <strings.h>

#include "qzSubjectLock.h"
#include "skewgauge/qzDUTPlugNPlay.h"

CqzDUTMeasSetupCore::CqzDUTMeasSetupCore(CqzDUTPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors)
    : CqzBitLimitsSetup(wrapper, state, errors) {
  CqzDUTMeasSetupCore::BuildPersistedDispids();
  // The base's construction made its own lists only: a new control's pages browse these too.
  BuildOwnPredefinedStrings();
}

bool CqzDUTMeasSetupCore::GetUseEdgeResOptimization() {
  return ReadNegated(useEdgeResOptimization_, &CqzDUTPlugNPlay::GetStepFixed);
}

void CqzDUTMeasSetupCore::SetUseEdgeResOptimization(bool use) {
  WriteNegated(use, useEdgeResOptimization_, &CqzDUTPlugNPlay::SetStepFixed);
}

bool CqzDUTMeasSetupCore::RefreshDisplayedAbs() {
  ContextSubject& context = ConversionContext();
  bool absolute = context.Value().absolute;
  ReadCached(absolute, &CqzDUTPlugNPlay::GetDisplayedAbs);
  NqzTools::CqzClassSubjectLock<ContextSubject> lock(context);
  lock.GetObject().absolute = absolute;
  return absolute;
}

std::int32_t CqzDUTMeasSetupCore::GetLogScale() { return LogScaleFlag().Value() ? kLogarithmicScale : kLinearScale; }

void CqzDUTMeasSetupCore::SetLogScale(std::int32_t scale) { LogScaleFlag().SetValue(scale == kLogarithmicScale); }

void CqzDUTMeasSetupCore::SetTimingResolution(double value, TimingUnitEnums unit) {
  if (IsConnected()) {
    // A refused type sends no resolution; the kept value and unit stay.
    Check(instrument_.SetResolutionType(unit == UnitInterval ? "UINT" : "TIME"));
    Check(instrument_.SetResolution(value));
  }
  timingResolutionUnit_ = unit;
  timingResolution_ = value;
}

void CqzDUTMeasSetupCore::GetTimingResolution(double& value, TimingUnitEnums& unit) {
  // Offline the kept unit answers: the type text is known only after a connected read.
  if (IsConnected()) {
    ReadCached(timingResolution_, &CqzDUTPlugNPlay::GetResolution);
    ReadCached(resolutionTypeText_, &CqzDUTPlugNPlay::GetResolutionType);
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
