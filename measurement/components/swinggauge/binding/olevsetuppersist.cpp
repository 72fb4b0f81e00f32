// olevsetuppersist.cpp - the output level setup's browsable lists, persisted properties and its
// part of the control's stream: the threshold scan, each value with its unit
#include "qzframework/qzErrorSupport.h"
#include "qzframework/persist/qzStreamFields.h"
#include "swinggauge/qzOLEVMeasSetup.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

namespace {

constexpr std::int32_t kUseEdgeResOptimization = 7;
constexpr std::int32_t kDisplayThresholdUnits = 0x3E4F;
constexpr std::int32_t kViewType = 9;
constexpr std::int32_t kScale = 12;
constexpr std::int32_t kDisplayRatioUnits = 13;

template <class Value>
void Write(IStream* stream, const Value& value) {
  const HRESULT status = NqzPersist::Write(stream, value);
  if (FAILED(status)) throw static_cast<std::int32_t>(status);
}

template <class Value>
Value Read(IStream* stream) {
  Value value{};
  const HRESULT status = NqzPersist::Read(stream, value);
  if (FAILED(status)) throw static_cast<std::int32_t>(status);
  return value;
}

}  // namespace

void CqzOLEVMeasSetupCore::BuildPersistedDispids() {
  CqzMeasSetupBase::BuildPersistedDispids();
  AppendPersisted(kUseEdgeResOptimization);
}

void CqzOLEVMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  BuildOwnPredefinedStrings();
}

void CqzOLEVMeasSetupCore::BuildOwnPredefinedStrings() {
  for (std::int32_t dispid : {kDisplayThresholdUnits, kScale, kViewType, kDisplayRatioUnits})
    BuildPredefinedStrings(dispid);
}

bool CqzOLEVMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  switch (dispid) {
    case kViewType:
      return StoreList(dispid, {"BER vs Threshold", "Derivative of BER vs Threshold", "Quality of BER vs Threshold"});
    case kScale:
      return StoreList(dispid, {"Logarithmic", "Linear"});
    case kDisplayRatioUnits:
      return StoreList(dispid, {"Linear", "dB"});
    default:
      return false;
  }
}

// Each value is written in its own unit, so that the load, which sends it as the setter does,
// gives back the same setting; after each pair the value is read again from the instrument.
HRESULT CqzOLEVMeasSetupCore::PersistSaveComponent(IStream* stream, std::int32_t) {
  try {
    for (QzThresholdScan::Value which : QzThresholdScan::kAll) {
      ThresholdUnitEnums unit = scan_.units[which];
      Write(stream, ThresholdFromInstrument(scan_.values[which], unit));
      Write(stream, static_cast<std::int32_t>(unit));
      ReadScan(which, unit);
    }
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzOLEVMeasSetup::PersistSave - failed");
    throw;
  }
  return 0;
}

HRESULT CqzOLEVMeasSetupCore::PersistLoadComponent(IStream* stream, std::int32_t) {
  try {
    for (QzThresholdScan::Value which : QzThresholdScan::kAll) {
      const double value = Read<double>(stream);
      WriteScan(which, value, static_cast<ThresholdUnitEnums>(Read<std::int32_t>(stream)));
    }
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzOLEVMeasSetup::PersistLoad - failed");
    throw;
  }
  return 0;
}
