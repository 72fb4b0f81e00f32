// contextfirmwarecalls.cpp - firmware calls in the session of the current command context
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/sessioncalls.h"

ExState KessAdmTransActionHdlg::BeginTransaction(ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::BeginTransaction);
}

ExState KessAdmTransActionHdlg::EndTransaction(VcRcMode mode, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::EndTransaction, mode);
}

ExState KessAdmTransActionHdlg::SetProperty(const Dstring& property, const Dstring& signal,
                                            DataParcel& value, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::SetProperty, property, signal, value);
}

ExState KessAdmTransActionHdlg::OverWriteProperty(const Dstring& property, const Dstring& signal,
                                                  DataParcel& value, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::OverWriteProperty, property, signal,
                       value);
}

ExState KessAdmTransActionHdlg::GetProperty(const Dstring& property, const Dstring& signal,
                                            DataParcel& value, ConditionList& conditions,
                                            int fromModule) {
  return CallInSession(conditions, &FirmwareInterface::GetProperty, property, signal, value,
                       fromModule);
}

ExState KessAdmTransActionHdlg::GetNewValueOfProperty(const Dstring& property,
                                                      const Dstring& signal, DataParcel& value,
                                                      ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::GetNewValueOfProperty, property, signal,
                       value);
}

ExState KessAdmTransActionHdlg::ExistProperty(const Dstring& property, const Dstring& signal,
                                              int& exists, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::ExistProperty, property, signal, exists);
}

ExState KessAdmTransActionHdlg::SetAttribute(const Dstring& property, const Dstring& signal,
                                             Dstring& text, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::SetAttribute, property, signal, text);
}

ExState KessAdmTransActionHdlg::GetAttribute(const Dstring& property, const Dstring& signal,
                                             Dstring& text, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::GetAttribute, property, signal, text);
}

ExState KessAdmTransActionHdlg::SetSCPIstring(const Dstring& property, const Dstring& signal,
                                              Dstring& text, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::SetSCPIstring, property, signal, text);
}

ExState KessAdmTransActionHdlg::GetSCPIstringsVC(Dstring& text, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::GetSCPIstringsVC, text);
}

ExState KessAdmTransActionHdlg::GetSCPIstringsRC(Dstring& text, ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::GetSCPIstringsRC, text);
}

ExState KessAdmTransActionHdlg::StoreProperties(unsigned short mask, STSetting* setting,
                                                ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::Store, mask, setting);
}

ExState KessAdmTransActionHdlg::RecallProperties(unsigned short mask, STSetting* setting,
                                                 ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::Recall, mask, setting);
}

ExState KessAdmTransActionHdlg::ResetSystemProperties(ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::ResetSystem);
}

ExState KessAdmTransActionHdlg::GetPropertyLimit(const Dstring& property, const Dstring& signal,
                                                 int kind, DataParcel& value,
                                                 ConditionList& conditions) {
  return InSession(conditions, [&](FirmwareInterface& fw, unsigned short session) {
    switch (kind) {
      case 0: return fw.GetHLimOfProperty(property, signal, value, session);
      case 1: return fw.GetLLimOfProperty(property, signal, value, session);
      case 2: return fw.GetHMaxOfProperty(property, signal, value, session);
      default: return fw.GetLMaxOfProperty(property, signal, value, session);
    }
  });
}

ExState KessAdmTransActionHdlg::GetSystemInfo(int query, DataParcel& output,
                                              ConditionList& conditions) {
  DataParcel input;
  return KessConfiguration::GetSystemInfo(query, input, output, conditions);
}

ExState KessConfiguration::GetSystemInfo(int query, DataParcel& input, DataParcel& output,
                                         ConditionList& conditions) {
  return CallInSession(conditions, &FirmwareInterface::GetSystemInfo,
                       static_cast<SystQueries>(query), input, output);
}
