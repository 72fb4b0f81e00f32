// portcommand.cpp - command texts and answer reading shared by the port and terminal sources
#include "portcommand.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

int QueryItems(const Dstring& command, DataParcel& items, ConditionList& conditions) {
  items.remove();
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  ParserOutput reader(answer, conditions);
  DataParcel parsed;
  if (reader.Parse(parsed) < 0) return -1;
  items.append(parsed);
  return 0;
}

int QueryFirstText(const Dstring& command, Dstring& text, ConditionList& conditions) {
  DataParcel items;
  if (int result = QueryItems(command, items, conditions)) return result;
  if (items.length() == 0) return 0;
  if (items[0].ValueType() == DIstringT)
    text = items[0].s();
  else if (items[0].ValueType() == DIintT)
    text.sprintf("%ld", items[0].i());
  return 0;
}
