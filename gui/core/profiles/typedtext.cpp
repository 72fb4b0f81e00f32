// typedtext.cpp - the typed item texts of the profiles, written and read back
#include "typedtext.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "panelcore/scpiquote.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"

Dstring TypedItem(long value) {
  Dstring text;
  text.sprintf("%ldi", value);
  return text;
}

Dstring TypedItem(unsigned long value) {
  Dstring text;
  text.sprintf("%luu", value);
  return text;
}

Dstring TypedItem(const Dstring& value) { return ScpiQuoted(value); }

Dstring TypedItem(float value) {
  Dstring text;
  text.sprintf("%ff", static_cast<double>(value));
  return text;
}

Dstring TypedItem(double value) {
  Dstring text;
  text.sprintf("%fd", value);
  return text;
}

Dstring ListText(const DataParcel& value) {
  LispList list;
  list.append(value);
  return list.asExpression(0);
}

Dstring ListText(const LispList& value) { return value.asExpression(0); }

int ParseItems(const Dstring& text, DataParcel& items, ConditionList& conditions) {
  ParserExpression reader(text, conditions);
  return reader.Parse(items);
}

int ParseList(const Dstring& text, LispList& list, ConditionList& conditions) {
  ParserExpression reader(text, conditions);
  return reader.Parse(list);
}

void ReportWithKey(const char* token, const Dstring& key, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(key);
  loader.ConditionDone();
}
