// settingrecall.cpp - loading a setting and starting a new one, with the fallback to untitled
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/centralsignals.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/settings/storerecallcodes.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsetting.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// A firmware transaction that is aborted when the scope is left before End.
class FirmwareTransactionScope {
public:
  FirmwareTransactionScope() = default;
  ~FirmwareTransactionScope() {
    if (!open_) return;
    ConditionList dropped;
    Handler::GetFirmwareInterface()->AbortTransaction(Handler::GetSessionId());
    Handler::GetFirmwareInterface()->GetConditionList(dropped, Handler::GetSessionId());
  }
  FirmwareTransactionScope(const FirmwareTransactionScope&) = delete;
  FirmwareTransactionScope& operator=(const FirmwareTransactionScope&) = delete;

  ExState Begin(ConditionList& conditions) {
    const ExState state = Handler::BeginTransaction(conditions);
    open_ = state < 2;
    return state;
  }
  ExState End(VcRcMode mode, ConditionList& conditions) {
    open_ = false;
    return Handler::EndTransaction(mode, conditions);
  }

private:
  bool open_ = false;
};

// The clock module signal whose "CONNECT" a load or a new cuts while it works; empty while
// the application has no clock-group model, and then nothing is cut.
Dstring ConnectSignal() { return CentralSignalName(kClockModuleSignal); }

// Reads "CONNECT" into saved and writes 0 in a transaction of its own; the worst state.
// A transaction begun here is never left open.
ExState Disconnect(DataParcel& saved, ConditionList& conditions) {
  const Dstring signal = ConnectSignal();
  if (signal.length() == 0) return 0;
  ExState result = Handler::GetProperty(prNameR23XX_CONNECT, signal, saved, conditions);
  FirmwareTransactionScope transaction;
  Raise(result, transaction.Begin(conditions));
  if (result >= 2) return result;
  DataParcel off = UnsignedParcel(0);
  Raise(result, Handler::SetProperty(prNameR23XX_CONNECT, signal, off, conditions));
  return Raise(result, transaction.End(VcRcKeepRecord, conditions));
}

// Gives "CONNECT" back the value that Disconnect read.
ExState Reconnect(DataParcel& saved, ConditionList& conditions) {
  const Dstring signal = ConnectSignal();
  if (signal.length() == 0) return 0;
  FirmwareTransactionScope transaction;
  ExState result = transaction.Begin(conditions);
  if (result >= 2) return result;
  Raise(result, Handler::SetProperty(prNameR23XX_CONNECT, signal, saved, conditions));
  return Raise(result, transaction.End(VcRcKeepRecord, conditions));
}

}  // namespace

ExState KessAdmStoRcl::ResetToUntitled(const Dstring& handle, ConditionList& conditions) {
  ExState result = BeginTransaction(conditions);
  if (result >= 2) return result;
  Raise(result, ResetSystemProperties(conditions));
  Raise(result, ResetHooks(handle, conditions));
  return Raise(result, EndTransaction(VcRcNewRecord, conditions));
}

ExState KessAdmStoRcl::DefaultSetups(const Dstring& handle, ConditionList& conditions) {
  if (application_ == nullptr) return 0;
  ExState result = application_->SetUpDefaultMuxPort(handle, conditions);
  if (result >= 2) return result;
  return Raise(result, application_->SetUpDefaultDemuxPort(handle, conditions));
}

// A recall that fails once the firmware recall has begun falls back to the reset state of a
// new setting; "CONNECT" gets its former value back in every case.
ExState KessAdmStoRcl::Recall(TransActionItem* item, ConditionList& conditions) {
  const Dstring handle = item->input[0].s();
  DataParcel saved;
  ExState result = Disconnect(saved, conditions);
  if (result >= 2) return result;
  unsigned short mask = 0;
  Raise(result, ParseRecallOption(item, mask, conditions));
  KESS_DBInterface* database = GetDbInterface();
  if (result >= 2 || database->GetObject(item->newName, item->setting, 2) == 0) {
    if (result < 2) Raise(result, Refuse(conditions, "KESS_STO_RCL_UNKNOWN_SETTING_NAME"));
    const ExState restored = Reconnect(saved, conditions);
    return restored >= 2 ? restored : result;
  }
  const bool delaysAlone = mask == kDelaysAlone;
  Raise(result, BeginTransaction(conditions));
  const ExState recalled = RecallProperties(mask, item->setting, conditions);
  Raise(result, recalled);
  if (!delaysAlone && recalled < 2) Raise(result, RecallHooks(handle, item->setting, conditions));
  Raise(result, EndTransaction(VcRcNewRecord, conditions));
  if (result >= 2) {
    item->newName = kUntitledSetting;
    ResetToUntitled(handle, conditions);
  }
  if (!delaysAlone) SetSettingName(item->newName);
  database->PassBack(item->setting);
  item->setting = nullptr;
  Raise(result, Reconnect(saved, conditions));
  if (application_ != nullptr) {
    if (result >= 2) DefaultSetups(handle, conditions);
    KessSchemeGeneral* scheme = GetSchemeHandler();
    const int mode = scheme != nullptr ? scheme->GetMuxMode() : 0;
    if (mode == 1) Raise(result, application_->SetMuxUseCase(1, conditions));
    if (mode == 2) Raise(result, application_->SetDemuxUseCase(1, conditions));
  }
  return result;
}

ExState KessAdmStoRcl::New(TransActionItem* item, ConditionList& conditions) {
  const Dstring handle = item->input[0].s();
  DataParcel saved;
  ExState result = Disconnect(saved, conditions);
  if (result >= 2) return result;
  if (Raise(result, ResetToUntitled(handle, conditions)) >= 2) return result;
  if (Raise(result, DefaultSetups(handle, conditions)) >= 2) return result;
  SetSettingName(kUntitledSetting);
  RemoveAllObjects(kUntitledSetting);
  return Raise(result, Reconnect(saved, conditions));
}
