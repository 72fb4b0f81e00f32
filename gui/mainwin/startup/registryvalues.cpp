// registryvalues.cpp - the text values of the GUI's registry keys that the start-up keeps
#include "registryvalues.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "registry/registry.h"

namespace startupreg {

const char kGuiKey[] = "SOFTWARE\\Velmora\\Velmora 38655\\Gui";
const char kOlderGuiKey[] = "SOFTWARE\\Merrowe-Castell\\QX38655\\Gui";

bool Has(const Dstring& path, const char* name, ConditionList& conditions) {
  int exists = 0;
  VYRRegistryProfile::Exists(registry::Hive::LocalMachine, path, name, exists, conditions);
  return exists != 0;
}

int ReadIfThere(const Dstring& path, const char* name, Dstring& value, ConditionList& conditions) {
  if (!Has(path, name, conditions)) return 0;
  return VYRRegistryProfile::GetValue(registry::Hive::LocalMachine, path, name, value, conditions);
}

int Write(const Dstring& path, const char* name, const Dstring& value, ConditionList& conditions) {
  return VYRRegistryProfile::SetValue(registry::Hive::LocalMachine, path, name, value, conditions);
}

const char* SettingOptionWord(int option) {
  switch (option) {
    case panelcore::kSettingOpen: return "open";
    case panelcore::kSettingNew: return "new";
    case panelcore::kSettingUse: return "use";
    default: return "";
  }
}

}  // namespace startupreg
