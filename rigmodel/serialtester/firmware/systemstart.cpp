// systemstart.cpp - the serial tester's system allocation, hard reset and connector user names
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstringlist.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "sessions/instrument/freesystem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

struct LumiConnectorName {
  const char* firmwareName;
  const char* userName;
};

// A signal takes the user name of the first firmware name it contains.
constexpr LumiConnectorName kLumiConnectorNames[] = {
    {"GENERATOR1 Q", "PG Data Out"},
    {"GENERATOR1 ~Q", "PG Data Out Complement"},
    {"GENERATOR1 .CLKOUT", "PG Clock Out"},
    {"GENERATOR1 .~CLKOUT", "PG Clock Out Complement"},
    {"GENERATOR1 .AUXIN", "PG AUX In"},
    {"GENERATOR1 .ERRIN", "PG Error Add"},
    {"GENERATOR1 .TRIGGEROUT", "PG Trigger Out"},
    {"GENERATOR1 .DELAYIN", "PG Delay Control In"},
    {"GENERATOR1 .10MHZREF", "PG 10MHz Ref In"},
    {"ANALYZER1 IN", "ED Data In"},
    {"ANALYZER1 ~IN", "ED Data In Complement"},
    {"ANALYZER1 .AUXOUT", "ED AUX Out"},
    {"ANALYZER1 .ERROUT", "ED Error Out"},
    {"ANALYZER1 .TRIGGEROUT", "ED Trigger Out"},
    {"ANALYZER1 .CLOCKIN", "ED Clock In"},
};

}  // namespace

ExState LumiFirmwareAccess::AllocateSystem(KESS_DBInterface* database,
                                           ConditionList& conditions) {
  ExState state = ConnectSystem(database, conditions);
  if (state >= 2) return state;
  state = Worse(state, HardReset(conditions));
  if (state >= 2) CloseSession(conditions);
  return state;
}

ExState LumiFirmwareAccess::ConnectSystem(KESS_DBInterface* database,
                                          ConditionList& conditions) {
  ExState state = firmware_->OpenSession(session_, "");
  if (state >= 2) {
    Refuse(conditions, "KESS_FW_START_UP_ERROR_OPEN_SESSION_FAILED");
    return state;
  }
  state = Worse(state, firmware_->BeginAdminTransaction(session_));
  if (state < 2) {
    bool allocated = false;
    state = Worse(state, AllocateFreeSystem(*firmware_, session_, kSystemName, database, allocated,
                                            conditions));
    if (allocated) systemAllocated_ = 1;
  }
  state = Worse(state, firmware_->EndAdminTransaction(session_));
  if (state < 2) state = Worse(state, firmware_->ConnectSystem(kSystemName, session_));
  if (state != 0) firmware_->GetConditionList(conditions, session_);
  if (state >= 2) CloseSession(conditions);
  return state;
}

// A failed start gives the system back, so that it stays free for the next attempt.
void LumiFirmwareAccess::CloseSession(ConditionList& conditions) {
  if (systemAllocated_ != 0) {
    firmware_->BeginAdminTransaction(session_);
    firmware_->FreeSystem(kSystemName, session_);
    firmware_->EndAdminTransaction(session_);
    systemAllocated_ = 0;
  }
  if (firmware_->CloseSession(session_) > 2)
    Refuse(conditions, "KESS_FW_START_UP_ERROR_CLOSE_SESSION_FAILED");
}

ExState LumiFirmwareAccess::HardReset(ConditionList& conditions) {
  MutexHold hold(mutex_);
  DstringList signals;
  ExState state = BeginTransaction(conditions);
  if (state < 2) {
    state = Worse(state, Collect(firmware_->ListSignals(signals, session_), conditions));
    if (signals.length() > 0) {
      masterSignal_ = signals[0];
      state = Worse(state, SetPropertyItem(prNameR23XX_CONNECT, masterSignal_,
                                           DataItem(0ul), conditions));
    }
  }
  state = Worse(state, EndTransaction(conditions, 0));
  if (state >= 2) return state;
  ExState reset = BeginTransaction(conditions);
  if (reset < 2) reset = Worse(reset, Collect(firmware_->HardResetSystem(session_), conditions));
  state = Worse(state, Worse(reset, EndTransaction(conditions, 0)));
  if (state >= 2 || signals.length() == 0) return state;
  return Worse(state, SetPropertyItemCommitted(prNameR23XX_CONNECT, masterSignal_, DataItem(1ul),
                                               conditions, 0));
}

const char* LumiFirmwareAccess::UserNameOf(const Dstring& signal) {
  const std::string text(signal.c_str(), signal.length());
  for (const LumiConnectorName& name : kLumiConnectorNames)
    if (text.find(name.firmwareName) != std::string::npos) return name.userName;
  return nullptr;
}

ExState LumiFirmwareAccess::DefineConnectorNames(ConditionList& conditions) {
  DstringList signals;
  ExState state = ListSignals(signals, conditions);
  for (unsigned long i = 0; i < signals.length() && state < 2; ++i) {
    const char* userName = UserNameOf(signals[i]);
    if (userName == nullptr) continue;
    MutexHold hold(mutex_);
    ExState defined = BeginTransaction(conditions);
    if (defined < 2)
      defined = Worse(defined, Collect(firmware_->DefineSignal(userName, signals[i], session_),
                                       conditions));
    state = Worse(state, Worse(defined, EndTransaction(conditions, 0)));
  }
  return state;
}
