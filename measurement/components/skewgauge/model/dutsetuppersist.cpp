// dutsetuppersist.cpp - the output timing setup's browsable lists, persisted properties and its
// part of the control's stream: the timing resolution with its unit
#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzDUTMeasSetup.h"
#include "skewgauge/qzDUTPlugNPlay.h"

namespace {

// The versions after which the stream holds the timing resolution.
constexpr std::int32_t kTimingVersion = 2;

}  // namespace

void CqzDUTMeasSetupCore::BuildPersistedDispids() {
  CqzMeasSetupBase::BuildPersistedDispids();
  // UseEdgeResOptimization, AnalyzeErrors, SamplingDelay.
  for (std::int32_t dispid : {4, 34, 38}) AppendPersisted(dispid);
}

// The base lists are rebuilt first, then the ones this class adds.
void CqzDUTMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  BuildOwnPredefinedStrings();
}

// Each id here needs a case in BuildPredefinedStrings; a new list has to be entered in both places
// to be rebuilt.
void CqzDUTMeasSetupCore::BuildOwnPredefinedStrings() {
  for (std::int32_t dispid : {42, 38, 39, 37, 35, 34, 59}) BuildPredefinedStrings(dispid);
}

// The base class gets the first try, so an id it handles never reaches the switch. False means
// that neither class has a list for the id.
bool CqzDUTMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  switch (dispid) {
    case 34:  // AnalyzeErrors
      return StoreList(dispid, {"All Errors", "Errs if 1s expected", "Errs if 0s expected"});
    case 35:  // CalcMeasParams
      return StoreList(dispid, {"0 Errors", "BER Threshold"});
    case 37:  // ViewType
      return StoreList(dispid, {"BER vs Sample Delay", "Jitter"});
    case 38:  // SamplingDelay
      return StoreList(dispid, {"Relative", "Absolute"});
    case 39:  // Scale
      return StoreList(dispid, {"Logarithmic", "Linear"});
    case 42:  // TimingUnits
      return StoreList(dispid, {"Unit Interval", "Seconds"});
    case 59:  // ResBERForTJ
      // Holds the same ten rates in the same order as kResidualBER in the Q-factor code, so a
      // change to one has to be made in the other.
      return StoreList(dispid, {"1e-6", "1e-7", "1e-8", "1e-9", "1e-10", "1e-11", "1e-12", "1e-13", "1e-14", "1e-15"});
    default:
      return false;
  }
}

// Hands the status back after recording it, so that a caller can record and return in one
// expression.
HRESULT CqzDUTMeasSetupCore::PersistFailure(HRESULT status, const char* text) {
  errors_.SetLastError(status, text);
  return status;
}

// Streams of version 2 or lower get nothing, and the load skips them by the same test. From
// version 3 on the resolution comes first and its unit follows as a 32-bit integer;
// PersistLoadComponent must read them in that order.
HRESULT CqzDUTMeasSetupCore::PersistSaveComponent(IStream* stream, std::int32_t version) {
  if (version <= kTimingVersion) return S_OK;
  HRESULT result = NqzPersist::Write(stream, timingResolution_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(timingResolutionUnit_));
  return FAILED(result) ? PersistFailure(result, "CqzDUTMeasSetup::PersistSave - failed") : result;
}

// Both values are read into locals and checked before the setup is touched, so a short or corrupt
// stream leaves the present resolution in place.
HRESULT CqzDUTMeasSetupCore::PersistLoadComponent(IStream* stream, std::int32_t version) {
  if (version <= kTimingVersion) return S_OK;
  double value = 0;
  std::int32_t unit = 0;
  HRESULT result = NqzPersist::Read(stream, value);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, unit);
  // The number must be tested before the cast below, since the cast itself would accept any
  // integer.
  if (SUCCEEDED(result) && unit != UnitInterval && unit != Seconds) result = NqzPersist::kDocfileCorrupt;
  if (FAILED(result)) return PersistFailure(result, "CqzDUTMeasSetup::PersistLoad - failed");
  // The setter reports failure by throwing its status, which is turned back into a recorded return
  // value here.
  try {
    // A connected instrument receives them.
    SetTimingResolution(value, TimingUnitEnums(unit));
  } catch (std::int32_t status) {
    return PersistFailure(status, "CqzDUTMeasSetup::PersistLoad - failed");
  }
  return S_OK;
}
