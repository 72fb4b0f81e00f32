// registryprofile.cpp - typed values under a registry key of the PC
#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "typedtext.h"

namespace {

int RegistryError(registry::Status status, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("GUI_REGISTRY_PROFILE_REGISTRY_ERROR");
  loader.ConditionArgument(registry::StatusName(status));
  loader.ConditionDone();
  return 1;
}

int ReadText(registry::Hive root, const Dstring& path, const Dstring& name, Dstring& value,
             ConditionList& conditions) {
  registry::Key key;
  registry::Status status = registry::Key::Open(root, path.c_str(), key);
  if (status != registry::Status::Ok) return RegistryError(status, conditions);
  std::string text;
  status = key.ReadText(name.c_str(), text);
  if (status != registry::Status::Ok) return RegistryError(status, conditions);
  value = text.c_str();
  return 0;
}

int WriteText(registry::Hive root, const Dstring& path, const Dstring& name, const Dstring& value,
              ConditionList& conditions) {
  registry::Key key;
  registry::Status status = registry::Key::Create(root, path.c_str(), key);
  if (status == registry::Status::Ok) status = key.WriteText(name.c_str(), value.c_str());
  return status == registry::Status::Ok ? 0 : RegistryError(status, conditions);
}

// Whether the format converts the number; what follows it is not checked.
bool ScanNumber(const char* text, long& value) { return std::sscanf(text, "%ldi", &value) == 1; }
bool ScanNumber(const char* text, unsigned long& value) { return std::sscanf(text, "%luu", &value) == 1; }
bool ScanNumber(const char* text, float& value) { return std::sscanf(text, "%ff", &value) == 1; }
bool ScanNumber(const char* text, double& value) { return std::sscanf(text, "%lfd", &value) == 1; }

template <class T>
int ReadNumber(registry::Hive root, const Dstring& path, const Dstring& name, T& value, ConditionList& conditions) {
  Dstring text;
  if (int result = ReadText(root, path, name, text, conditions)) return result;
  T scanned{};
  if (ScanNumber(text.c_str(), scanned)) {
    value = scanned;
    return 0;
  }
  ConditionListLoader loader(conditions);
  loader.ConditionToken("GUI_REGISTRY_PROFILE_UNEXPEXPECTED_VALUEDATA");
  loader.ConditionArgument(path);
  loader.ConditionArgument(name);
  loader.ConditionArgument(text);
  loader.ConditionDone();
  return 1;
}

}  // namespace

int VYRRegistryProfile::Exists(Hive root, const Dstring& path, const Dstring& name, int& exists, ConditionList&) {
  exists = 0;
  registry::Key key;
  if (registry::Key::Open(root, path.c_str(), key) != registry::Status::Ok) return 0;
  registry::ValueType type;
  exists = key.ReadType(name.c_str(), type) == registry::Status::Ok ? 1 : 0;
  return 0;
}

int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, long& value, ConditionList& conditions) { return ReadNumber(root, path, name, value, conditions); }
int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, unsigned long& value, ConditionList& conditions) { return ReadNumber(root, path, name, value, conditions); }
int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, float& value, ConditionList& conditions) { return ReadNumber(root, path, name, value, conditions); }
int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, double& value, ConditionList& conditions) { return ReadNumber(root, path, name, value, conditions); }

int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, Dstring& value, ConditionList& conditions) {
  return ReadText(root, path, name, value, conditions);
}

int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, DataParcel& value, ConditionList& conditions) {
  Dstring text;
  if (int result = ReadText(root, path, name, text, conditions)) return result;
  return ParseItems(text, value, conditions);
}

int VYRRegistryProfile::GetValue(Hive root, const Dstring& path, const Dstring& name, LispList& value, ConditionList& conditions) {
  Dstring text;
  if (int result = ReadText(root, path, name, text, conditions)) return result;
  return ParseList(text, value, conditions);
}

int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, long value, ConditionList& conditions) { return WriteText(root, path, name, TypedItem(value), conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, unsigned long value, ConditionList& conditions) { return WriteText(root, path, name, TypedItem(value), conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, const Dstring& value, ConditionList& conditions) { return WriteText(root, path, name, value, conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, float value, ConditionList& conditions) { return WriteText(root, path, name, TypedItem(value), conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, double value, ConditionList& conditions) { return WriteText(root, path, name, TypedItem(value), conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, const DataParcel& value, ConditionList& conditions) { return WriteText(root, path, name, ListText(value), conditions); }
int VYRRegistryProfile::SetValue(Hive root, const Dstring& path, const Dstring& name, const LispList& value, ConditionList& conditions) { return WriteText(root, path, name, ListText(value), conditions); }

int VYRRegistryProfile::DeleteKey(Hive root, const Dstring& path, ConditionList& conditions) {
  const registry::Status status = registry::Key::Delete(root, path.c_str());
  return status == registry::Status::Ok ? 0 : RegistryError(status, conditions);
}

int VYRRegistryProfile::DeleteValue(Hive root, const Dstring& path, const Dstring& name, ConditionList& conditions) {
  registry::Key key;
  registry::Status status = registry::Key::Open(root, path.c_str(), key);
  if (status == registry::Status::Ok) status = key.DeleteValue(name.c_str());
  return status == registry::Status::Ok ? 0 : RegistryError(status, conditions);
}
