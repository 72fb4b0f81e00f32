// startupregistry.cpp - a start-up parameter set read from and written to the registry
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "mainwin/networkproperties.h"
#include "mainwin/startupconfig.h"
#include "registryvalues.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "registry/registry.h"
#include "riglink/vyrinstrument.h"

using namespace startupreg;

namespace {

using registry::Hive;
constexpr unsigned long kPingMs = 2000;

}  // namespace

Dstring StartUpSetKey(unsigned long set) {
  Dstring key;
  key.sprintf("%s\\StartUpParameterSet%lu", kGuiKey, set);
  return key;
}

int StartUpConfig::ReadFromRegistry(unsigned long set, ConditionList& conditions) {
  *this = StartUpConfig();
  Dstring lastSystem;
  if (int result = ReadIfThere(kOlderGuiKey, "LastResourceUsed", lastSystem, conditions)) return result;
  if (int result = ReadIfThere(kGuiKey, "LastResourceUsed", lastSystem, conditions)) return result;
  const Dstring path = StartUpSetKey(set);
  Dstring show;
  if (Has(path, "OnStartupShowDialog", conditions)) {
    if (int result = ReadIfThere(path, "OnStartupShowDialog", show, conditions)) return result;
    mShowDialog = show == "1" ? 1 : 0;
  }
  Dstring server = VYREnvironment::GetEnv(VYRKESSSERVER);
  Dstring port = VYREnvironment::GetEnv(VYRKESSPORT);
  if (int result = ReadIfThere(path, "Server", server, conditions)) return result;
  if (int result = ReadIfThere(path, "Port", port, conditions)) return result;
  // An unusable port or a server that does not answer leaves the set incomplete.
  unsigned short portNumber = 0;
  if (!ParsePortNumber(port, portNumber) || PingServer(server, portNumber, kPingMs) == 0) return 0;
  if (int result = Connect(server, port, conditions)) return result;
  return ReadSystemAndSetting(path, lastSystem, conditions);
}

int StartUpConfig::ReadSystemAndSetting(const Dstring& path, const Dstring& lastSystem, ConditionList& conditions) {
  Dstring system = lastSystem;
  if (int result = ReadIfThere(path, "System", system, conditions)) return result;
  if (system.length() == 0) return 0;
  if (int result = OpenSystem(system, conditions, 0)) return result;
  Dstring option;
  if (int result = ReadIfThere(path, "SettingOption", option, conditions)) return result;
  if (option == "open") mSettingOption = panelcore::kSettingOpen;
  if (option == "new") mSettingOption = panelcore::kSettingNew;
  if (option == "use") mSettingOption = panelcore::kSettingUse;
  if (Has(path, "Setting", conditions)) {
    Dstring stored;
    if (int result = ReadIfThere(path, "Setting", stored, conditions)) return result;
    StartUpConfig upper;
    upper.SetSetting(stored);
    int listed = 0;
    bool found = false;
    if (upper.GetSetting() != "UNTITLED") {
      DataParcel names;
      listed = ListSettings(names, conditions);
      for (unsigned long i = 0; listed == 0 && i < names.length(); ++i)
        if (names[i].ValueType() == DIstringT && names[i].s() == upper.GetSetting()) found = true;
    }
    if (!found) {
      // A setting that has gone cannot be opened: the choice is the user's again.
      if (mSettingOption == panelcore::kSettingOpen) mSettingOption = panelcore::kSettingNone;
      return listed;
    }
    mSetting = upper.GetSetting();
  }
  return ReadIfThere(path, "CableDelay", mCableDelay, conditions);
}

int StartUpConfig::WriteToRegistry(unsigned long set, ConditionList& conditions) {
  const Dstring path = StartUpSetKey(set);
  {
    ConditionList ignored;
    for (const char* name :
         {"OnStartupShowDialog", "Server", "Port", "System", "SettingOption", "Setting", "CableDelay"})
      VYRRegistryProfile::DeleteValue(Hive::LocalMachine, path, name, ignored);
    VYRRegistryProfile::DeleteKey(Hive::LocalMachine, kOlderGuiKey, ignored);
    VYRRegistryProfile::DeleteValue(Hive::LocalMachine, kGuiKey, "LastResourceUsed", ignored);
  }
  if (int result = Write(path, "OnStartupShowDialog", mShowDialog != 0 ? "1" : "0", conditions)) return result;
  if (IsConnected() == 0) return 0;
  if (int result = Write(path, "Server", mInstrument->GetHost(), conditions)) return result;
  if (int result = Write(path, "Port", mInstrument->GetPort(), conditions)) return result;
  if (mHandle.length() == 0) return 0;
  Dstring system;
  if (int result = GetCurrentResource(system, conditions)) return result;
  if (int result = Write(path, "System", system, conditions)) return result;
  if (mSettingOption == panelcore::kSettingNone) return 0;
  if (int result = Write(path, "SettingOption", SettingOptionWord(mSettingOption), conditions)) return result;
  if (int result = Write(path, "Setting", mSetting, conditions)) return result;
  return Write(path, "CableDelay", mCableDelay, conditions);
}
