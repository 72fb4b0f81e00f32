// wexlinterfaces.cpp - the library's interface keys in the registry
#include "wexl/wexlinterfaces.h"

#include <strings.h>

#include <cstdint>

#include "registry/registry.h"

namespace wexl {
namespace {

constexpr char kInterfacesPath[] = "Software\\Velmora\\PortKit\\CurrentVersion";
constexpr int kMostInterfaces = 64;

std::string KeyPath(int index) { return std::string(kInterfacesPath) + "\\INTF" + std::to_string(index); }

// The number of the key whose "Name" is the name; -1 when none.
int IndexOf(const std::string& name, InterfaceEntry* entry) {
  for (int index = 0; index < kMostInterfaces; ++index) {
    registry::Key key;
    if (registry::Key::Open(registry::Hive::LocalMachine, KeyPath(index), key) != registry::Status::Ok) continue;
    std::string keyName;
    if (key.ReadText("Name", keyName) != registry::Status::Ok || ::strcasecmp(keyName.c_str(), name.c_str()) != 0)
      continue;
    if (entry != nullptr) {
      entry->name = keyName;
      entry->kind.clear();
      key.ReadText("Interface", entry->kind);
      std::uint32_t unit = 0;
      key.ReadNumber("LU", unit);
      entry->logicalUnit = static_cast<int>(unit);
    }
    return index;
  }
  return -1;
}

}  // namespace

int AddInterface(const InterfaceEntry& entry) {
  if (entry.name.empty() || IndexOf(entry.name, nullptr) >= 0) return -1;
  for (int index = 0; index < kMostInterfaces; ++index) {
    registry::Key key;
    if (registry::Key::Open(registry::Hive::LocalMachine, KeyPath(index), key) == registry::Status::Ok) continue;
    if (registry::Key::Create(registry::Hive::LocalMachine, KeyPath(index), key) != registry::Status::Ok ||
        key.WriteText("Name", entry.name) != registry::Status::Ok ||
        key.WriteText("Interface", entry.kind) != registry::Status::Ok ||
        key.WriteNumber("LU", static_cast<std::uint32_t>(entry.logicalUnit)) != registry::Status::Ok)
      return -1;
    return index;
  }
  return -1;
}

bool FindInterface(const std::string& name, InterfaceEntry& entry) { return IndexOf(name, &entry) >= 0; }

bool RemoveInterface(const std::string& name) {
  const int index = IndexOf(name, nullptr);
  return index >= 0 && registry::Key::Delete(registry::Hive::LocalMachine, KeyPath(index)) == registry::Status::Ok;
}

}  // namespace wexl
