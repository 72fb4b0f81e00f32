// plugnplayqueries.cpp - the platform wrapper's lists, settings, ports and terminals
#include "qzframework/qzPlugNPlayBase.h"

#include "com/comtypes.h"
#include "qzframework/qzPlatformCalls.h"

std::int32_t CqzPlugNPlayBase::SetInvolved(std::int32_t port, std::int32_t terminal, bool involved) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measInvolved", calls_.measInvolved, analyzerSession_, measurement_, group_, port,
                terminal, involved ? 1 : 0);
}

std::int32_t CqzPlugNPlayBase::GetInvolved(std::int32_t port, std::int32_t terminal, bool& involved) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  const std::int32_t status = Traced("qx38655_measInvolved_Q", calls_.measInvolvedQuery, analyzerSession_,
                                     measurement_, group_, port, terminal, &answerWord_);
  involved = answerWord_ != 0;
  return status;
}

std::int32_t CqzPlugNPlayBase::GetSessionSystemList(std::int32_t session, NameList& list) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (session == 0) return RecordFailure();
  return ListQuery("qx38655_systemList_Q", calls_.systemList, list, session);
}

std::int32_t CqzPlugNPlayBase::GetServerSystemList(const std::string& server, const std::string& port,
                                                   NameList& list) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int32_t session = 0;
  std::int32_t status = OpenSession(CheckBlank(server) ? server_ : server, CheckBlank(port) ? port_ : port, session);
  if (status >= 0) status = GetSessionSystemList(session, list);
  if (session != 0) {
    TraceCalled("qx38655_close");
    calls_.close(session);
    TraceReturned("qx38655_close", status);
  }
  return status;
}

std::int32_t CqzPlugNPlayBase::GetSystemList(NameList& list) { return GetSessionSystemList(analyzerSession_, list); }

std::int32_t CqzPlugNPlayBase::SettingList(std::int32_t session, NameList& list) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return ListQuery("qx38655_objectList_Q", calls_.objectList, list, session, "Settings");
}

std::int32_t CqzPlugNPlayBase::GetAnalyzerSettingList(NameList& list) { return SettingList(analyzerSession_, list); }
std::int32_t CqzPlugNPlayBase::GetGeneratorSettingList(NameList& list) { return SettingList(generatorSession_, list); }

std::int32_t CqzPlugNPlayBase::SettingName(std::int32_t session, std::string& name) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  answer_[0] = '\0';
  const std::int32_t status =
      Traced("qx38655_settingCurrentName_Q", calls_.settingCurrentName, session, kAnswerSize, AnswerBuffer());
  name = Answer();
  return status;
}

std::int32_t CqzPlugNPlayBase::GetAnalyzerSettingName(std::string& name) { return SettingName(analyzerSession_, name); }
std::int32_t CqzPlugNPlayBase::GetGeneratorSettingName(std::string& name) { return SettingName(generatorSession_, name); }
std::int32_t CqzPlugNPlayBase::GetDelayedSettingName(std::string& name) { return SettingName(delayedSession_, name); }

std::int32_t CqzPlugNPlayBase::LoadAnalyzerSetting(const std::string& name) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_settingLoad", calls_.settingLoad, analyzerSession_, name.c_str());
}

std::int32_t CqzPlugNPlayBase::LoadGeneratorSetting(const std::string& name) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_settingLoad", calls_.settingLoad, generatorSession_, name.c_str());
}

std::int32_t CqzPlugNPlayBase::SetPortTerminal(std::int16_t port, std::int16_t terminal, std::int32_t value) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return handler_.HandleStatus(
      calls_.measPortTerminalSet(analyzerSession_, measurement_, group_, port, terminal, value));
}

std::int32_t CqzPlugNPlayBase::IsPortListValid(bool& valid) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  const std::int32_t status = Traced("qx38655_measPortListValid_Q", calls_.measPortListValid, analyzerSession_,
                                     measurement_, group_, &answerWord_);
  valid = answerWord_ != 0;
  return status;
}

std::int32_t CqzPlugNPlayBase::RefreshPortList() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measPortListRefresh", calls_.measPortListRefresh, analyzerSession_, measurement_, group_);
}

std::int32_t CqzPlugNPlayBase::GetPortSpecies(std::int32_t port, std::string& species) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  answer_[0] = '\0';
  const std::int32_t status = Traced("qx38655_measPortSpecies_Q", calls_.measPortSpecies, analyzerSession_,
                                     measurement_, group_, port, kAnswerSize, AnswerBuffer());
  species = status >= 0 ? Answer() : std::string();
  return status;
}

std::int32_t CqzPlugNPlayBase::GetMeasCapability(const std::string& kind, std::string& capability) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  answer_[0] = '\0';
  const std::int32_t status = Traced("qx38655_measCapability_Q", calls_.measCapability, analyzerSession_,
                                     kind.c_str(), kAnswerSize, AnswerBuffer());
  capability = status >= 0 ? Answer() : std::string();
  return status;
}
