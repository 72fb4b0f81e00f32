// firmwareinterfacetransactions.cpp - transactions, signals, system settings, store and recall
#include "basetypes/conditionreport.h"
#include "basetypes/dstring.h"
#include "core/firmwareinterface/sessiontable.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/signalpropertyaccess.h"
#include "hwengine/transactions/storerecall.h"
#include "hwengine/transactions/transactionengine.h"

namespace {

// Operations that the system does not offer: the owner check, then FWFW_NOT_IMPLEMENTED, 1.
ExState NotImplemented(System& system, unsigned short session, const char* operation,
                       ConditionList& conditions) {
  if (const ExState check = system.GetTransactions().OwnerCheck(session, conditions); check != 0)
    return check;
  return Report(conditions, 1, "FWFW_NOT_IMPLEMENTED", operation);
}

ExState NoSettingRecord(ConditionList& conditions) {
  return Report(conditions, 2, "FWFW_NO_SETTING_RECORD");
}

const Dstring kNoRule;
const FolderNaming kWithoutFolderRules{kNoRule, kNoRule, kNoRule};

}  // namespace

ExState FirmwareInterface::BeginTransaction(unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) {
    return system.GetTransactions().Begin(session);
  });
}

ExState FirmwareInterface::CheckTransaction(unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return system.GetTransactions().Check(session, s.Conditions());
  });
}

ExState FirmwareInterface::AbortTransaction(unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return system.GetTransactions().Abort(session, s.Conditions());
  });
}

ExState FirmwareInterface::EndTransaction(VcRcMode mode, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    TransactionEngine& transactions = system.GetTransactions();
    // Only the end of the owner's transaction ends a recall.
    const bool owner = transactions.GetOwner() == session;
    const ExState result = transactions.End(session, mode, s.Conditions());
    if (owner) transactions.SetRecallMark(0);
    return result;
  });
}

ExState FirmwareInterface::WhatIsYourName(Dstring&, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return NotImplemented(system, session, "System::WhatIsYourName", s.Conditions());
  });
}

ExState FirmwareInterface::ListProperties(DstringList&, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return NotImplemented(system, session, "System::ListProperties", s.Conditions());
  });
}

ExState FirmwareInterface::DefineSignal(const Dstring& signal, const Dstring& pinName,
                                        unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return SignalPropertyAccess(system).DefineSignal(signal, pinName, session, s.Conditions());
  });
}

ExState FirmwareInterface::UndefineSignal(const Dstring& signal, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return SignalPropertyAccess(system).UndefineSignal(signal, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListSignals(DstringList& names, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return SignalPropertyAccess(system).ListSignals(names, session, s.Conditions());
  });
}

ExState FirmwareInterface::SetErrorCheckFlag(int flag, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) -> ExState {
    const ExState check = system.GetTransactions().OwnerCheck(session, s.Conditions());
    if (check == 0) system.SetErrorCheckFlag(flag);
    return check;
  });
}

ExState FirmwareInterface::GetErrorCheckFlag(int& flag, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) -> ExState {
    const ExState check = system.GetTransactions().OutsideCheck(session, s.Conditions());
    if (check == 0) flag = system.GetErrorCheckFlag();
    return check;
  });
}

ExState FirmwareInterface::GetOverProgramming(int& flag, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) -> ExState {
    const ExState check = system.GetTransactions().OutsideCheck(session, s.Conditions());
    if (check == 0) flag = system.GetOverProgramming();
    return check;
  });
}

ExState FirmwareInterface::SetFrequencyCheck(int& flag, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) -> ExState {
    const ExState check = system.GetTransactions().OwnerCheck(session, s.Conditions());
    if (check == 0) system.SetFrequencyCheck(flag);
    return check;
  });
}

ExState FirmwareInterface::GetFrequencyCheck(int& flag, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) -> ExState {
    const ExState check = system.GetTransactions().OutsideCheck(session, s.Conditions());
    if (check == 0) flag = system.GetFrequencyCheck();
    return check;
  });
}

ExState FirmwareInterface::SetIoMode(FwIoMode mode, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    system.GetModuleIo()->SetIoMode(mode);
    return 0;
  });
}

ExState FirmwareInterface::GetIoMode(FwIoMode& mode, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    mode = system.GetModuleIo()->GetIoMode();
    return 0;
  });
}

ExState FirmwareInterface::SetTimeOutEnabled(unsigned long enabled, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    system.GetModuleIo()->SetTimeOutEnabled(enabled);
    return 0;
  });
}

ExState FirmwareInterface::GetTimeOutEnabled(unsigned long& enabled, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    enabled = system.GetModuleIo()->GetTimeOutEnabled();
    return 0;
  });
}

ExState FirmwareInterface::SetGoAgainLoopDelay(float seconds, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    system.GetTransactions().SetGoAgainDelay(seconds);
    return 0;
  });
}

ExState FirmwareInterface::GetGoAgainLoopDelay(float& seconds, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    seconds = system.GetTransactions().GetGoAgainDelay();
    return 0;
  });
}

ExState FirmwareInterface::McFunctions(McLikeOpcodes opcode, const DataParcel& in,
                                       DataParcel& out, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System&) {
    return table_->ServiceAccess().McFunctions(s.Pool().GetModuleIo(),
                                               &s.Pool().GetDescription(), opcode, in, out,
                                               s.Conditions());
  });
}

ExState FirmwareInterface::GetSystemInfo(SystQueries query, const DataParcel& in,
                                         DataParcel& out, unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return system.GetSystemInfo(query, in, out, s.Conditions());
  });
}

ExState FirmwareInterface::ResetSystem(unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return system.GetTransactions().Reset(session, false, s.Conditions());
  });
}

ExState FirmwareInterface::HardResetSystem(unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    return system.GetTransactions().Reset(session, true, s.Conditions());
  });
}

ExState FirmwareInterface::Store(unsigned short categories, STSetting* setting,
                                 unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    if (setting == nullptr) return NoSettingRecord(s.Conditions());
    return StoreSettings(system, categories, kWithoutFolderRules, *setting, session,
                         s.Conditions());
  });
}

ExState FirmwareInterface::Recall(unsigned short categories, STSetting* setting,
                                  unsigned short session) {
  return OnSystem(*table_, session, [&](Session& s, System& system) {
    if (setting == nullptr) return NoSettingRecord(s.Conditions());
    system.GetTransactions().SetRecallMark(1);
    return RecallSettings(system, categories, kWithoutFolderRules, *setting, session,
                          s.Conditions());
  });
}

ExState FirmwareInterface::GetPPNSecrets(DataParcel& out, DataParcel&, unsigned short session) {
  return OnSystem(*table_, session, [&](Session&, System& system) -> ExState {
    system.GetPPNSecrets(out);
    return 0;
  });
}
