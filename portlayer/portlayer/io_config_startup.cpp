// io_config_startup.cpp - start-up switches and programs, and the hardware initialization status
#include "portlayer/io_config.h"

#include "config_messages.h"
#include "config_registry.h"
#include "portlayer/io_err_string.h"
#include "portlayer/xdg_autostart.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// Start-up letters in the order they are stored, by switch.
constexpr struct {
  char letter;
  IoCStartType type;
} kLetters[] = {{'B', IoCStartCheckVersions},
                {'S', IoCStartFirmwareServer},
                {'G', IoCStartUserInterfaces},
                {'H', IoCStartGpibGateway}};

// The Run key exists on every installation; where the registry starts empty it is made.
bool OpenRunKey(registry::Key& key) {
  return CreateKey(configkeys::kRun, key);
}

}  // namespace

IoState IoConfig::StartUp_ReadFromRegistry(IoErrString& errors) {
  registry::Key config;
  if (!OpenKey(configkeys::kConfig, config))
    return RegistryError(errors, configtext::kConfigKeyMissing);
  IoState result = IoSuccess;

  std::string starter;
  if (!ReadText(config, "Starter", starter)) {
    starter = "BSG";
    RegistryError(errors, configtext::kUsingDefaults);
    result = IoDoneWithNote;
  }
  for (char& c : starter)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [letter, type] : kLetters)
    if (starter.find(letter) != std::string::npos) startUp_[type] = true;

  std::string count;
  if (!ReadText(config, "NumUserInterfaces", count)) {
    numUserInterfaces_ = 1;
    RegistryError(errors, configtext::kUsingDefaults);
    result = IoDoneWithNote;
  } else {
    numUserInterfaces_ = std::atoi(count.c_str());
  }

  registry::Key run;
  if (!OpenRunKey(run)) return RegistryError(errors, configtext::kRunKeyMissing);
  std::string program;
  if (ReadText(run, "Velmora38655Startup", program) || ReadText(run, "QX38655Startup", program)) {
    StartUp_SetAutoStartEXE(program.c_str());
    startUp_[IoCStartAuto] = true;
  }
  return result;
}

IoState IoConfig::StartUp_StoreToRegistry(IoErrString& errors) {
  registry::Key config;
  if (!OpenKey(configkeys::kConfig, config))
    return RegistryError(errors, configtext::kConfigKeyMissing);
  IoState result = IoSuccess;

  std::string starter;
  for (const auto& [letter, type] : kLetters)
    if (startUp_[type]) starter += letter;
  if (!WriteText(config, "Starter", starter.empty() ? "Empty" : starter))
    result = RegistryError(errors, configtext::kStarterNotWritten);
  if (!WriteText(config, "NumUserInterfaces", std::to_string(numUserInterfaces_)))
    result = RegistryError(errors, configtext::kNumUserInterfacesNotWritten);

  registry::Key run;
  if (!OpenRunKey(run)) return RegistryError(errors, configtext::kRunKeyMissing);
  run.DeleteValue("QX38655Startup");
  run.DeleteValue("Velmora38655Startup");
  RemoveAutostartEntry();
  if (startUp_[IoCStartAuto]) {
    if (autoStartExe_[0] == '\0')
      result = RegistryError(errors, configtext::kNoAutorunProgram);
    else if (!WriteText(run, "Velmora38655Startup", autoStartExe_) ||
             !WriteAutostartEntry(autoStartExe_))
      result = IoFailed;
  }
  return result;
}

IoState IoConfig::CONFIG_DeleteAutoRun() {
  registry::Key run;
  if (!OpenRunKey(run)) return IoFailed;
  run.DeleteValue("VELMORA38655CONFIG");
  return IoSuccess;
}

IoState IoConfig::HWPRIME_ReadStatus(int& finished) {
  registry::Key key;
  std::uint32_t value = 0;
  if (!OpenKey(configkeys::kHwprime, key, registry::Hive::CurrentUser) ||
      !ReadNumber(key, "HwprimeFinished", value))
    return IoFailed;
  finished = static_cast<int>(value);
  return IoSuccess;
}

IoState IoConfig::HWPRIME_WriteStatusInformation(int finished) {
  registry::Key product;
  registry::Key key;
  if (!CreateKey(configkeys::kProduct, product, registry::Hive::CurrentUser) ||
      !CreateKey(configkeys::kHwprime, key, registry::Hive::CurrentUser,
                 registry::Persistence::Volatile))
    return IoFailed;
  return WriteNumber(key, "HwprimeFinished", static_cast<std::uint32_t>(finished)) ? IoSuccess
                                                                                   : IoFailed;
}

IoState IoConfig::HWPRIME_DeleteAllStatusInformation() {
  return registry::Key::Delete(registry::Hive::CurrentUser, configkeys::kHwprime) ==
                 registry::Status::Ok
             ? IoSuccess
             : IoFailed;
}
