// diagrequests.cpp - the diagnosis handler's start-up registration and VC, RC and SR answers
#include <algorithm>
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "diagaccess.h"
#include "diagtables.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/diag.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr ExState kOtherSessionsTransaction = 3;

// Registers the command text of op and sub code under the node with the property of the pin,
// when the pin has the property.
ExState RegisterDiagText(const char* property, const Dstring& pin, int opCode, int subCode,
                         const DataParcel& node, ConditionList& conditions) {
  int exists = 0;
  ExState state = KessAdmTransActionHdlg::ExistProperty(property, pin, exists, conditions);
  if (state >= 2 || exists == 0) return state;
  Dstring text;
  Raise(state, KessAdmTransActionHdlg::ConstructCommand(KessAdmTransActionHdlg::GetParser(),
                                                        opCode, subCode, node, text,
                                                        conditions));
  if (state >= 2) return state;
  return Raise(state, KessAdmTransActionHdlg::SetSCPIstring(property, pin, text, conditions));
}

Dstring Decimal(unsigned long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lu", value);
  return Dstring(text);
}

bool IsText(const DataParcel& parcel, unsigned long index) {
  return index < parcel.length() && parcel[index].ValueType() == DIstringT;
}

}  // namespace

ExState Diag::StartUp(const Dstring& handle, ConditionList& conditions) {
  return RegisterScpiStrings(handle, conditions);
}

ExState Diag::RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) {
  const ExState begin = BeginTransaction(conditions);
  if (begin >= 2 && begin != kOtherSessionsTransaction) return begin;
  KessConfiguration* configuration = GetConfiguration();
  ExState state = 0;
  for (unsigned g = 0; g < configuration->GetEntryCount() && state < 2; ++g) {
    for (unsigned m = 0; m < configuration->GetEntryData(g) && state < 2; ++m) {
      DataParcel node;
      node.append(DataItem(handle));
      node.append(DataItem(static_cast<unsigned long>(g + 1)));
      node.append(DataItem(static_cast<unsigned long>(m + 1)));
      const Dstring modulePin = ConnectorName(g + 1, m + 1, 1);
      for (int j = 0; j < kDiagModuleRowCount && state < 2; ++j)
        if (kDiagModuleProperties[j] != nullptr)
          Raise(state, RegisterDiagText(kDiagModuleProperties[j], modulePin, 21, j, node,
                                        conditions));
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m) && state < 2; ++c) {
        DataParcel connectorNode = node;
        connectorNode.append(DataItem(static_cast<unsigned long>(c + 1)));
        const Dstring pin = ConnectorName(g + 1, m + 1, c + 1);
        for (int e = 0; e < kDiagConnectorRowCount && state < 2; ++e) {
          const DiagConnectorEntry& entry = kDiagConnectorEntries[e];
          if (entry.property == nullptr) continue;
          DataParcel entryNode = connectorNode;
          if (entry.delay != 0) entryNode.append(DataItem(entry.delay));
          Raise(state, RegisterDiagText(entry.property, pin, 22, entry.delay == 2 ? e - 1 : e,
                                        entryNode, conditions));
        }
      }
    }
  }
  if (begin != kOtherSessionsTransaction)
    Raise(state, EndTransaction(VcRcKeepRecord, conditions));
  return state;
}

ExState Diag::AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                            Dstring& text, ConditionList& conditions) {
  if (mode == RequestMode::SuffixRange) {
    if (opCode != 21 && opCode != 22) return 0;
    return CheckSuffixRange(suffixes, text, conditions);
  }
  if ((opCode == 18 && subCode == 0) || (opCode == 22 && subCode == 2))
    return ConstructCommand(GetParser(), opCode, subCode, suffixes, text, conditions);
  const bool firmwareList = (opCode == 21 && subCode >= 0 && subCode <= 3) ||
                            (opCode == 22 && subCode >= 0 && subCode <= 13 && subCode != 2);
  if (!firmwareList) {
    text = "";
    return 0;
  }
  return mode == RequestMode::ValueChange ? QuerySCPIstringsVC(text, conditions)
                                          : QuerySCPIstringsRC(text, conditions);
}

ExState Diag::CheckSuffixRange(const DataParcel& node, Dstring& text,
                               ConditionList& conditions) const {
  KessConfiguration* configuration = GetConfiguration();
  if (IsText(node, 1)) {
    text = Decimal(configuration->GetEntryCount());
    return 0;
  }
  const unsigned long group = DiagNumber(node, 1);
  if (group < 1 || group > configuration->GetEntryCount())
    return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  const unsigned g = static_cast<unsigned>(group - 1);
  if (IsText(node, 2)) {
    text = Decimal(configuration->GetEntryData(g));
    return 0;
  }
  const unsigned long module = DiagNumber(node, 2);
  if (configuration->CheckModuleSuffix(module, group, conditions) >= 2) return 2;
  if (IsText(node, 3)) {
    text = Decimal(configuration->GetConnectorCount(g, static_cast<unsigned>(module - 1)));
    return 0;
  }
  if (configuration->CheckPinSuffix(DiagNumber(node, 3), module, group, conditions) >= 2)
    return 2;
  if (IsText(node, 4)) {
    text = "2";
    return 0;
  }
  const unsigned long delay = DiagNumber(node, 4);
  if (node.length() > 4 && delay != 1 && delay != 2)
    return Refuse(conditions, "KESS_INVALID_DELAY_SUFFIX", static_cast<double>(delay));
  return 0;
}
