// wexlinterfaces.cpp - the library's interface keys in the registry
#include "wexl/wexlinterfaces.h"

#include <strings.h>

#include <cstdint>

#include "registry/registry.h"
#include "wexl/wexlconfig.h"

namespace wexl {
namespace {

// The key name of the entry whose "Name" is the name; empty when none.
std::string KeyOf(const std::string& name, InterfaceEntry* entry) {
  for (const std::string& keyName : EntryKeys()) {
    std::string keyValue;
    if (!ReadEntryText(keyName, "Name", keyValue) || ::strcasecmp(keyValue.c_str(), name.c_str()) != 0) continue;
    if (entry != nullptr) {
      entry->name = keyValue;
      entry->kind.clear();
      ReadEntryText(keyName, "Interface", entry->kind);
      entry->logicalUnit = static_cast<int>(ReadEntryNumber(keyName, "LU", 0));
      entry->busAddress = static_cast<int>(ReadEntryNumber(keyName, "BusAddr", 0));
      entry->systemController = static_cast<int>(ReadEntryNumber(keyName, "SysCtl", 0));
      entry->logErrors.clear();
      ReadEntryText(keyName, "log_errors", entry->logErrors);
    }
    return keyName;
  }
  return {};
}

}  // namespace

int AddInterface(const InterfaceEntry& entry) {
  if (entry.name.empty() || !KeyOf(entry.name, nullptr).empty()) return -1;
  const std::string keyName = CreateEntry();
  registry::Key key;
  if (keyName.empty() ||
      registry::Key::Open(registry::Hive::LocalMachine, std::string(kInterfacesPath) + "\\" + keyName, key) !=
          registry::Status::Ok ||
      key.WriteText("Name", entry.name) != registry::Status::Ok ||
      key.WriteText("Interface", entry.kind) != registry::Status::Ok ||
      key.WriteNumber("LU", static_cast<std::uint32_t>(entry.logicalUnit)) != registry::Status::Ok ||
      key.WriteNumber("BusAddr", static_cast<std::uint32_t>(entry.busAddress)) != registry::Status::Ok ||
      key.WriteNumber("SysCtl", static_cast<std::uint32_t>(entry.systemController)) != registry::Status::Ok ||
      (!entry.logErrors.empty() && key.WriteText("log_errors", entry.logErrors) != registry::Status::Ok))
    return -1;
  return std::stoi(keyName.substr(4));
}

bool FindInterface(const std::string& name, InterfaceEntry& entry) { return !KeyOf(name, &entry).empty(); }

bool RemoveInterface(const std::string& name) {
  const std::string keyName = KeyOf(name, nullptr);
  return !keyName.empty() && DeleteEntry(keyName);
}

}  // namespace wexl
