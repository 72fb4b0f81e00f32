// startupconfig.cpp - the connection and the application handle of a start-up parameter set
#include "mainwin/startupconfig.h"

#include <cctype>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/apphandles.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/scpiquote.h"
#include "panelcore/startupchoice.h"
#include "parser/parserexpression.h"
#include "riglink/vyrinstrument.h"

namespace {

bool IsGuisConnection(riglink::VyrInstrument* instrument) {
  return instrument != nullptr && instrument == FrontdeskInst::mInstrument;
}

}  // namespace

unsigned StartUpConfig::IsConnected() const {
  return mInstrument != nullptr && mInstrument->IsConnectedToServer() != 0 ? 1 : 0;
}

unsigned StartUpConfig::IsComplete() const {
  if (IsConnected() == 0 || mHandle.length() == 0 || mSettingOption == panelcore::kSettingNone) return 0;
  return mSettingOption == panelcore::kSettingOpen && mSetting == "UNTITLED" ? 0 : 1;
}

void StartUpConfig::SetSetting(const Dstring& name) {
  Dstring upper = name;
  for (unsigned long i = 0; i < upper.length(); ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
  mSetting = upper;
}

int StartUpConfig::PingServer(const Dstring& host, unsigned short port, unsigned long timeoutMs) {
  riglink::VyrInstrument probe;
  return probe.PingServerHostAtPort(host, port, timeoutMs);
}

int StartUpConfig::Call(const Dstring& command, Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(mInstrument, command, answer, conditions);
}

int StartUpConfig::Connect(const Dstring& host, const Dstring& port, ConditionList& conditions) {
  riglink::VyrInstrument* own = FrontdeskInst::mInstrument;
  if (own != nullptr && host == own->GetHost() && port == own->GetPort()) {
    mInstrument = own;
    return 0;
  }
  auto* instrument = new riglink::VyrInstrument;
  int result = instrument->ConnectToServer(host + ":" + port);
  if (result != 0) {
    FrontdeskInst::GetErrors(instrument, Dstring(""), result, conditions);
    delete instrument;
    mInstrument = nullptr;
    return result;
  }
  mInstrument = instrument;
  return 0;
}

int StartUpConfig::Disconnect(ConditionList&) {
  riglink::VyrInstrument* instrument = mInstrument;
  mInstrument = nullptr;
  if (instrument == nullptr || IsGuisConnection(instrument)) return 0;
  const int result = instrument->DisconnectServer();
  delete instrument;
  return result;
}

int StartUpConfig::ReadSettingName(ConditionList& conditions) {
  Dstring answer;
  if (int result = Call(":" + mHandle + ":MMEM:SETT:NAME?", answer, conditions)) return result;
  return panelcore::FirstAnswerText(answer, mSetting, conditions);
}

int StartUpConfig::OpenSystem(const Dstring& system, ConditionList& conditions, unsigned forceNew) {
  // The GUI's own handle serves when it is on the same system.
  if (forceNew == 0 && IsGuisConnection(mInstrument) && FrontdeskInst::GetAppHandle().length() != 0) {
    Dstring current;
    if (int result = panelcore::GetCurrentResource(current, conditions)) return result;
    if (current == system) {
      mHandle = FrontdeskInst::GetAppHandle();
      return ReadSettingName(conditions);
    }
  }
  Dstring answer;
  const Dstring command = ":VYR:INST:HAND:CRE? _" + system + ",\"KESS\"," + ScpiQuoted(system);
  if (int result = Call(command, answer, conditions)) {
    mHandle = "";
    return result;
  }
  mHandle = answer;
  return ReadSettingName(conditions);
}

int StartUpConfig::CloseSystem(ConditionList& conditions, unsigned force) {
  int result = 0;
  const bool guisOwn = IsGuisConnection(mInstrument) && mHandle == FrontdeskInst::GetAppHandle();
  if (mHandle.length() != 0 && (force != 0 || !guisOwn)) {
    Dstring answer;
    result = Call(":VYR:INST:HAND:DEST " + mHandle, answer, conditions);
  }
  mHandle = "";
  mSetting = "UNTITLED";
  mSettingOption = panelcore::kSettingNone;
  return result;
}

int StartUpConfig::Release(ConditionList& conditions) {
  int result = 0;
  if (mHandle.length() != 0) result = CloseSystem(conditions, 0);
  if (IsConnected() != 0)
    if (int closed = Disconnect(conditions)) return closed;
  return result;
}

void StartUpConfig::Forget() {
  mInstrument = nullptr;
  mHandle = "";
}

int StartUpConfig::GetCurrentResource(Dstring& resource, ConditionList& conditions) {
  Dstring answer;
  if (int result = Call(":" + mHandle + ":SYST?", answer, conditions)) return result;
  return panelcore::FirstAnswerText(answer, resource, conditions);
}

int StartUpConfig::ListSettings(DataParcel& names, ConditionList& conditions) {
  Dstring answer;
  if (int result = Call(":" + mHandle + ":MMEM:LIST? \"Settings\"", answer, conditions)) return result;
  ParserExpression reader(answer, conditions);
  return reader.Parse(names);
}
