// io_config_serial_tester.cpp - serial tester directories, USB flag, run mode, overheat word
#include "portlayer/io_config.h"

#include "basetypes/vyrenvironment.h"
#include "config_registry.h"

#include <string>

namespace {

// Copies the stored text (when there is one) over the default.
IoState ReadDirectory(const char* name, const char* fallback, char* directory) {
  CopyText(fallback, directory, IoConfig::kTextBytes);
  registry::Key key;
  std::string stored;
  if (OpenKey(configkeys::kSerialTester, key) && ReadText(key, name, stored))
    CopyText(stored, directory, IoConfig::kTextBytes);
  return IoSuccess;
}

}  // namespace

IoState IoConfig::Read_Lumivane_PatternDirectory(char* directory) {
  return ReadDirectory("UserPatternPath", "c:\\Pattern", directory);
}

IoState IoConfig::Read_Lumivane_SettingDirectory(char* directory) {
  return ReadDirectory("UserSettingPath", "c:\\Setting", directory);
}

// Without a stored path the installation's base directory, so that the server's "sound" folder
// lies beside the default database directory "db".
IoState IoConfig::Read_Lumivane_FirmwareServerDirectory(char* directory) {
  return ReadDirectory("FirmwareServerPath", VYREnvironment::GetEnv(VYRKESSBASEDIR).c_str(),
                       directory);
}

IoState IoConfig::Lumivane_UsbAvailable(int& available) {
  available = 0;
  registry::Key key;
  std::uint32_t stored = 0;
  if (OpenKey(configkeys::kInterfaces, key) && ReadNumber(key, "UsbIntfAvailable", stored))
    available = static_cast<int>(stored);
  return IoSuccess;
}

IoState IoConfig::Read_Lumivane_RunMode(unsigned long& hardware) {
  registry::Key key;
  std::string mode;
  hardware = OpenKey(configkeys::kSerialTester, key) && ReadText(key, "RunMode", mode) &&
                     mode == "Hardware"
                 ? 1
                 : 0;
  return IoSuccess;
}

IoState IoConfig::Read_Lumivane_TemperatureShutdown(OverheatProtection& protection) {
  protection = 0;
  registry::Key key;
  std::uint32_t stored = 0;
  if (OpenKey(configkeys::kSerialTester, key) && ReadNumber(key, "TemperatureShutdown", stored))
    protection = stored;
  return IoSuccess;
}

// A new flag joins the stored one: 2 over a stored 1 stores 3; 0 clears both.
IoState IoConfig::Write_Lumivane_TemperatureShutdown(OverheatProtection protection) {
  registry::Key key;
  if (!CreateKey(configkeys::kSerialTester, key)) return IoSuccess;
  std::uint32_t stored = 0;
  ReadNumber(key, "TemperatureShutdown", stored);
  std::uint32_t value = static_cast<std::uint32_t>(protection);
  if (value != 0 && stored >= 1 && stored <= 3) value |= stored;
  WriteNumber(key, "TemperatureShutdown", value);
  return IoSuccess;
}
