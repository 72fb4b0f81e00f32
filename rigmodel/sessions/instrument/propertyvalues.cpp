// propertyvalues.cpp - values of firmware reads and conditions of the transaction framework
#include "sessions/instrument/propertyvalues.h"

#include <charconv>
#include <string_view>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "rigmodel/kessadmtransactionhdlg.h"

bool FirstNumber(const DataParcel& value, double& number) { return NumberAt(value, 0, number); }

bool NumberAt(const DataParcel& value, unsigned long index, double& number) {
  if (index >= value.length()) return false;
  const DataItem& item = value[index];
  switch (item.ValueType()) {
    case DIintT: number = static_cast<double>(item.i()); return true;
    case DIuintT: number = static_cast<double>(item.u()); return true;
    case DIfloatT: number = item.f(); return true;
    case DIdoubleT: number = item.d(); return true;
    default: return false;
  }
}

bool FirstText(const DataParcel& value, Dstring& text) {
  if (value.length() == 0 || value[0].ValueType() != DIstringT) return false;
  text = value[0].s();
  return true;
}

bool UnsignedAt(const DataParcel& value, unsigned long index, unsigned long& number) {
  if (index >= value.length()) return false;
  const DataItem& item = value[index];
  switch (item.ValueType()) {
    case DIuintT: number = item.u(); return true;
    case DIintT:
      if (item.i() < 0) return false;
      number = static_cast<unsigned long>(item.i());
      return true;
    case DIstringT: break;
    default: return false;
  }
  std::string_view text(item.s().c_str(), item.s().length());
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

unsigned long SuffixAt(const DataParcel& parcel, unsigned long index) {
  unsigned long value = 0;
  if (index < parcel.length()) parcel[index].GetValue(value);
  return value;
}

bool AsksSuffixRange(const DataParcel& suffixes, unsigned long index) {
  return index < suffixes.length() && suffixes[index].ValueType() == DIstringT;
}

DataParcel UnsignedParcel(unsigned long value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}

ExState Refuse(ConditionList& conditions, const char* token) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return 2;
}

ExState Refuse(ConditionList& conditions, const char* token, const Dstring& argument) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(argument);
  loader.ConditionDone();
  return 2;
}

ExState Refuse(ConditionList& conditions, const char* token, double argument) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(argument);
  loader.ConditionDone();
  return 2;
}

Dstring TextAt(const DataParcel& parcel, unsigned long index) {
  Dstring text;
  if (index < parcel.length()) parcel[index].GetValue(text);
  return text;
}

bool ReadNumber(const char* property, const Dstring& pin, double& number, ExState& result,
                ConditionList& conditions) {
  DataParcel value;
  const ExState state = KessAdmTransActionHdlg::GetProperty(property, pin, value, conditions);
  Raise(result, state);
  return state < 2 && FirstNumber(value, number);
}
