// gatewaysettings.cpp - reading and writing the gateway's settings key
#include "busgateway/gatewaysettings.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "busgateway/terminatorinput.h"
#include "gpibboard/logfile.h"
#include "registry/registry.h"

const char kGatewaySettingsKey[] = "Software\\Velmora\\Velmora 38655\\GPIB Gateway";
const char kGatewayLegacyKey[] = "Software\\Merrowe-Castell\\VYR\\QXIB-Daemon\\Settings";

namespace {

constexpr int kDefaultTimeoutMs = 500;
constexpr int kDefaultDepth = 1000;
constexpr int kMostStoredDepth = 31999;

// The decimal number at the start of the text value; 0 when it is missing or none.
int ReadNumber(const registry::Key& key, const char* name) {
  std::string text;
  if (key.ReadText(name, text) != registry::Status::Ok) return 0;
  return std::atoi(text.c_str());
}

int TimeoutOf(int stored) { return stored == 0 ? kDefaultTimeoutMs : stored; }
int DepthOf(int stored) { return stored < 1 || stored > kMostStoredDepth ? kDefaultDepth : stored; }
// A switch that is neither 0 nor 1 takes its default.
int SwitchOf(int stored, int fallback) { return stored == 0 || stored == 1 ? stored : fallback; }

void ReadValues(const registry::Key& key, GatewaySettings& settings, CLogFile* log) {
  std::string name;
  if (key.ReadText("Name", name) == registry::Status::Ok) {
    settings.lastInterface = name;
    if (log != nullptr) log->Write("  Last used interface: " + name);
  }
  GatewayTransferBlock& transfer = settings.transfer;
  transfer.writeTimeoutMs = TimeoutOf(ReadNumber(key, "Write Timeout"));
  transfer.readTimeoutMs = TimeoutOf(ReadNumber(key, "Read Timeout"));
  transfer.terminatorOn = SwitchOf(ReadNumber(key, "Terminator set"), 0);
  transfer.terminator = '\n';
  if (transfer.terminatorOn != 0) {
    // A stored character outside 0 to 127 (which the dialogs never store) reads as LF.
    const int character = ReadNumber(key, "Terminator");
    if (character >= 0 && character <= kMostTerminator) transfer.terminator = character;
  }
  GatewayMonitorBlock& monitor = settings.monitor;
  monitor.readDepth = DepthOf(ReadNumber(key, "Readbuf"));
  monitor.writeDepth = DepthOf(ReadNumber(key, "Writebuf"));
  monitor.readListOn = SwitchOf(ReadNumber(key, "Read buffer enabled"), 1);
  monitor.writeListOn = SwitchOf(ReadNumber(key, "Write buffer enabled"), 1);
}

std::string Formatted(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Deletes the child of the parent key when the child has no subkeys left.
void DeleteEmptyChild(registry::Hive hive, const std::string& parent, const std::string& child) {
  registry::Key parentKey;
  if (registry::Key::Open(hive, parent, parentKey) != registry::Status::Ok) return;
  registry::Key childKey;
  std::vector<std::string> subkeys;
  const std::string path = parent + "\\" + child;
  if (registry::Key::Open(hive, path, childKey) != registry::Status::Ok ||
      childKey.ListSubkeys(subkeys) != registry::Status::Ok || !subkeys.empty())
    return;
  registry::Key::Delete(hive, path);
}

}  // namespace

void ReadGatewaySettings(GatewaySettings& settings, CLogFile* log) {
  if (log != nullptr) log->Write(std::string("Reading registry: ") + kGatewaySettingsKey);
  settings.lastInterface.clear();
  registry::Key key;
  if (registry::Key::Open(registry::Hive::LocalMachine, kGatewaySettingsKey, key) == registry::Status::Ok) {
    ReadValues(key, settings, log);
    return;
  }
  registry::Key legacy;
  const bool fromLegacy =
      registry::Key::Open(registry::Hive::CurrentUser, kGatewayLegacyKey, legacy) == registry::Status::Ok;
  if (fromLegacy) ReadValues(legacy, settings, log);
  if (log != nullptr) log->Write("Key does not exist, creating...");
  registry::Key::Create(registry::Hive::LocalMachine, kGatewaySettingsKey, key);
  if (!fromLegacy) {
    settings.transfer = GatewayTransferBlock{};
    settings.monitor = GatewayMonitorBlock{};
  }
}

void WriteGatewaySettings(const GatewaySettings& settings) {
  registry::Key key;
  if (registry::Key::Create(registry::Hive::LocalMachine, kGatewaySettingsKey, key) == registry::Status::Ok) {
    const GatewayTransferBlock& transfer = settings.transfer;
    const GatewayMonitorBlock& monitor = settings.monitor;
    key.WriteText("Name", settings.lastInterface);
    key.WriteText("Write Timeout", Formatted("%06d", transfer.writeTimeoutMs));
    key.WriteText("Read Timeout", Formatted("%06d", transfer.readTimeoutMs));
    key.WriteText("Terminator set", Formatted("%1d", transfer.terminatorOn));
    key.WriteText("Terminator", Formatted("%03d", static_cast<signed char>(transfer.terminator)));
    key.WriteText("Readbuf", Formatted("%05d", monitor.readDepth));
    key.WriteText("Writebuf", Formatted("%05d", monitor.writeDepth));
    key.WriteText("Read buffer enabled", Formatted("%1d", monitor.readListOn));
    key.WriteText("Write buffer enabled", Formatted("%1d", monitor.writeListOn));
  }
  const registry::Hive user = registry::Hive::CurrentUser;
  DeleteEmptyChild(user, "Software\\Merrowe-Castell\\VYR\\QXIB-Daemon", "Settings");
  DeleteEmptyChild(user, "Software\\Merrowe-Castell\\VYR", "QXIB-Daemon");
  DeleteEmptyChild(user, "Software\\Merrowe-Castell", "VYR");
}
