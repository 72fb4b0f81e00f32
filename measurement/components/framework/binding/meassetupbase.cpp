// meassetupbase.cpp - the setup's server, systems, start delay, settings files and the creation
// of the instrument measurement
#include "qzframework/qzMeasSetupBase.h"

#include "qzframework/qzErrorSupport.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "winlite/msgbox.h"
#include "winlite/types.h"

CqzMeasSetupBase::CqzMeasSetupBase(CqzPlugNPlayBase& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors)
    : wrapper_(wrapper), state_(state), errors_(errors) {}

CqzMeasSetupBase::~CqzMeasSetupBase() = default;

void CqzMeasSetupBase::Initialise() {
  BuildPersistedDispids();
  RebuildPredefinedStrings();
  measurementType_.AttachGate(gatekeeper_.GetGate());
}

bool CqzMeasSetupBase::IsConnected() const { return state_.IsConnected(); }

std::int32_t CqzMeasSetupBase::ReportPlatformFailure() {
  std::string text;
  const std::int32_t status = GetPlatformError(text);
  errors_.SetLastError(status, text);
  return status;
}

std::int32_t CqzMeasSetupBase::GetPlatformError(std::string& text) {
  std::int32_t status = 0;
  wrapper_.GetLastStatus(status, text, false);
  return status;
}

void CqzMeasSetupBase::UpdateAllUnitsReportingFailure() {
  try {
    if (UpdateAllUnits() < 0) ReportPlatformFailure();
  } catch (std::int32_t) {
    // The failing step has made its failure the model's last error.
  }
}

std::int32_t CqzMeasSetupBase::Check(std::int32_t status) {
  if (status < 0) {
    ReportPlatformFailure();
    throw status;
  }
  return status;
}

std::string CqzMeasSetupBase::GetServer() const { return wrapper_.GetServer(); }
void CqzMeasSetupBase::PutServer(const std::string& server) { wrapper_.SetServer(server); }
std::string CqzMeasSetupBase::GetServerPort() const { return wrapper_.GetServerPort(); }
void CqzMeasSetupBase::PutServerPort(const std::string& port) { wrapper_.SetServerPort(port); }
std::string CqzMeasSetupBase::GetAnalyzerSystem() const { return wrapper_.GetAnalyzerSystem(); }
void CqzMeasSetupBase::PutAnalyzerSystem(const std::string& system) { wrapper_.SetAnalyzerSystem(system); }
std::string CqzMeasSetupBase::GetGeneratorSystem() const { return wrapper_.GetGeneratorSystem(); }
void CqzMeasSetupBase::PutGeneratorSystem(const std::string& system) { wrapper_.SetGeneratorSystem(system); }
std::string CqzMeasSetupBase::GetDelayStartSystem() const { return wrapper_.GetDelayedSystem(); }
double CqzMeasSetupBase::GetStartDelay() const { return wrapper_.GetStartDelay(); }

std::int32_t CqzMeasSetupBase::DelayFailure(std::int32_t status) {
  if (status == E_INVALIDARG) {
    errors_.SetLastError(status, "Invalid delay system name");
    throw status;
  }
  if (status == E_FAIL) {
    errors_.SetLastError(status, "Unable to set delay system - no connection established");
    throw status;
  }
  return Check(status);
}

void CqzMeasSetupBase::PutDelayStartSystem(const std::string& system) {
  if (!IsConnected()) {
    wrapper_.SetDelayedSystemName(system);
    return;
  }
  DelayFailure(wrapper_.SetDelayedSystem(system, wrapper_.GetStartDelay()));
}

void CqzMeasSetupBase::PutStartDelay(double delay) {
  if (!IsConnected()) {
    wrapper_.SetStartDelay(delay);
    return;
  }
  DelayFailure(wrapper_.SetDelayedSystem(wrapper_.GetDelayedSystem(), delay));
}

std::string CqzMeasSetupBase::GetGeneratorSystemSetting() {
  if (IsConnected()) {
    generatorSystemSetting_.clear();
    Check(wrapper_.GetGeneratorSettingName(generatorSystemSetting_));
  }
  return generatorSystemSetting_;
}

std::string CqzMeasSetupBase::GetAnalyzerSystemSetting() {
  if (IsConnected()) {
    analyzerSystemSetting_.clear();
    Check(wrapper_.GetAnalyzerSettingName(analyzerSystemSetting_));
  }
  return analyzerSystemSetting_;
}

std::int32_t CqzMeasSetupBase::PutGeneratorSystemSetting(const std::string& name) {
  if (name == generatorSystemSetting_) return 1;
  generatorSystemSetting_ = name;
  LoadGeneratorSettings();
  return 0;
}

std::int32_t CqzMeasSetupBase::PutAnalyzerSystemSetting(const std::string& name) {
  if (name == analyzerSystemSetting_) return 1;
  analyzerSystemSetting_ = name;
  LoadAnalyzerSettings();
  return 0;
}

void CqzMeasSetupBase::PutUseGeneratorSettings(bool use) {
  useGeneratorSettings_ = use;
  LoadGeneratorSettings();
}

void CqzMeasSetupBase::PutUseAnalyzerSettings(bool use) {
  useAnalyzerSettings_ = use;
  LoadAnalyzerSettings();
}

void CqzMeasSetupBase::GetGeneratorSettingsNames(NameList& names) {
  if (IsConnected()) {
    generatorSettingsNames_.clear();
    Check(wrapper_.GetGeneratorSettingList(generatorSettingsNames_));
  }
  names = generatorSettingsNames_;
}

void CqzMeasSetupBase::GetAnalyzerSettingsNames(NameList& names) {
  if (IsConnected()) {
    analyzerSettingsNames_.clear();
    Check(wrapper_.GetAnalyzerSettingList(analyzerSettingsNames_));
  }
  names = analyzerSettingsNames_;
}

// Whether a settings file is to be loaded: in use, named, and the user agrees (yes while silent).
bool CqzMeasSetupBase::AgreesToLoad(bool use, const std::string& name, const char* system, const char* caption) {
  if (!use || name.empty()) return false;
  const std::string text =
      std::string("You are about to load a new ") + system + " system settings file.\nDo you want to continue?";
  return ShowMessage(text, caption, winlite::MB_YESNO | winlite::MB_ICONQUESTION, winlite::IDYES) == winlite::IDYES;
}

void CqzMeasSetupBase::LoadGeneratorSettings() {
  if (!AgreesToLoad(useGeneratorSettings_, generatorSystemSetting_, "generator", "Load Generator Settings")) return;
  Check(wrapper_.LoadGeneratorSetting(generatorSystemSetting_));
}

void CqzMeasSetupBase::LoadAnalyzerSettings() {
  if (!AgreesToLoad(useAnalyzerSettings_, analyzerSystemSetting_, "analyzer", "Load Analyzer Settings")) return;
  Check(wrapper_.LoadAnalyzerSetting(analyzerSystemSetting_));
  Check(wrapper_.RefreshPortList());
  LockUpdates();
  try {
    ClearPortsAndTerminals();
    UnlockUpdates();
    LockUpdates();
    Check(FillPortList(ReadMeasurementType()));
    Check(SyncInvolved(true));
  } catch (...) {
    UnlockUpdates();
    throw;
  }
  UnlockUpdates();
}

std::int32_t CqzMeasSetupBase::Connect() {
  wrapper_.MeasClose();
  ClearPortsAndTerminals();
  state_.Reset();
  if (offline_) return 1;
  bool present = true;
  wrapper_.GetServerFlag(wrapper_.GetServer(), wrapper_.GetServerPort(), present);
  if (!present) {
    errors_.SetLastError(kNoServer, "");
    return kNoServer;
  }
  const std::int32_t status =
      wrapper_.CreateMeasurement("KESS", wrapper_.GetServer(), wrapper_.GetServerPort(), wrapper_.GetAnalyzerSystem(),
                                 wrapper_.GetGeneratorSystem(), wrapper_.GetDelayedSystem(), wrapper_.GetStartDelay());
  if (status < 0) {
    ReportPlatformFailure();
    return status;
  }
  state_.UpdateInitialised();
  state_.UpdateConnected();
  return status;
}

std::int32_t CqzMeasSetupBase::CreateMeasurement(const std::string& server, const std::string& port,
                                                 const std::string& analyzer, const std::string& generator,
                                                 const std::string& delaySystem, double delay) {
  wrapper_.MeasClose();
  ClearPortsAndTerminals();
  state_.Reset();
  const std::int32_t status = wrapper_.CreateMeasurement("KESS", server, port, analyzer, generator, delaySystem, delay);
  if (status < 0) {
    ReportPlatformFailure();
    return status;
  }
  Initialise();
  state_.UpdateInitialised();
  state_.UpdateConnected();
  ClearPortsAndTerminals();
  // The port list and the units are refreshed as far as they can be; a failure is reported, and
  // ends the create only where the component asks for it.
  std::int32_t filled = 0;
  try {
    filled = FillPortList(ReadMeasurementType());
    if (filled < 0) ReportPlatformFailure();
  } catch (std::int32_t failure) {
    filled = failure;
  }
  if (filled < 0 && PortListFailureEndsCreate()) return filled;
  UpdateAllUnitsReportingFailure();
  return SyncInvolved(true);
}
