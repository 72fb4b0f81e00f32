// sjsetuppersist.cpp - the spectral-jitter setup's browsable lists, persisted properties and its
// part of the control's stream: sample point offset, FFT window name and acquisition depth
#include <cstdint>
#include <string>
#include <utility>

#include "com/bstr.h"
#include "com/stream.h"
#include "qzframework/qzErrorSupport.h"
#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITMeasSetup.h"

namespace {

// The window name is stored as a variant of this type.
constexpr std::uint16_t kBstrType = 8;

void ThrowFailed(HRESULT status) {
  if (FAILED(status)) throw static_cast<std::int32_t>(status);
}

template <class Value>
void WriteSetupValue(IStream* stream, const Value& value) {
  ThrowFailed(com::WriteAll(stream, &value, sizeof value));
}

template <class Value>
Value ReadSetupValue(IStream* stream) {
  Value value{};
  ThrowFailed(com::ReadAll(stream, &value, sizeof value));
  return value;
}

void WriteWindowName(IStream* stream, const std::string& name) {
  WriteSetupValue(stream, kBstrType);
  BSTR text = com::BstrFromUtf8(name);
  const HRESULT status = com::WriteText(stream, text);
  SysFreeString(text);
  ThrowFailed(status);
}

std::string ReadWindowName(IStream* stream) {
  if (ReadSetupValue<std::uint16_t>(stream) != kBstrType) throw static_cast<std::int32_t>(NqzPersist::kDocfileCorrupt);
  BSTR text = nullptr;
  ThrowFailed(com::ReadText(stream, text));
  std::string name = com::Utf8FromBstr(text);
  SysFreeString(text);
  return name;
}

}  // namespace

// The compared-bits and error limits do not apply, so this list replaces the framework's:
// AnalyzerSystemSetting, GeneratorSystemSetting, SilentMode, UseAnalyzerSettings,
// UseGeneratorSettings, GridPrecision, ExportLocale.
void CqzSPECJITMeasSetupCore::BuildPersistedDispids() {
  ReplacePersisted({15108, 15110, 15651, 15107, 15109, 15214, 15502});
}

void CqzSPECJITMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  StoreSpectralJitterLists();
}

void CqzSPECJITMeasSetupCore::StoreSpectralJitterLists() {
  for (std::int32_t dispid : {1, 7, 11, 12, 19, 22}) BuildPredefinedStrings(dispid);
}

bool CqzSPECJITMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  switch (dispid) {
    case 1:  // AcquisitionDepth
      return StoreList(dispid, {"16 Kbit", "32 Kbit", "64 Kbit", "128 Kbit", "256 Kbit", "512 Kbit", "1 Mbit",
                                "2 Mbit", "4 Mbit", "8 Mbit", "16 Mbit", "32 Mbit"});
    case 7:  // ViewType
      return StoreList(dispid, {"Absolute Power vs Frequency", "Relative Power vs Frequency",
                                "Relative to Reference Power vs Frequency"});
    case 11:  // Scale
      return StoreList(dispid, {"Logarithmic", "Linear"});
    case 12:  // DisplayPowerUnits
      return StoreList(dispid, {"Linear", "dB"});
    case 19: {  // TopFrequencyCount
      NameList counts;
      for (int count = 1; count <= 16; ++count) counts.push_back(std::to_string(count));
      return StoreList(dispid, std::move(counts));
    }
    case 22:  // FreqAxisRangeType
      return StoreList(dispid, {"AFT_EntireRange", "AFT_ZoomMinMax"});
    default:
      return false;
  }
}

// The offset is read again first, so that a connected measurement's value is the one saved.
HRESULT CqzSPECJITMeasSetupCore::PersistSaveComponent(IStream* stream, std::int32_t) {
  try {
    WriteSetupValue(stream, GetSamplePointOffset());
    WriteWindowName(stream, window_);
    WriteSetupValue(stream, depth_);
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzSPECJITMeasSetup::PersistSave - failed");
    throw;
  }
  return 0;
}

// Each item goes through its setter, so that a connected measurement receives it.
HRESULT CqzSPECJITMeasSetupCore::PersistLoadComponent(IStream* stream, std::int32_t) {
  try {
    SetSamplePointOffset(ReadSetupValue<double>(stream));
    SetFFTWindow(ReadWindowName(stream));
    SetAcquisitionDepth(ReadSetupValue<std::int32_t>(stream));
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzSPECJITMeasSetup::PersistLoad - failed");
    throw;
  }
  return 0;
}
