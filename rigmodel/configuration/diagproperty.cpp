// diagproperty.cpp - :DIAGnosis:PROPerty: any firmware property set and read by name
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr int kTableSet = 83;
constexpr int kFirstQuery = 43;
constexpr int kUnsignedQuery = 44;
constexpr int kDoubleQuery = 46;
constexpr int kStringQuery = 47;
constexpr int kTableQuery = 48;

}  // namespace

ExState KessConfiguration::SetDiagProperty(int subCode, DataParcel& side,
                                           ConditionList& conditions) {
  if (side.length() != 3) return Refuse(conditions, "PROP_WRONG_NR_OF_ARGUMENTS");
  Dstring property;
  Dstring signal;
  side[0].GetValue(property);
  side[1].GetValue(signal);
  DataParcel value;
  if (subCode == kTableSet) {
    Dstring expression;
    side[2].GetValue(expression);
    ParserExpression reader(expression, conditions);
    if (reader.Parse(value) != 0) return 2;
  } else {
    value.append(side[2]);
  }
  return SetProperty(property, signal, value, conditions);
}

ExState KessConfiguration::GetDiagProperty(int subCode, DataParcel& side, DataParcel& output,
                                           ConditionList& conditions) {
  if (side.length() != 2) return Refuse(conditions, "PROP_WRONG_NR_OF_ARGUMENTS");
  if (subCode < kFirstQuery || subCode > kTableQuery)
    return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  Dstring property;
  Dstring signal;
  side[0].GetValue(property);
  side[1].GetValue(signal);
  DataParcel value;
  const ExState state = GetProperty(property, signal, value, conditions);
  if (state >= 2) return state;
  DataItem answer;
  if (subCode == kTableQuery) {
    if (value.length() == 0) return Refuse(conditions, "PROP_FW_RESPONSE_INVALID");
    LispList list;
    list.append(value);
    answer = DataItem(list.asExpression(0));
    answer.SetTag(Dstring("U"));
  } else {
    if (value.length() != 1) return Refuse(conditions, "PROP_FW_RESPONSE_INVALID");
    answer = value[0];
    answer.SetTag(Dstring(subCode <= kUnsignedQuery  ? "1"
                          : subCode <= kDoubleQuery  ? "3"
                          : subCode == kStringQuery ? "Q"
                                                     : ""));
  }
  output.length(0);
  output.append(answer);
  return state;
}
