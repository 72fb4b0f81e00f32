// diagaccess.cpp - helpers of the diagnosis handler's commands and queries
#include "diagaccess.h"

#include "basetypes/conditionlist.h"
#include "diagtables.h"
#include "hwengine/exportednames.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

unsigned long DiagNumber(const DataParcel& parcel, unsigned long index) {
  unsigned long value = 0;
  if (index < parcel.length()) parcel[index].GetValue(value);
  return value;
}

DataParcel DirectInput(const DataParcel& node, const DataParcel& data) {
  DataParcel in;
  for (unsigned long i = 1; i < node.length(); ++i) in.append(node[i]);
  for (unsigned long i = 0; i < data.length(); ++i) in.append(data[i]);
  return in;
}

Dstring ClockGroupSignal(const DataParcel& node, unsigned long k, ConditionList& conditions) {
  KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  const unsigned group = static_cast<unsigned>(DiagNumber(node, 1) - 1);
  if (k >= configuration->GetSignalCount(group)) {
    Refuse(conditions, "KESS_CFG_INVALID_PIN_SUFFIX");
    return Dstring();
  }
  return configuration->GetEntryString(group, static_cast<unsigned>(k));
}

DataParcel DacAccessWord(const DataParcel& data) {
  const unsigned long word = (DiagNumber(data, 0) << 16 | (DiagNumber(data, 1) & 0xFFFFu)) &
                             0xFFFFFFFFu;
  return UnsignedParcel(word);
}

const char* ConnectorEntryProperty(int subCode, unsigned long delay) {
  const int entry = delay > 0 ? subCode + static_cast<int>(delay) - 1 : subCode;
  if (entry < 0 || entry >= kDiagConnectorRowCount) return nullptr;
  return kDiagConnectorEntries[entry].property;
}

namespace {

// The property a CTABle identifier reads or writes; with appendId the identifier goes to
// "CAL_TABLE" as an extra item. Refused (null) for a listed number at connector level.
const char* CalibrationProperty(const DataItem& identifier, bool connectorLevel, Dstring& named,
                                bool& appendId, ConditionList& conditions) {
  appendId = false;
  if (identifier.ValueType() == DIstringT) {
    identifier.GetValue(named);
    return named.c_str();
  }
  const char* own = OwnCalibrationTable(identifier.u());
  if (own != nullptr && connectorLevel) {
    Refuse(conditions, "KESS_QUERY_COMMAND_NOT_AVAILABLE");
    return nullptr;
  }
  if (own != nullptr) return own;
  appendId = true;
  return prName_CAL_TABLE;
}

}  // namespace

ExState WriteCalibrationTable(const Dstring& pin, const DataParcel& data, bool connectorLevel,
                              ConditionList& conditions) {
  if (data.length() < 2) return Refuse(conditions, "PROP_WRONG_NR_OF_ARGUMENTS");
  Dstring expression;
  data[1].GetValue(expression);
  DataParcel value;
  ParserExpression reader(expression, conditions);
  if (reader.Parse(value) != 0) return 2;
  Dstring named;
  bool appendId = false;
  const char* property = CalibrationProperty(data[0], connectorLevel, named, appendId,
                                             conditions);
  if (property == nullptr) return 2;
  if (appendId) value.append(DataItem(data[0].u()));
  return KessAdmTransActionHdlg::SetProperty(property, pin, value, conditions);
}

ExState ReadCalibrationTable(const Dstring& pin, const DataParcel& data, bool connectorLevel,
                             DataParcel& output, ConditionList& conditions) {
  if (data.length() < 1) return Refuse(conditions, "PROP_WRONG_NR_OF_ARGUMENTS");
  Dstring named;
  bool appendId = false;
  // Connector tables read every number from "CAL_TABLE".
  const char* property = data[0].ValueType() != DIstringT && connectorLevel
                             ? prName_CAL_TABLE
                             : CalibrationProperty(data[0], false, named, appendId, conditions);
  DataParcel value;
  if (connectorLevel && data[0].ValueType() != DIstringT) appendId = true;
  if (appendId) value.append(DataItem(data[0].u()));
  const ExState state = KessAdmTransActionHdlg::GetProperty(property, pin, value, conditions);
  if (state >= 2) return state;
  LispList list;
  list.append(value);
  DataItem text(list.asExpression(0));
  text.SetTag(Dstring("U"));
  output.append(text);
  return state;
}
