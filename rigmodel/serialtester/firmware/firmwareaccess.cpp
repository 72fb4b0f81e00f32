// firmwareaccess.cpp - the serial tester's transactions, property access and session settings
#include "rigmodel/lumifirmwareaccess.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "basetypes/mutexhold.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

// The storage categories a setting of the serial tester holds.
constexpr unsigned short kLumiSettingCategories = 0x7F0;

DataParcel ParcelOfItem(const DataItem& item) {
  DataParcel parcel;
  parcel.append(item);
  return parcel;
}

}  // namespace

LumiFirmwareAccess::LumiFirmwareAccess(FirmwareInterface* firmware, LumiHappeningSink* happenings)
    : happenings_(happenings), firmware_(firmware), masterSignal_("NoMasterFound") {}

ExState LumiFirmwareAccess::Collect(ExState state, ConditionList& conditions) {
  if (state != 0) firmware_->GetConditionList(conditions, session_);
  return state;
}

ExState LumiFirmwareAccess::BeginTransaction(ConditionList& conditions) {
  mutex_.Get();
  return Collect(firmware_->BeginTransaction(session_), conditions);
}

ExState LumiFirmwareAccess::CheckTransaction(ConditionList& conditions) {
  return Collect(firmware_->CheckTransaction(session_), conditions);
}

ExState LumiFirmwareAccess::AbortTransaction(ConditionList& conditions) {
  const ExState state = Collect(firmware_->AbortTransaction(session_), conditions);
  mutex_.Release();
  return state;
}

ExState LumiFirmwareAccess::EndTransaction(ConditionList& conditions, int mode) {
  const ExState state =
      Collect(firmware_->EndTransaction(static_cast<VcRcMode>(mode), session_), conditions);
  mutex_.Release();
  return state;
}

ExState LumiFirmwareAccess::GetProperty(const Dstring& name, const Dstring& signal,
                                        DataParcel& value, ConditionList& conditions, int mode) {
  MutexHold hold(mutex_);
  if (mode == 0)
    return Collect(firmware_->GetProperty(name, signal, value, 0, session_), conditions);
  if (mode == 1)
    return Collect(firmware_->GetNewValueOfProperty(name, signal, value, session_), conditions);
  return 0;
}

ExState LumiFirmwareAccess::GetPropertyItem(const Dstring& name, const Dstring& signal,
                                            DataItem& item, ConditionList& conditions, int mode) {
  DataParcel scratch;
  const ExState state = GetProperty(name, signal, scratch, conditions, mode);
  if (state < 2 && scratch.length() > 0) {
    item = scratch[0];
    item.ClearTag();
  }
  return state;
}

ExState LumiFirmwareAccess::GetPropertyUInt(const Dstring& name, const Dstring& signal,
                                            unsigned long& value, ConditionList& conditions,
                                            int mode) {
  DataItem item;
  const ExState state = GetPropertyItem(name, signal, item, conditions, mode);
  if (state < 2) value = static_cast<unsigned long>(LumiItemNumber(item));
  return state;
}

ExState LumiFirmwareAccess::GetPropertyFloat(const Dstring& name, const Dstring& signal,
                                             float& value, ConditionList& conditions, int mode) {
  DataItem item;
  const ExState state = GetPropertyItem(name, signal, item, conditions, mode);
  if (state < 2) value = static_cast<float>(LumiItemNumber(item));
  return state;
}

ExState LumiFirmwareAccess::GetPropertyDouble(const Dstring& name, const Dstring& signal,
                                              double& value, ConditionList& conditions,
                                              int mode) {
  DataItem item;
  const ExState state = GetPropertyItem(name, signal, item, conditions, mode);
  if (state < 2) value = LumiItemNumber(item);
  return state;
}

ExState LumiFirmwareAccess::GetPropertyString(const Dstring& name, const Dstring& signal,
                                              Dstring& value, ConditionList& conditions,
                                              int mode) {
  DataItem item;
  const ExState state = GetPropertyItem(name, signal, item, conditions, mode);
  if (state < 2) item.GetValue(value);
  return state;
}

ExState LumiFirmwareAccess::SetProperty(const Dstring& name, const Dstring& signal,
                                        const DataParcel& value, ConditionList& conditions) {
  return Collect(firmware_->SetProperty(name, signal, value, session_), conditions);
}

ExState LumiFirmwareAccess::SetPropertyItem(const Dstring& name, const Dstring& signal,
                                            const DataItem& item, ConditionList& conditions) {
  return SetProperty(name, signal, ParcelOfItem(item), conditions);
}

ExState LumiFirmwareAccess::CommitOne(const Dstring& name, const Dstring& signal,
                                      const DataParcel& value, ConditionList& conditions,
                                      int mode) {
  MutexHold hold(mutex_);
  const ExState begun = BeginTransaction(conditions);
  if (begun >= 2) return Worse(begun, EndTransaction(conditions, mode));
  const ExState set = SetProperty(name, signal, value, conditions);
  return Worse(Worse(begun, set), EndTransaction(conditions, mode));
}

ExState LumiFirmwareAccess::SetPropertyCommitted(const Dstring& name, const Dstring& signal,
                                                 const DataParcel& value,
                                                 ConditionList& conditions, int mode) {
  return CommitOne(name, signal, value, conditions, mode);
}

ExState LumiFirmwareAccess::SetPropertyItemCommitted(const Dstring& name, const Dstring& signal,
                                                     const DataItem& item,
                                                     ConditionList& conditions, int mode) {
  return CommitOne(name, signal, ParcelOfItem(item), conditions, mode);
}

ExState LumiFirmwareAccess::SetPropertyBypass(const Dstring& name, const Dstring& signal,
                                              const DataParcel& value,
                                              ConditionList& conditions) {
  MutexHold hold(mutex_);
  const ExState state =
      Collect(firmware_->SetProperty_BypassTransaction(name, signal, value, session_), conditions);
  return state < 0 ? 0 : state;
}

ExState LumiFirmwareAccess::SetPropertyItemBypass(const Dstring& name, const Dstring& signal,
                                                  const DataItem& item,
                                                  ConditionList& conditions) {
  return SetPropertyBypass(name, signal, ParcelOfItem(item), conditions);
}

ExState LumiFirmwareAccess::SetIoMode(FwIoMode mode, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->SetIoMode(mode, session_), conditions);
}

ExState LumiFirmwareAccess::GetIoMode(FwIoMode& mode, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->GetIoMode(mode, session_), conditions);
}

ExState LumiFirmwareAccess::SetTimeOutEnabled(unsigned long enabled, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->SetTimeOutEnabled(enabled, session_), conditions);
}

ExState LumiFirmwareAccess::GetTimeOutEnabled(unsigned long& enabled, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->GetTimeOutEnabled(enabled, session_), conditions);
}

ExState LumiFirmwareAccess::SetGoAgainLoopDelay(float seconds, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->SetGoAgainLoopDelay(seconds, session_), conditions);
}

ExState LumiFirmwareAccess::GetGoAgainLoopDelay(float& seconds, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->GetGoAgainLoopDelay(seconds, session_), conditions);
}

ExState LumiFirmwareAccess::SetErrorCheckFlag(int flag, ConditionList& conditions) {
  return Collect(firmware_->SetErrorCheckFlag(flag, session_), conditions);
}

ExState LumiFirmwareAccess::GetErrorCheckFlag(int& flag, ConditionList& conditions) {
  return Collect(firmware_->GetErrorCheckFlag(flag, session_), conditions);
}

ExState LumiFirmwareAccess::ListSignals(DstringList& names, ConditionList& conditions) {
  ExState state = Collect(firmware_->BeginTransaction(session_), conditions);
  if (state >= 2) return state;
  state = Worse(state, Collect(firmware_->ListSignals(names, session_), conditions));
  return Worse(state, Collect(firmware_->EndTransaction(VcRcNewRecord, session_), conditions));
}

namespace {

// Runs list inside an administration transaction of the session; the worst state.
template <typename List>
ExState InLumiAdminTransaction(FirmwareInterface* firmware, unsigned short session, List list) {
  ExState state = firmware->BeginAdminTransaction(session);
  if (state >= 2) return state;
  state = Worse(state, list());
  return Worse(state, firmware->EndAdminTransaction(session));
}

}  // namespace

ExState LumiFirmwareAccess::ListModules(DstringList& names, ConditionList& conditions) {
  return Collect(InLumiAdminTransaction(firmware_, session_,
                                    [&] {
                                      return firmware_->ListSystemModNames(names, kSystemName,
                                                                           session_);
                                    }),
                 conditions);
}

ExState LumiFirmwareAccess::ListModuleInfo(const Dstring& module, DstringList& info,
                                           ConditionList& conditions) {
  return Collect(InLumiAdminTransaction(firmware_, session_,
                                    [&] {
                                      return firmware_->ListSystemModNameInfo(
                                          info, kSystemName, module, session_);
                                    }),
                 conditions);
}

ExState LumiFirmwareAccess::ListModulePins(const Dstring& module, DstringList& names,
                                           ConditionList& conditions) {
  return Collect(InLumiAdminTransaction(firmware_, session_,
                                    [&] {
                                      return firmware_->ListModulePinNames(names, kSystemName,
                                                                           module, session_);
                                    }),
                 conditions);
}

ExState LumiFirmwareAccess::McFunctions(McLikeOpcodes opcode, const DataParcel& in,
                                        ConditionList& conditions) {
  DataParcel discarded;
  return McFunctions(opcode, in, discarded, conditions);
}

ExState LumiFirmwareAccess::McFunctions(McLikeOpcodes opcode, const DataParcel& in,
                                        DataParcel& out, ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->McFunctions(opcode, in, out, session_), conditions);
}

ExState LumiFirmwareAccess::GetPPNSecrets(DataParcel& out, DataParcel& second,
                                          ConditionList& conditions) {
  MutexHold hold(mutex_);
  return Collect(firmware_->GetPPNSecrets(out, second, session_), conditions);
}

// The transaction is ended even when its begin failed, as the firmware expects.
ExState LumiFirmwareAccess::StoreOrRecall(bool store, STSetting* setting,
                                          ConditionList& conditions) {
  MutexHold hold(mutex_);
  ExState state = BeginTransaction(conditions);
  if (state < 2) {
    const ExState done = store ? firmware_->Store(kLumiSettingCategories, setting, session_)
                               : firmware_->Recall(kLumiSettingCategories, setting, session_);
    state = Worse(state, Collect(done, conditions));
  }
  return Worse(state, EndTransaction(conditions, 0));
}

ExState LumiFirmwareAccess::StoreSetting(STSetting* setting, ConditionList& conditions) {
  return StoreOrRecall(true, setting, conditions);
}

ExState LumiFirmwareAccess::RecallSetting(STSetting* setting, ConditionList& conditions) {
  return StoreOrRecall(false, setting, conditions);
}

ExState LumiFirmwareAccess::ResetSystem(ConditionList& conditions) {
  MutexHold hold(mutex_);
  ExState state = BeginTransaction(conditions);
  if (state < 2) state = Worse(state, Collect(firmware_->ResetSystem(session_), conditions));
  return Worse(state, EndTransaction(conditions, 0));
}
