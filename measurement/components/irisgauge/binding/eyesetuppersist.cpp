// eyesetuppersist.cpp - the eye setup's browsable lists, persisted properties and its part of
// the control's stream: the timing resolution with its unit and the three threshold units
#include "com/stream.h"
#include "irisgauge/qzEYEMeasSetup.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/qzErrorSupport.h"

namespace {

// The versions from which the stream holds the timing resolution and the threshold units.
constexpr std::int32_t kTimingVersion = 2;
constexpr std::int32_t kUnitsVersion = 8;

template <class Value>
void Write(IStream* stream, const Value& value) {
  const HRESULT status = com::WriteAll(stream, &value, sizeof value);
  if (FAILED(status)) throw static_cast<std::int32_t>(status);
}

template <class Value>
Value Read(IStream* stream) {
  Value value{};
  const HRESULT status = com::ReadAll(stream, &value, sizeof value);
  if (FAILED(status)) throw static_cast<std::int32_t>(status);
  return value;
}

}  // namespace

void CqzEYEMeasSetupCore::BuildPersistedDispids() {
  CqzMeasSetupBase::BuildPersistedDispids();
  // UseEdgeResOptimization, AnalyzeErrors, SamplingDelay, VoltageResolution,
  // SampleLowLevelVoltage, SampleHighLevelVoltage.
  for (std::int32_t dispid : {2, 0x16, 0x1A, 5, 6, 7}) AppendPersisted(dispid);
}

void CqzEYEMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  BuildOwnPredefinedStrings();
}

void CqzEYEMeasSetupCore::BuildOwnPredefinedStrings() {
  for (std::int32_t dispid : {0x1D, 0x1A, 0x19, 0x17, 0x16}) BuildPredefinedStrings(dispid);
}

bool CqzEYEMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  switch (dispid) {
    case 0x16:  // AnalyzeErrors
      return StoreList(dispid, {"All Errors", "Errs if 1s expected", "Errs if 0s expected"});
    case 0x17:  // CalcMeasParams
      return StoreList(dispid, {"0 Errors", "BER Threshold"});
    case 0x19:  // ViewType
      return StoreList(dispid, {"Contour Plot", "Pseudo Color Plot", "Equal BER at BER Threshold"});
    case 0x1A:  // SamplingDelay
      return StoreList(dispid, {"Relative", "Absolute"});
    case 0x1D:  // TimingUnits
      return StoreList(dispid, {"Unit Interval", "Seconds"});
    default:
      return false;
  }
}

// The threshold values travel as properties in display units; after each unit the value is read
// again so that the cache follows the instrument, in instrument units.
HRESULT CqzEYEMeasSetupCore::PersistSaveComponent(IStream* stream, std::int32_t version) {
  try {
    if (version > kTimingVersion) {
      Write(stream, timingResolution_);
      Write(stream, static_cast<std::int32_t>(timingUnit_));
    }
    if (version > kUnitsVersion) {
      for (QzThresholdScan::Value which : QzThresholdScan::kAll) {
        ThresholdUnitEnums unit = scan_.units[which];
        Write(stream, static_cast<std::int32_t>(unit));
        ReadScan(which, unit);
      }
    }
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzEYEMeasSetup::PersistSave - failed");
    throw;
  }
  return 0;
}

HRESULT CqzEYEMeasSetupCore::PersistLoadComponent(IStream* stream, std::int32_t version) {
  try {
    if (version > kTimingVersion) {
      const double resolution = Read<double>(stream);
      SetTimingResolution(resolution, static_cast<TimingUnitEnums>(Read<std::int32_t>(stream)));
    }
    if (version > kUnitsVersion) {
      for (QzThresholdScan::Value which : QzThresholdScan::kAll)
        WriteScan(which, scan_.values[which], static_cast<ThresholdUnitEnums>(Read<std::int32_t>(stream)));
    }
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzEYEMeasSetup::PersistLoad - failed");
    throw;
  }
  return 0;
}
