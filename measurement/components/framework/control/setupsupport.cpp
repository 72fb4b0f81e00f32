// setupsupport.cpp - the setup support object's protocol, creation, connection and systems
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/dispatch.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/control/qzMeasSetupValue.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"

namespace {

// The model's update lock for one scope.
class UpdateLock {
 public:
  explicit UpdateLock(IqzMeasRunModel& model) : model_(model) { model_.LockUpdates(); }
  ~UpdateLock() { model_.UnlockUpdates(); }
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

 private:
  IqzMeasRunModel& model_;
};

std::string Narrow(BSTR text) { return com::Utf8FromBstr(text); }

bool SameIgnoringCase(const std::string& left, const std::string& right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

std::string Trimmed(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

HRESULT CqzTavMeasSetupBaseImpl::Reported(HRESULT status) {
  if (status < 0) ReportLastError();
  return status;
}

HRESULT CqzTavMeasSetupBaseImpl::Get(const std::function<void()>& read) {
  try {
    read();
    return S_OK;
  } catch (std::int32_t status) {
    return Reported(status < 0 ? status : E_FAIL);
  } catch (...) {
    return Reported(E_FAIL);
  }
}

HRESULT CqzTavMeasSetupBaseImpl::Put(DISPID dispid, const std::function<void()>& write) {
  if (Ask(dispid) == S_FALSE) return S_FALSE;
  const HRESULT stored = Get(write);
  if (stored < 0) return stored;
  Announce(dispid);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                                   BSTR delaySystem, double delay) {
  IqzMeasRunModel& model = *GetModel();
  UpdateLock lock(model);
  HRESULT result = E_FAIL;
  try {
    result = model.GetSetup().CreateMeasurement(Narrow(server), Narrow(port), Narrow(analyzerSystem),
                                                Narrow(generatorSystem), Narrow(delaySystem), delay);
  } catch (std::int32_t status) {
    result = status < 0 ? status : E_FAIL;
  } catch (...) {
    result = E_FAIL;
  }
  if (result < 0) return Reported(result);
  *model.GetSetup().GetOfflineFlag() = false;
  SetViewValue(DISPID_UNKNOWN);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::CreateMeasEx() {
  IqzMeasRunModel& model = *GetModel();
  UpdateLock lock(model);
  CqzPlugNPlayBase& plug = model.GetPlugNPlay();
  const auto text = [](const std::string& value) { return com::BstrFromUtf8(value); };
  BSTR texts[5] = {text(plug.GetServer()), text(plug.GetServerPort()), text(plug.GetAnalyzerSystem()),
                   text(plug.GetGeneratorSystem()), text(plug.GetDelayedSystem())};
  const HRESULT result = CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], plug.GetStartDelay());
  for (BSTR held : texts) SysFreeString(held);
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::GetText(BSTR* value, const std::function<std::string()>& read) {
  if (value == nullptr) return E_POINTER;
  std::string text;
  const HRESULT result = Get([&] { text = read(); });
  if (result >= 0) *value = com::BstrFromUtf8(text);
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::get_Server(BSTR* server) {
  return GetText(server, [this] { return GetModel()->GetSetup().GetServer(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_Server(BSTR server) {
  return Put(kDispidServer, [&] { GetModel()->GetSetup().PutServer(Narrow(server)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_ServerPort(BSTR* port) {
  return GetText(port, [this] { return GetModel()->GetSetup().GetServerPort(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_ServerPort(BSTR port) {
  return Put(kDispidServerPort, [&] { GetModel()->GetSetup().PutServerPort(Narrow(port)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_AnalyzerSystem(BSTR* system) {
  return GetText(system, [this] { return GetModel()->GetSetup().GetAnalyzerSystem(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_AnalyzerSystem(BSTR system) {
  return Put(kDispidAnalyzerSystem, [&] { GetModel()->GetSetup().PutAnalyzerSystem(Narrow(system)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_GeneratorSystem(BSTR* system) {
  return GetText(system, [this] { return GetModel()->GetSetup().GetGeneratorSystem(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_GeneratorSystem(BSTR system) {
  return Put(kDispidGeneratorSystem, [&] { GetModel()->GetSetup().PutGeneratorSystem(Narrow(system)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_DelayStartSystem(BSTR* system) {
  return GetText(system, [this] { return GetModel()->GetSetup().GetDelayStartSystem(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_DelayStartSystem(BSTR system) {
  if (Ask(kDispidDelayStartSystem) == S_FALSE) return S_FALSE;
  const std::string trimmed = Trimmed(Narrow(system));
  if (trimmed.empty()) return E_INVALIDARG;
  const HRESULT stored = Get([&] { GetModel()->GetSetup().PutDelayStartSystem(trimmed); });
  if (stored < 0) return stored;
  Announce(kDispidDelayStartSystem);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::get_StartDelay(double* delay) {
  if (delay == nullptr) return E_POINTER;
  double value = 0;
  const HRESULT result = Get([&] { value = GetModel()->GetSetup().GetStartDelay(); });
  if (result >= 0) *delay = value;
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::put_StartDelay(double delay) {
  return Put(kDispidStartDelay, [&] { GetModel()->GetSetup().PutStartDelay(delay); });
}

HRESULT CqzTavMeasSetupBaseImpl::GetFlag(VARIANT_BOOL* value, const std::function<bool()>& read) {
  if (value == nullptr) return E_POINTER;
  bool flag = false;
  const HRESULT result = Get([&] { flag = read(); });
  if (result >= 0) *value = CqzMeasSetupValue(flag).ToVariantBool();
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::get_UseAnalyzerSettings(VARIANT_BOOL* use) {
  return GetFlag(use, [this] { return GetModel()->GetSetup().GetUseAnalyzerSettings(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_UseAnalyzerSettings(VARIANT_BOOL use) {
  return Put(kDispidUseAnalyzerSettings, [&] { GetModel()->GetSetup().PutUseAnalyzerSettings(CqzMeasSetupValue(use)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_UseGeneratorSettings(VARIANT_BOOL* use) {
  return GetFlag(use, [this] { return GetModel()->GetSetup().GetUseGeneratorSettings(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_UseGeneratorSettings(VARIANT_BOOL use) {
  return Put(kDispidUseGeneratorSettings,
             [&] { GetModel()->GetSetup().PutUseGeneratorSettings(CqzMeasSetupValue(use)); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_AnalyzerSystemSetting(BSTR* name) {
  return GetText(name, [this] { return GetModel()->GetSetup().GetAnalyzerSystemSetting(); });
}

HRESULT CqzTavMeasSetupBaseImpl::get_GeneratorSystemSetting(BSTR* name) {
  return GetText(name, [this] { return GetModel()->GetSetup().GetGeneratorSystemSetting(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_AnalyzerSystemSetting(BSTR name) {
  return PutSettingName(true, name, kDispidAnalyzerSystemSetting);
}

HRESULT CqzTavMeasSetupBaseImpl::put_GeneratorSystemSetting(BSTR name) {
  return PutSettingName(false, name, kDispidGeneratorSystemSetting);
}

HRESULT CqzTavMeasSetupBaseImpl::PutSettingName(bool analyzer, BSTR name, DISPID dispid) {
  IqzMeasRunModel& model = *GetModel();
  if (!model.GetPlugNPlayState().IsConnected()) return S_OK;
  CqzMeasSetupBase& setup = model.GetSetup();
  const std::string wanted = Narrow(name);
  std::string current;
  HRESULT result = Get([&] { current = analyzer ? setup.GetAnalyzerSystemSetting() : setup.GetGeneratorSystemSetting(); });
  if (result < 0) return result;
  if (wanted == current) return S_OK;
  CqzMeasSetupBase::NameList names;
  result = Get([&] { analyzer ? setup.GetAnalyzerSettingsNames(names) : setup.GetGeneratorSettingsNames(names); });
  if (result < 0) return result;
  const bool listed = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameIgnoringCase(n, wanted); });
  if (!listed) {
    model.SetLastError(E_FAIL, analyzer ? wanted + " not found in Analyzer settings list.\nPlease verify setting exists in firmware server."
                                        : wanted + " not found in Generator settings list.\nPlease verify setting exists in firmware server");
    return ReportLastError();
  }
  return Put(dispid, [&] {
    if (analyzer)
      setup.PutAnalyzerSystemSetting(wanted);
    else
      setup.PutGeneratorSystemSetting(wanted);
  });
}

HRESULT CqzTavMeasSetupBaseImpl::SettingsList(bool analyzer, std::vector<std::string>& names) {
  CqzPlugNPlayBase& plug = GetModel()->GetPlugNPlay();
  const std::int32_t status = analyzer ? plug.GetAnalyzerSettingList(names) : plug.GetGeneratorSettingList(names);
  return Reported(status < 0 ? status : S_OK);
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerSettingsCount(short* count) { return SettingsCount(true, count); }

HRESULT CqzTavMeasSetupBaseImpl::GetGeneratorSettingsCount(short* count) { return SettingsCount(false, count); }

HRESULT CqzTavMeasSetupBaseImpl::SettingsCount(bool analyzer, short* count) {
  if (count == nullptr) return E_POINTER;
  CqzMeasSetupBase::NameList names;
  const HRESULT result = SettingsList(analyzer, names);
  if (result >= 0) *count = static_cast<short>(names.size());
  return result;
}

HRESULT CqzTavMeasSetupBaseImpl::GetAnalyzerSettingsName(short index, BSTR* name) {
  return SettingsName(true, index, name);
}

HRESULT CqzTavMeasSetupBaseImpl::GetGeneratorSettingsName(short index, BSTR* name) {
  return SettingsName(false, index, name);
}

HRESULT CqzTavMeasSetupBaseImpl::SettingsName(bool analyzer, short index, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  CqzMeasSetupBase::NameList names;
  const HRESULT result = SettingsList(analyzer, names);
  if (result < 0) return result;
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
    GetModel()->SetLastError(E_INVALIDARG, std::string(analyzer ? "Analyzer" : "Generator") +
                                               " settings index out of range: " + std::to_string(index));
    ReportLastError();
    return E_INVALIDARG;
  }
  *name = com::BstrFromUtf8(names[static_cast<std::size_t>(index)]);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::IsFWSConnected(VARIANT_BOOL* connected) {
  return GetFlag(connected, [this] { return GetModel()->GetPlugNPlayState().IsConnected(); });
}

HRESULT CqzTavMeasSetupBaseImpl::put_Offline(VARIANT_BOOL offline) {
  *GetModel()->GetSetup().GetOfflineFlag() = CqzMeasSetupValue(offline);
  return S_OK;
}

HRESULT CqzTavMeasSetupBaseImpl::get_Offline(VARIANT_BOOL* offline) {
  return GetFlag(offline, [this] { return *GetModel()->GetSetup().GetOfflineFlag(); });
}
