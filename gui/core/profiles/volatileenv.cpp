// volatileenv.cpp - typed values in memory for the GUI session
#include <map>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/profiles.h"
#include "typedtext.h"

namespace {

std::map<std::string, Dstring>& NameValues() {
  static std::map<std::string, Dstring> values;
  return values;
}

}  // namespace

int VolatileEnv::Exists(const Dstring& name) { return NameValues().count(name.c_str()) != 0 ? 1 : 0; }

void VolatileEnv::Clear() { NameValues().clear(); }

int VolatileEnv::_SetValue(const Dstring& name, const Dstring& text) {
  NameValues()[name.c_str()] = text;
  return 0;
}

int VolatileEnv::_GetValue(const Dstring& name, Dstring& text) {
  const auto found = NameValues().find(name.c_str());
  if (found == NameValues().end()) return 1;
  text = found->second;
  return 0;
}

template <class T>
int VolatileEnv::GetScalar(const Dstring& name, T& value) {
  Dstring text;
  if (int result = _GetValue(name, text)) return result;
  ConditionList own;
  DataParcel items;
  if (int result = ParseItems(text, items, own)) return result;
  if (items.length() != 1) return -1;
  return items[0].GetValue(value) == 0 ? 0 : 1;
}

int VolatileEnv::GetValue(const Dstring& name, long& value) { return GetScalar(name, value); }
int VolatileEnv::GetValue(const Dstring& name, unsigned long& value) { return GetScalar(name, value); }
int VolatileEnv::GetValue(const Dstring& name, Dstring& value) { return GetScalar(name, value); }
int VolatileEnv::GetValue(const Dstring& name, float& value) { return GetScalar(name, value); }
int VolatileEnv::GetValue(const Dstring& name, double& value) { return GetScalar(name, value); }

int VolatileEnv::GetValue(const Dstring& name, DataParcel& value) {
  Dstring text;
  if (int result = _GetValue(name, text)) return result;
  ConditionList own;
  return ParseItems(text, value, own);
}

int VolatileEnv::GetValue(const Dstring& name, LispList& value) {
  Dstring text;
  if (int result = _GetValue(name, text)) return result;
  ConditionList own;
  return ParseList(text, value, own);
}

int VolatileEnv::SetValue(const Dstring& name, long value) { return _SetValue(name, "(" + TypedItem(value) + ")"); }
int VolatileEnv::SetValue(const Dstring& name, unsigned long value) { return _SetValue(name, "(" + TypedItem(value) + ")"); }
int VolatileEnv::SetValue(const Dstring& name, const Dstring& value) { return _SetValue(name, "(" + TypedItem(value) + ")"); }
int VolatileEnv::SetValue(const Dstring& name, float value) { return _SetValue(name, "(" + TypedItem(value) + ")"); }
int VolatileEnv::SetValue(const Dstring& name, double value) { return _SetValue(name, "(" + TypedItem(value) + ")"); }
int VolatileEnv::SetValue(const Dstring& name, const DataParcel& value) { return _SetValue(name, ListText(value)); }
int VolatileEnv::SetValue(const Dstring& name, const LispList& value) { return _SetValue(name, ListText(value)); }
