// scpiregistration.cpp - clock groups and the command texts registered with signal properties
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "clockgrpinfoitem.h"
#include "commandcodes.h"
#include "hwengine/exportednames.h"
#include "parser/parserclass.h"
#include "propertytables.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned kClockModuleSignals = 8;
constexpr unsigned kOtherModuleSignals = 7;
constexpr int kSystemSubCodeOffset = 12;
constexpr int kRecorderOpCode = 1;
constexpr int kRecorderSubCode = 256;  // :SGENeral:GLOBal:CONFigure[:ECOunt]

bool IsRecorderProperty(const Dstring& property) {
  return property == prNameR2322_KESS_REC_MODE || property == prNameERR_RATE_MODE ||
         property == prNameR2322_KESS_REC_CNT;
}

}  // namespace

ExState KessConfiguration::AddClockGroup(unsigned number, const Dstring& moduleName,
                                         const Dstring& moduleType, const DstringList& pins,
                                         const Dstring& handle, ParserClass* parser,
                                         ConditionList& conditions) {
  // A clock module that lists fewer pins gets only the signals it has; the others read as
  // empty texts and are not defined.
  const unsigned count = IsClockModuleType(moduleType) ? kClockModuleSignals : kOtherModuleSignals;
  std::vector<Dstring> signals(count);
  for (unsigned k = 0; k < count && k < pins.length(); ++k) {
    signals[k] = moduleName;
    signals[k] += ':';
    signals[k] += pins[k];
  }
  groups_.push_back(std::make_unique<ClockGrpInfoItem>(static_cast<int>(number), signals));

  DataParcel node;
  node.append(DataItem(static_cast<unsigned long>(number)));
  ExState worst = 0;
  for (unsigned k = 0; k < count && k < pins.length() && worst < 2; ++k) {
    const Dstring id = ConnectorName(number, 1, 999 - k);
    const ExState defined = DefineSignal(id, signals[k], conditions);
    Raise(worst, defined);
    if (defined < 2)
      Raise(worst, RegisterSignalScpiStrings(handle, parser, signals[k], kConfigurationCommands,
                                             node, kSystemTable, kSystemSubCodeOffset,
                                             static_cast<int>(k), conditions));
  }
  if (number == 1 && worst < 2 && !signals.empty()) SetClockSignal(signals[0]);
  return worst;
}

ExState KessConfiguration::RegisterPinScpiStrings(const Dstring& handle, ParserClass* parser,
                                                  const Dstring& pin, int opCode, unsigned group,
                                                  unsigned module, unsigned connector,
                                                  ConditionList& conditions) {
  DataParcel node;
  node.append(DataItem(static_cast<unsigned long>(group)));
  node.append(DataItem(static_cast<unsigned long>(module)));
  node.append(DataItem(static_cast<unsigned long>(connector)));
  return RegisterSignalScpiStrings(handle, parser, pin, opCode, node, kConnectorTable, 0, 0,
                                   conditions);
}

ExState KessConfiguration::RegisterSignalScpiStrings(const Dstring& handle, ParserClass* parser,
                                                     const Dstring& signal, int opCode,
                                                     const DataParcel& node, int table,
                                                     int offset, int kindOrIndex,
                                                     ConditionList& conditions) {
  const Dstring suffix = signal.length() > kPinNameLength && signal[kPinNameLength] == '.'
                             ? Dstring(signal.c_str() + kPinNameLength)
                             : Dstring();
  ExState worst = 0;
  int kind = kindOrIndex;
  if (table == kConnectorTable) {
    kind = 2;  // a sub-signal belongs to a generator connector
    if (suffix.length() == 0) {
      DataParcel type;
      Raise(worst, GetProperty(prName_ConnType, signal, type, conditions));
      double value = 0.0;
      if (worst < 2 && (type.length() != 1 || !FirstNumber(type, value)))
        Raise(worst, Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"));
      kind = static_cast<int>(value);
      if (worst < 2 && kind == 1) hasAnalyzer_ = 1;
      if (worst < 2 && kind == 2) hasGenerator_ = 1;
    }
  }
  DstringList properties;
  const ExState listed = ListSignalProperties(signal, properties, conditions);
  if (worst >= 2) return worst;
  Raise(worst, listed);
  for (unsigned long p = 0; p < properties.length() && worst < 2; ++p) {
    const Dstring& property = properties[p];
    const int row = FindPropertyRow(property, table, kind,
                                    table == kConnectorTable ? suffix : Dstring());
    if (row < 0) {
      Raise(worst, RegisterRecModeScpiString(parser, handle, signal, property, conditions));
      continue;
    }
    const Dstring text = parser->ConstructCommand(handle, opCode, row + offset, node, 0);
    if (text.length() == 0)
      Raise(worst, Refuse(conditions, "KESS_CFG_ERROR_PARSER_SCPI_CMD_CONSTRUCT_FAILED", property));
    else
      Raise(worst, AppendScpiString(property, signal, text, conditions));
  }
  return worst;
}

ExState KessConfiguration::RegisterRecModeScpiString(ParserClass* parser, const Dstring& handle,
                                                     const Dstring& signal,
                                                     const Dstring& property,
                                                     ConditionList& conditions) {
  if (!IsRecorderProperty(property)) return 0;
  const Dstring text = parser->ConstructCommand(handle, kRecorderOpCode, kRecorderSubCode,
                                                DataParcel(), 0);
  if (text.length() == 0)
    return Refuse(conditions, "KESS_CFG_ERROR_PARSER_SCPI_CMD_CONSTRUCT_FAILED", property);
  return AppendScpiString(property, signal, text, conditions);
}
