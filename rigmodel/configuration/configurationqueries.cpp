// configurationqueries.cpp - the op-28 queries of clock groups, modules and connectors
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "clockgrpinfoitem.h"
#include "commandcodes.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "parcelnumber.h"
#include "parser/parserclass.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

enum ConfigurationQuery : int {
  kSchemeTypes = 1,
  kGroupCount = 2,
  kModuleCount = 3,
  kConnectorCount = 4,
  kConnectorKind = 5,
  kConnectorUsed = 6,
  kModuleNames = 7,
  kModuleInfo = 8,
  kModuleResources = 9,
  kResourceInfo = 10,
  kModuleIdentity = 11,
  kModulePins = 12,
  kModuleType = 28,
  kModuleSlot = 29,
  kModuleFrame = 30,
  kModuleName = 31,
  kConnectorNames = 32,
  kConnectorInfo = 33,
  kModuleInfoText = 34,
  kGroupInfoText = 36,
  kProductNumber = 37,
  kPinName = 38,
  kPinProperties = 39,
  kTerminalName = 40,
  kSpeciesState = 41,
  kSpecies = 42,
  kSystemInfoText = 52,
};

constexpr unsigned long kSlotField = 5;
constexpr unsigned long kFrameField = 9;

// DETailed 0, SHORt 1; SHORt when the parameter is not a number.
int ShortFlag(const DataParcel& side) {
  unsigned long flag = 1;
  if (side.length() == 0 || side[0].GetValue(flag) != 0) return 1;
  return flag == 0 ? 0 : 1;
}

void AnswerText(DataParcel& output, const Dstring& text) { output.append(DataItem(text)); }

void AnswerNumber(DataParcel& output, unsigned long number) { output.append(DataItem(number)); }

Dstring Joined(const DstringList& list) {
  Dstring text;
  KessAdmTransActionHdlg::JoinQuotedList(list, text);
  return text;
}

}  // namespace

ExState KessConfiguration::CheckClockGroupSuffix(unsigned long group,
                                                 ConditionList& conditions) const {
  if (group < 1 || group > GetEntryCount())
    return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  return 0;
}

ExState KessConfiguration::CheckModuleSuffix(unsigned long module, unsigned long group,
                                             ConditionList& conditions) const {
  if (module < 1 || module > GetEntryData(static_cast<unsigned>(group - 1)))
    return Refuse(conditions, "KESS_CFG_INVALID_MODULE_SUFFIX");
  return 0;
}

ExState KessConfiguration::CheckPinSuffix(unsigned long connector, unsigned long module,
                                          unsigned long group, ConditionList& conditions) const {
  if (connector < 1 ||
      connector > GetConnectorCount(static_cast<unsigned>(group - 1),
                                    static_cast<unsigned>(module - 1)))
    return Refuse(conditions, "KESS_CFG_INVALID_PIN_SUFFIX");
  return 0;
}

ExState KessConfiguration::CheckModule(unsigned long group, unsigned long module,
                                       ConditionList& conditions) const {
  if (group < 1 || group > GetEntryCount())
    return Refuse(conditions, "KESS_CFG_INVALID_CLOCK_GROUP_SUFFIX");
  return CheckModuleSuffix(module, group, conditions);
}

ExState KessConfiguration::ResolvePin(const DataParcel& node, Dstring& pin,
                                      ConditionList& conditions) const {
  const unsigned long group = NumberAt(node, 1);
  const unsigned long module = NumberAt(node, 2);
  const unsigned long connector = NumberAt(node, 3);
  const ExState state = CheckModule(group, module, conditions);
  if (state >= 2) return state;
  if (CheckPinSuffix(connector, module, group, conditions) >= 2) return 2;
  pin = ConnectorName(group, module, connector);
  return 0;
}

ExState KessConfiguration::QueryModel(int subCode, DataParcel& input, DataParcel& side,
                                      DataParcel& output, ConditionList& conditions) {
  const unsigned long group = NumberAt(input, 1);
  const unsigned long module = NumberAt(input, 2);
  const unsigned long connector = NumberAt(input, 3);
  DstringList list;
  Dstring text;
  ExState state = 0;
  switch (subCode) {
    case kSchemeTypes:
      AnswerText(output, "\"SCHEME_GENERAL\"");
      return 0;
    case kGroupCount:
      AnswerNumber(output, GetEntryCount());
      return 0;
    case kModuleCount:
      if (input.length() != 3) {
        output.append(DataItem());
        return 0;
      }
      if (CheckClockGroupSuffix(group, conditions) >= 2) return 2;
      AnswerNumber(output, GetEntryData(group - 1));
      return 0;
    case kConnectorCount:
    case kConnectorKind:
    case kConnectorUsed:
      if (input.length() != 4) {
        output.append(DataItem());
        return 0;
      }
      if (CheckClockGroupSuffix(group, conditions) >= 2 ||
          CheckModuleSuffix(module, group, conditions) >= 2)
        return 2;
      if (subCode == kConnectorCount) {
        AnswerNumber(output, GetConnectorCount(group - 1, module - 1));
        return 0;
      }
      if (CheckPinSuffix(connector, module, group, conditions) >= 2) return 2;
      return QueryConnector(subCode, input, output, conditions);
    case kModuleNames:
      state = ListModuleNames(list, conditions);
      break;
    case kModuleInfo:
      state = ListModuleInfo(TextAt(side, 0), list, conditions);
      break;
    case kModuleResources:
      state = ListModuleResources(TextAt(side, 0), list, conditions);
      break;
    case kResourceInfo:
      state = ListModuleResourceInfo(TextAt(side, 0), TextAt(side, 1), list, conditions);
      break;
    case kModuleIdentity:
      state = ListModuleIdentity(TextAt(side, 0), list, conditions);
      break;
    case kModulePins:
      state = ListModulePins(TextAt(side, 0), list, conditions);
      break;
    case kModuleType:
    case kModuleSlot:
    case kModuleFrame:
    case kModuleName:
    case kConnectorNames: {
      if (CheckModule(group, module, conditions) >= 2) return 2;
      const unsigned g = static_cast<unsigned>(group - 1);
      const unsigned m = static_cast<unsigned>(module - 1);
      if (subCode == kModuleType) {
        state = ModuleTypeText(group, module, GetModuleTypeText(g, m), text, conditions);
        if (state < 2) AnswerText(output, text);
        return state;
      }
      if (subCode == kModuleName) {
        AnswerText(output, GetModuleName(g, m));
        return 0;
      }
      if (subCode == kConnectorNames) {
        for (unsigned c = 1; c <= GetConnectorCount(g, m); ++c)
          list.append(ConnectorName(group, module, c));
        text = "\"\"";
        JoinQuotedList(list, text);
        AnswerText(output, text);
        return 0;
      }
      state = ListModuleInfo(GetModuleName(g, m), list, conditions);
      if (state >= 2) return state;
      Raise(state, InfoField(list, subCode == kModuleSlot ? kSlotField : kFrameField, text,
                             conditions));
      if (state < 2) AnswerNumber(output, std::strtoul(text.c_str(), nullptr, 10));
      return state;
    }
    case kConnectorInfo:
      if (CheckClockGroupSuffix(group, conditions) >= 2 ||
          CheckModuleSuffix(module, group, conditions) >= 2 ||
          CheckPinSuffix(connector, module, group, conditions) >= 2)
        return 2;
      state = ConnectorInfoText(group, module, connector, ShortFlag(side), text, conditions);
      if (state < 2) AnswerText(output, text);
      return state;
    case kModuleInfoText:
      if (CheckClockGroupSuffix(group, conditions) >= 2 ||
          CheckModuleSuffix(module, group, conditions) >= 2)
        return 2;
      state = ModuleInfoText(group, module, ShortFlag(side), text, conditions);
      if (state < 2) AnswerText(output, text);
      return state;
    case kGroupInfoText:
      if (CheckClockGroupSuffix(group, conditions) >= 2) return 2;
      state = ClockGroupInfoText(group, ShortFlag(side), text, conditions);
      if (state < 2) AnswerText(output, text);
      return state;
    case kSystemInfoText:
      state = SystemInfoText(ShortFlag(side), text, conditions);
      if (state < 2) AnswerText(output, text);
      return state;
    default:
      return QueryConnector(subCode, input, output, conditions);
  }
  if (state < 2) AnswerText(output, Joined(list));
  return state;
}

ExState KessConfiguration::QueryConnector(int subCode, DataParcel& input, DataParcel& output,
                                          ConditionList& conditions) {
  Dstring pin;
  if (subCode == kConnectorKind || subCode == kConnectorUsed)
    pin = ConnectorName(NumberAt(input, 1), NumberAt(input, 2), NumberAt(input, 3));
  else if (ResolvePin(input, pin, conditions) >= 2)
    return 2;
  DataParcel value;
  Dstring text;
  double number = 0.0;
  ExState state = 0;
  switch (subCode) {
    case kConnectorKind:
      state = GetProperty(prName_ConnType, pin, value, conditions);
      if (state >= 2) return state;
      FirstNumber(value, number);
      AnswerText(output, number == 1.0 ? "ANALYZER" : number == 2.0 ? "GENERATOR" : "");
      return state;
    case kConnectorUsed: {
      state = GetProperty(prName_Used, pin, value, conditions);
      if (state >= 2) return state;
      FirstNumber(value, number);
      // The query's own text goes with the property, so that a stored setting names it. A
      // transaction that is already open (3) is used as it is, and its begin reports nothing.
      DataParcel node = input;
      node.remove(0);
      text = GetParser()->ConstructCommand(TextAt(input, 0), kConfigurationCommands, subCode,
                                           node, 1);
      ConditionList beginConditions;
      const ExState begin = BeginTransaction(beginConditions);
      if (begin != 3) {
        conditions.append(beginConditions);
        if (Raise(state, begin) >= 2) return state;
      }
      Raise(state, SetSCPIstring(prName_Used, pin, text, conditions));
      if (begin != 3) Raise(state, EndTransaction(VcRcKeepRecord, conditions));
      if (state < 2) AnswerNumber(output, static_cast<unsigned long>(number));
      return state;
    }
    case kProductNumber:
      state = GetProperty(prName_ProdNo, pin, value, conditions);
      if (state >= 2) return state;
      if (value.length() != 1 || !FirstText(value, text))
        return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
      AnswerText(output, text);
      return state;
    case kPinName:
      AnswerText(output, pin);
      return 0;
    case kPinProperties: {
      DstringList names;
      state = ListSignalProperties(pin, names, conditions);
      if (state < 2) AnswerText(output, Joined(names));
      return state;
    }
    case kTerminalName: {
      state = GetProperty(prName_Terminal, pin, value, conditions);
      if (state >= 2) return state;
      FirstText(value, text);
      const char* comma = std::strchr(text.c_str(), ',');
      AnswerText(output, comma != nullptr ? text.Left(comma - text.c_str()) : text);
      return state;
    }
    case kSpeciesState:
    case kSpecies:
      state = GetProperty(subCode == kSpecies ? prName_Species : prName_SpeciesState, pin, value,
                          conditions);
      if (state >= 2) return state;
      output.append(value.length() > 0 ? value[0] : DataItem());
      return state;
  }
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}
