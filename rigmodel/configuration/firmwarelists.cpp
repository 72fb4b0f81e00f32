// firmwarelists.cpp - the configuration's firmware lists, signal definitions and SCPI texts
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Calls the firmware's member with the arguments and the context's session between begin
// and end of a transaction of its own (an administrative one when admin is set); a begin of 2
// or more is returned at once. The session's conditions move to the caller's list when the
// worst state is not 0.
template <class... Params, class... Args>
ExState InOwnTransaction(bool admin, ConditionList& conditions,
                         ExState (FirmwareInterface::*member)(Params...), Args&&... args) {
  KessCommandContext& context = *KessAdmTransActionHdlg::Current();
  FirmwareInterface& firmware = *context.firmware;
  ExState worst = admin ? firmware.BeginAdminTransaction(context.session)
                        : firmware.BeginTransaction(context.session);
  if (worst < 2) {
    Raise(worst, (firmware.*member)(args..., context.session));
    Raise(worst, admin ? firmware.EndAdminTransaction(context.session)
                       : firmware.EndTransaction(VcRcNewRecord, context.session));
  }
  if (worst != 0) firmware.GetConditionList(conditions, context.session);
  return worst;
}

const Dstring& SystemName() { return KessAdmTransActionHdlg::GetSystemName(); }

}  // namespace

ExState KessConfiguration::ListModuleNames(DstringList& names, ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListSystemModNames, names,
                          SystemName());
}

ExState KessConfiguration::ListModuleInfo(const Dstring& module, DstringList& info,
                                          ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListSystemModNameInfo, info,
                          SystemName(), module);
}

ExState KessConfiguration::ListModulePins(const Dstring& module, DstringList& pins,
                                          ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListModulePinNames, pins,
                          SystemName(), module);
}

ExState KessConfiguration::ListModuleResources(const Dstring& module, DstringList& names,
                                               ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListModuleResources, names,
                          SystemName(), module);
}

ExState KessConfiguration::ListModuleResourceInfo(const Dstring& module, const Dstring& resource,
                                                  DstringList& info, ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListModuleResourceInfo, info,
                          SystemName(), module, resource);
}

ExState KessConfiguration::ListModuleIdentity(const Dstring& module, DstringList& info,
                                              ConditionList& conditions) {
  return InOwnTransaction(true, conditions, &FirmwareInterface::ListModIDStringInfo, info,
                          SystemName(), module);
}

ExState KessConfiguration::ListSignalProperties(const Dstring& signal, DstringList& names,
                                                ConditionList& conditions) {
  return InOwnTransaction(false, conditions, &FirmwareInterface::ListPropertiesOfSignal, names,
                          signal);
}

ExState KessConfiguration::AppendScpiString(const Dstring& property, const Dstring& signal,
                                            const Dstring& text, ConditionList& conditions) {
  return InOwnTransaction(false, conditions, &FirmwareInterface::AppSCPIstring, property, signal,
                          text);
}

ExState KessConfiguration::DefineSignal(const Dstring& signal, const Dstring& pinText,
                                        ConditionList& conditions) {
  return InOwnTransaction(false, conditions, &FirmwareInterface::DefineSignal, signal, pinText);
}
