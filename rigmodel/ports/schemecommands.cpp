// schemecommands.cpp - the port scheme's set commands: routing, port append and delete
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "kessport.h"
#include "portcodes.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/opcodegroups.h"
#include "schemecodes.h"

namespace {

// The values of a port append: type, terminal count, name, species.
struct PortAppendValues {
  Dstring type;
  unsigned long terminals = 0;
  Dstring name;
  unsigned long species = 0;
};

PortAppendValues ReadPortAppend(const DataParcel& values) {
  PortAppendValues read;
  if (values.length() > 0) values[0].GetValue(read.type);
  if (values.length() == 2) {
    if (values[1].ValueType() == DIstringT)
      read.name = values[1].s();
    else
      read.terminals = SuffixAt(values, 1);
  } else if (values.length() >= 3) {
    read.terminals = SuffixAt(values, 1);
    values[2].GetValue(read.name);
    read.species = SuffixAt(values, 3);
  }
  return read;
}

bool IsRecorderSub(int subCode) {
  return subCode >= kSchemeRecorderFirst && subCode <= kSchemeRecorderLast;
}

}  // namespace

void AllowedPortTypes(int portClass, DstringList& types) {
  const KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  const bool analyzers = configuration != nullptr && configuration->HasAnalyzer() != 0;
  const bool generators = configuration != nullptr && configuration->HasGenerator() != 0;
  if (portClass == 2 || portClass == 4 || generators) types.append(Dstring(kInputPort));
  if ((portClass == 1 || portClass == 3) && (analyzers || !generators))
    types.append(Dstring(kOutputPort));
}

ExState KessSchemeGeneral::SetCommand(int opCode, int subCode, DataParcel& input,
                                      DataParcel& side, ConditionList& conditions) {
  if (opCode < 1 || opCode > 4) return Refuse(conditions, "KESS_SCHEME_UNSUPPORTED_PORT_CLASS");
  if (subCode >= kSchemeFirstSub && subCode <= kSchemeLastSub)
    return QueueSchemeItem(opCode, subCode, input, side, conditions);
  KessPort* port = PortAt(ListIndexOfClass(opCode), SuffixAt(input, 1));
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return port->SetCommand(opCode, subCode, input, side, conditions);
}

ExState KessSchemeGeneral::QueueSchemeItem(int opCode, int subCode, DataParcel& input,
                                           DataParcel& side, ConditionList& conditions) {
  const ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (state >= 2) return state;
  if (subCode <= kSchemeErrorCountReset) SetContextFlag();
  if (subCode != kSchemeErrorCountReset) SetContextBit();
  if (subCode == kSchemeConnect || subCode == kSchemeDeletePort || subCode == kSchemeAppendPort ||
      IsRecorderSub(subCode))
    SetSequenceChanged();
  return state;
}

ExState KessSchemeGeneral::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->subCode) {
    case kSchemeAppendPort: return ExecuteAppend(item, conditions);
    case kSchemeDeletePort: return ExecuteDelete(item, conditions);
    case kSchemeConnect: return ExecuteConnect(item, conditions);
    case kSchemeErrorCountReset: {
      KessPort* port = PortAt(0, SuffixAt(item->input, 1));
      if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
      return port->GetType() == kOutputPort ? port->ResetErrorCounts(item->side, conditions) : 0;
    }
    default:
      if (IsRecorderSub(item->subCode)) return ExecuteRecorder(item, conditions);
      if (PortAt(ListIndexOfClass(item->opCode), SuffixAt(item->input, 1)) == nullptr)
        return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
      return Refuse(conditions, "KESS_SCHEME_INVALID_FUNCTION_SUBCODE");
  }
}

ExState KessSchemeGeneral::CheckItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->subCode) {
    case kSchemeAppendPort: {
      const PortAppendValues values = ReadPortAppend(item->side);
      // The limits hold after every commit: checked again against the scheme as the earlier
      // items of the message left it.
      if (values.terminals > kMaxTerminals)
        return Refuse(conditions, "KESS_PORT_MAX_NR_OF_TERMINALS_REACHED", double(kMaxTerminals));
      if (TotalTerminalCount() + values.terminals > kMaxTerminals)
        return Refuse(conditions, "KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED",
                      double(kMaxTerminals));
      return AppendPort(item->opCode, values.type, values.name,
                        static_cast<unsigned>(values.terminals), static_cast<int>(values.species),
                        conditions);
    }
    case kSchemeDeletePort: return CheckDelete(item, conditions);
    case kSchemeConnect: return CheckConnect(item, conditions);
    case kSchemeErrorCountReset: return 0;
    default:
      if (IsRecorderSub(item->subCode))
        return item->opCode == 1 ? 0 : Refuse(conditions, "KESS_SCHEME_UNKNOWN_PORT_CLASS");
      if (PortAt(ListIndexOfClass(item->opCode), SuffixAt(item->input, 1)) == nullptr)
        return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
      return Refuse(conditions, "KESS_SCHEME_INVALID_FUNCTION_SUBCODE");
  }
}

// Appends queued earlier in the same message count against the limits as well.
ExState KessSchemeGeneral::ExecuteAppend(const TransActionItem* item, ConditionList& conditions) {
  const PortAppendValues values = ReadPortAppend(item->side);
  DstringList allowed;
  AllowedPortTypes(item->opCode, allowed);
  bool known = false;
  for (unsigned long i = 0; i < allowed.length(); ++i) known = known || allowed[i] == values.type;
  if (!known) return Refuse(conditions, "KESS_SCHEME_UNKNOWN_PORT_TYPE");
  if (values.terminals > kMaxTerminals)
    return Refuse(conditions, "KESS_PORT_MAX_NR_OF_TERMINALS_REACHED", double(kMaxTerminals));
  if (TotalTerminalCount() + QueuedTerminalGrowth(item) + values.terminals > kMaxTerminals)
    return Refuse(conditions, "KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED",
                  double(kMaxTerminals));
  return 0;
}

ExState KessSchemeGeneral::ExecuteDelete(const TransActionItem* item, ConditionList& conditions) {
  const int listIndex = ListIndexOfClass(item->opCode);
  const unsigned long number = SuffixAt(item->input, 1);
  KessPort* port = PortAt(listIndex, number);
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  if (ArchitectureLocked(item->opCode, number))
    return Refuse(conditions, "FWFW_LOCKED_PROPERTY",
                  Dstring("port architecture (port deletion)"));
  if (IsHandlerQueued(port) != 0 || port->HasQueuedTerminal() != 0)
    return Refuse(conditions, "KESS_PORT_DELETE_AND_ACCESS_ERROR");
  return port->DisconnectAllTerminals(item->input[0].s(), conditions);
}

ExState KessSchemeGeneral::CheckDelete(TransActionItem* item, ConditionList& conditions) {
  const int listIndex = ListIndexOfClass(item->opCode);
  const unsigned long number = SuffixAt(item->input, 1);
  if (PortAt(listIndex, number) == nullptr)
    return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  PortList& list = ports_[listIndex];
  list.erase(list.begin() + static_cast<long>(number - 1));
  ExState worst = 0;
  for (unsigned long i = 0; i < list.size() && worst < 2; ++i)
    Raise(worst, list[i]->RefreshTerminals(item->input[0].s(), listIndex,
                                           static_cast<int>(i + 1), conditions));
  if (listIndex == 0 && GetSequenceParser() != nullptr)
    Raise(worst, GetSequenceParser()->RemovePortFromSequence(item, conditions));
  return worst;
}

ExState KessSchemeGeneral::AnswerRequest(RequestMode mode, int opCode, int subCode,
                                         DataParcel& suffixes, Dstring& text,
                                         ConditionList& conditions) {
  if (mode == RequestMode::SuffixRange) return 0;
  if (subCode >= kSchemeRecorderFirst && subCode <= kSchemeRecorderLast) {
    ConditionList scratch;  // the read's own conditions are not passed on
    Dstring firmware;
    const ExState state = mode == RequestMode::ValueChange
                              ? QuerySCPIstringsVC(firmware, scratch)
                              : QuerySCPIstringsRC(firmware, scratch);
    if (state < 2 && firmware.length() > 0) {
      text = firmware;
      return state;
    }
  }
  if (subCode >= kSchemeFirstSub && subCode <= kSchemeLastSub)
    return ConstructCommand(GetParser(), opCode, subCode, suffixes, text, conditions);
  KessPort* port = PortAt(ListIndexOfClass(opCode), SuffixAt(suffixes, 1));
  if (port == nullptr) return Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return port->AnswerRequest(mode, opCode, subCode, suffixes, text, conditions);
}
