// systemprofile.cpp - typed values in the firmware server's profile of the system
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "parser/parseroutput.h"
#include "typedtext.h"


int VYRSystemProfile::Exists(const Dstring& key, int& exists, ConditionList& conditions) {
  exists = 0;
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":CONF:PROF:LIST?", answer, conditions))
    return result;
  ParserOutput reader(answer, conditions);
  DataParcel names;
  if (reader.Parse(names) < 0) return -1;
  for (unsigned long i = 0; i < names.length(); ++i)
    if (names[i].ValueType() == DIstringT && names[i].s() == key) exists = 1;
  return 0;
}

int VYRSystemProfile::Query(const Dstring& key, DataParcel& items, ConditionList& conditions) {
  Dstring answer;
  const Dstring command = FrontdeskInst::GetAppHandle() + ":CONF:PROF? " + ScpiQuoted(key);
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  return ParseItems(answer, items, conditions);
}

int VYRSystemProfile::Store(const Dstring& key, const Dstring& text, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":CONF:PROF " + ScpiQuoted(key) + "," + text,
                             answer, conditions);
}

#define VYR_SYSTEM_PROFILE_SCALAR(Type)                                                          \
  int VYRSystemProfile::GetValue(const Dstring& key, Type& value, ConditionList& conditions) { \
    DataParcel items;                                                                            \
    if (int result = Query(key, items, conditions)) return result;                               \
    return ReadOneItem(items, value, "GUI_SYSTEM_PROFILE_UNEXPEXPECTED_VALUE", key, conditions);                                            \
  }
VYR_SYSTEM_PROFILE_SCALAR(long)
VYR_SYSTEM_PROFILE_SCALAR(unsigned long)
VYR_SYSTEM_PROFILE_SCALAR(Dstring)
VYR_SYSTEM_PROFILE_SCALAR(float)
VYR_SYSTEM_PROFILE_SCALAR(double)
#undef VYR_SYSTEM_PROFILE_SCALAR

int VYRSystemProfile::GetValue(const Dstring& key, DataParcel& value, ConditionList& conditions) {
  return Query(key, value, conditions);
}

int VYRSystemProfile::GetValue(const Dstring& key, LispList& value, ConditionList& conditions) {
  Dstring answer;
  const Dstring command = FrontdeskInst::GetAppHandle() + ":CONF:PROF? " + ScpiQuoted(key);
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  return ParseList(answer, value, conditions);
}

int VYRSystemProfile::SetValue(const Dstring& key, long value, ConditionList& conditions) {
  return Store(key, "(" + TypedItem(value) + ")", conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, unsigned long value, ConditionList& conditions) {
  return Store(key, "(" + TypedItem(value) + ")", conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, const Dstring& value, ConditionList& conditions) {
  return Store(key, "(" + TypedItem(value) + ")", conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, float value, ConditionList& conditions) {
  return Store(key, "(" + TypedItem(value) + ")", conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, double value, ConditionList& conditions) {
  return Store(key, "(" + TypedItem(value) + ")", conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, const DataParcel& value, ConditionList& conditions) {
  return Store(key, ListText(value), conditions);
}
int VYRSystemProfile::SetValue(const Dstring& key, const LispList& value, ConditionList& conditions) {
  return Store(key, ListText(value), conditions);
}
