// predefinedstrings.cpp - the drop-down lists of the setup's browsable properties, their display
// texts, and the list of properties the setup persists
#include <cstdio>

#include "com/bstr.h"
#include "com/variant.h"
#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPlugNPlayBase.h"

namespace {

// DISPIDs of the framework's browsable and persisted properties.
constexpr std::int32_t kAnalyzerSystem = 0x3B00;
constexpr std::int32_t kGeneratorSystem = 0x3B01;
constexpr std::int32_t kDelayStartSystem = 0x3B02;
constexpr std::int32_t kUseAnalyzerSettings = 0x3B03;
constexpr std::int32_t kAnalyzerSystemSetting = 0x3B04;
constexpr std::int32_t kUseGeneratorSettings = 0x3B05;
constexpr std::int32_t kGeneratorSystemSetting = 0x3B06;
constexpr std::int32_t kMaxComparedBits = 0x3B60;
constexpr std::int32_t kMaxError = 0x3B61;
constexpr std::int32_t kUseMaxError = 0x3B62;
constexpr std::int32_t kGridPrecision = 0x3B6E;
constexpr std::int32_t kExportLocale = 0x3C8E;
constexpr std::int32_t kExportDataType = 0x3C90;
constexpr std::int32_t kSilentMode = 0x3D23;
constexpr std::int32_t kDisplayThresholdUnits = 0x3E4F;
constexpr std::int32_t kMeasurementType = 0x3E4E;

}  // namespace

bool CqzMeasSetupBase::StoreList(std::int32_t dispid, NameList list) {
  if (list.empty()) return false;
  predefined_[dispid] = std::move(list);
  return true;
}

void CqzMeasSetupBase::RebuildPredefinedStrings() {
  predefined_.clear();
  for (std::int32_t dispid : {kAnalyzerSystemSetting, kGeneratorSystemSetting, kAnalyzerSystem, kGeneratorSystem,
                              kDelayStartSystem, kGridPrecision, kExportLocale, kExportDataType,
                              kDisplayThresholdUnits, kMeasurementType})
    BuildPredefinedStrings(dispid);
}

bool CqzMeasSetupBase::BuildPredefinedStrings(std::int32_t dispid) {
  const auto held = predefined_.find(dispid);
  if (held != predefined_.end()) held->second.clear();
  NameList list;
  switch (dispid) {
    case kAnalyzerSystem:
    case kGeneratorSystem:
      if (!offline_) Check(wrapper_.GetServerSystemList(wrapper_.GetServer(), wrapper_.GetServerPort(), list));
      break;
    case kDelayStartSystem:
      list = {wrapper_.GetAnalyzerSystem(), wrapper_.GetGeneratorSystem()};
      break;
    case kAnalyzerSystemSetting:
      GetAnalyzerSettingsNames(list);
      break;
    case kGeneratorSystemSetting:
      GetGeneratorSettingsNames(list);
      break;
    case kGridPrecision:
      for (int digits = 0; digits <= 10; ++digits) list.push_back(std::to_string(digits));
      break;
    case kExportLocale:
      // A user locale the export does not know leaves the list empty rather than the setup
      // unusable.
      if (FAILED(FillLocaleList(list))) list.clear();
      break;
    case kExportDataType:
      list = {"BER", "All(BER,Compared bits, Errors)"};
      break;
    case kMeasurementType:
      list = {"Electrical", "Optical", "All"};
      break;
    case kDisplayThresholdUnits:
      list = {"Volts", "Watts", "dBm"};
      break;
    default:
      break;
  }
  return StoreList(dispid, std::move(list));
}

std::int32_t CqzMeasSetupBase::GetPredefinedStrings(std::int32_t dispid, NameList& names,
                                                    std::vector<std::int32_t>& cookies) {
  if (dispid == kAnalyzerSystem || dispid == kGeneratorSystem || dispid == kAnalyzerSystemSetting ||
      dispid == kGeneratorSystemSetting)
    BuildPredefinedStrings(dispid);
  const auto held = predefined_.find(dispid);
  if (held != predefined_.end() && !held->second.empty()) {
    names = held->second;
    for (std::size_t cookie = 0; cookie < names.size(); ++cookie) cookies.push_back(static_cast<std::int32_t>(cookie));
    return 0;
  }
  std::string platformText;
  const std::int32_t status = GetPlatformError(platformText);
  if (status >= 0) return E_FAIL;
  char text[80];
  std::snprintf(text, sizeof text, "Unable to obtain prefined string for dispatch id %ld", static_cast<long>(dispid));
  errors_.SetLastError(status, std::string(text) + "\n" + platformText);
  return status;
}

std::int32_t CqzMeasSetupBase::GetPredefinedValue(std::int32_t dispid, std::int32_t cookie, VARIANT* value) {
  const auto held = predefined_.find(dispid);
  if (held == predefined_.end() || held->second.empty()) return E_FAIL;
  VariantInit(value);
  value->vt = VT_I4;
  value->lVal = cookie;
  return 0;
}

std::int32_t CqzMeasSetupBase::GetDisplayString(IqzPropertyAccess* control, std::int32_t dispid, std::string& text) {
  VARIANT value;
  VariantInit(&value);
  if (control == nullptr || FAILED(control->GetProperty(dispid, &value))) return E_FAIL;
  const auto held = predefined_.find(dispid);
  const bool listed = held != predefined_.end() && !held->second.empty();
  std::int32_t status = 0;
  if (value.vt == VT_BOOL) {
    text = value.boolVal == VARIANT_TRUE ? "True" : "False";
  } else if (listed && value.vt == VT_I4 && value.lVal >= 0 &&
             static_cast<std::size_t>(value.lVal) < held->second.size()) {
    text = held->second[static_cast<std::size_t>(value.lVal)];
  } else if (listed && value.vt == VT_BSTR) {
    text = com::Utf8FromBstr(value.bstrVal);
  } else if (listed && value.vt == VT_I2) {
    // A listed count is its number's text.
    text = std::to_string(value.iVal);
  } else {
    std::string platformText;
    status = GetPlatformError(platformText);
    if (status < 0)
      errors_.SetLastError(status, platformText);
    else
      status = E_FAIL;
  }
  VariantClear(&value);
  return status;
}

void CqzMeasSetupBase::BuildPersistedDispids() {
  persisted_ = {kAnalyzerSystemSetting, kGeneratorSystemSetting, kMaxComparedBits, kMaxError,
                kUseMaxError,           kSilentMode,             kUseAnalyzerSettings, kUseGeneratorSettings,
                kGridPrecision,         kExportLocale,           kExportDataType};
}
