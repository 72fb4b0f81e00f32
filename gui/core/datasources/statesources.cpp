// statesources.cpp - the state sources' queries, decodings and the commands that change them
#include "panelcore/statesources.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"

int StateDs::NfyViewDataUpdated(VyrDs*, ConditionList& conditions) { return UpdateFromFW(conditions); }

int StateDs::Match(const Dstring& header) { return header == mHeader ? 1 : 0; }

int StateDs::Send(const char* tail, Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + tail, answer, conditions);
}

int StateDs::ReadState(int (*decode)(const Dstring&, int), int& value, ConditionList& conditions) {
  FWBlocker blocker(mGuardName, conditions);
  if (int result = blocker.Block()) return result;
  Dstring answer;
  const Dstring query = Dstring(mHeader) + "?";
  if (int result = Send(query.c_str(), answer, conditions)) return result;
  const int decoded = decode(answer, value);
  if (decoded == value) return 0;
  value = decoded;
  return VyrDs::Update(conditions, 1);
}

namespace {

int OnOff(const Dstring& answer, int) { return answer == "ON" ? 1 : 0; }

int SystemState(const Dstring& answer, int previous) {
  static const char* const names[] = {"PROG", "RUNN", "HALT", "FIN", "SAB", "SYNC"};
  for (int i = 0; i < 6; ++i)
    if (answer == names[i]) return i;
  return previous;
}

int PllState(const Dstring& answer, int) {
  if (answer == "LOCK") return PLLLocked;
  if (answer == "UNKN") return PLLUnknown;
  if (answer == "UCDR") return PLLUcdr;
  if (answer == "UDAT") return PLLUdat;
  return PLLOther;
}

// Sends a command under a block named after the operation, then re-reads the state.
int SendAndReread(StateDs& source, const char* guard, const Dstring& command, ConditionList& conditions) {
  FWBlocker blocker(guard, conditions);
  if (int result = blocker.Block()) return result;
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  return source.UpdateFromFW(conditions);
}

}  // namespace

int ConnectDs::UpdateFromFW(ConditionList& conditions) { return ReadState(OnOff, mConnected, conditions); }

int ConnectDs::Connect(ConditionList& conditions) {
  return SendAndReread(*this, "ConnectDs::Connect", FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONN ON", conditions);
}

int ConnectDs::Disconnect(ConditionList& conditions) {
  return SendAndReread(*this, "ConnectDs::Disconnect", FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONN OFF", conditions);
}

int RunStopDs::UpdateFromFW(ConditionList& conditions) { return ReadState(OnOff, mRunning, conditions); }

int RunStopDs::Run(ConditionList& conditions) {
  return SendAndReread(*this, "RunStopDs::Run", FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:INIT:CONT ON", conditions);
}

int RunStopDs::Stop(ConditionList& conditions) {
  return SendAndReread(*this, "RunStopDs::Stop", FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:INIT:CONT OFF", conditions);
}

SystemStateDs::SystemStateDs(RunStopDs* runStop)
    : StateDs(":SGEN:GLOB:SYST:STAT", "SystemStateDs::UpdateFromFW"), mRunStop(runStop) {
  ConditionList own;
  mRunStop->RegisterView(this, own);
}

SystemStateDs::~SystemStateDs() {
  ConditionList own;
  mRunStop->UnregisterView(this, own);
}

int SystemStateDs::UpdateFromFW(ConditionList& conditions) { return ReadState(SystemState, mState, conditions); }

int PLLStateDs::UpdateFromFW(ConditionList& conditions) { return ReadState(PllState, mState, conditions); }

int DataPortOneLockDs::ScanModule(unsigned group, unsigned module, bool& found, ConditionList& conditions) {
  Dstring command;
  command.sprintf(":%s:CGR%u:MOD%u:TYPE?", FrontdeskInst::GetAppHandle().c_str(), group, module);
  Dstring type;
  if (int result = FrontdeskInst::Call(command, type, conditions)) return result;
  if (type != "\"R2313A\"" && type != "\"R2313B\"" && type != "\"R2317A\"" && type != "\"R2317B\"") return 0;
  found = true;
  mFoundCmdPath.sprintf(":CGR%u:MOD%u:UCAS", group, module);
  command.sprintf(":%s:CGR%u:MOD%u:UCAS?", FrontdeskInst::GetAppHandle().c_str(), group, module);
  Dstring coupling;
  if (int result = FrontdeskInst::Call(command, coupling, conditions)) return result;
  int value = mState;
  if (coupling == "FREE") value = DataPortFree;
  if (coupling == "MUX" || coupling == "DMUX") value = DataPortLocked;
  if (value == mState) return 0;
  mState = value;
  return VyrDs::Update(conditions, 1);
}

int DataPortOneLockDs::UpdateFromFW(ConditionList& conditions) {
  FWBlocker blocker("DataPortOneLockDs::UpdateFromFW", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring answer;
  int result = FrontdeskInst::Call(":SR:" + handle + ":CGR@:MOD1:CONN1:PULS:DEL", answer, conditions);
  if (result != 0) return result;
  const unsigned long groups = std::strtoul(answer.c_str(), nullptr, 10);
  bool found = false;
  for (unsigned group = 1; group <= groups; ++group) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%u:MOD@:CONN1:PULS:DEL", handle.c_str(), group);
    result = FrontdeskInst::Call(command, answer, conditions);
    if (result != 0) continue;
    const unsigned long modules = std::strtoul(answer.c_str(), nullptr, 10);
    for (unsigned module = 1; module <= modules; ++module) result = ScanModule(group, module, found, conditions);
  }
  if (!found && mState != DataPortFree) {
    mState = DataPortFree;
    result = VyrDs::Update(conditions, 1);
  }
  return result;
}
