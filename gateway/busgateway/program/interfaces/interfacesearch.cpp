// interfacesearch.cpp - reading the configured GPIB interfaces from the registry
#include "busgateway/interfacesearch.h"

#include <cstdint>

#include "gpibboard/logfile.h"
#include "registry/registry.h"

namespace {

constexpr int kInterfaceNumbers = 100;
constexpr char kLibraryKey[] = "Software\\Velmora\\PortKit\\CurrentVersion\\";
constexpr char kOlderLibraryKey[] = "Software\\Merrowe-Castell\\WEXL\\CurrentVersion\\";

// A value as text: a number value reads as its decimal text.
bool ReadText(const registry::Key& key, const char* name, std::string& text) {
  std::uint32_t number = 0;
  if (key.ReadNumber(name, number) == registry::Status::Ok) {
    text = std::to_string(number);
    return true;
  }
  return key.ReadText(name, text) == registry::Status::Ok;
}

bool ReadEither(const registry::Key& key, const char* name, const char* otherName, std::string& text) {
  return ReadText(key, name, text) || (otherName != nullptr && ReadText(key, otherName, text));
}

// The four values of the record from the library's key, or from the older key when the library's
// key of that number is missing; false when either key lacks one of them.
bool ReadRecord(InterfaceRecord& record) {
  registry::Key key;
  if (registry::Key::Open(registry::Hive::LocalMachine, kLibraryKey + record.RegKey, key) == registry::Status::Ok) {
    return ReadText(key, "Interface", record.Board) && ReadText(key, "Name", record.DevName) &&
           ReadEither(key, "SystemController", "SysCtl", record.SysCtl) &&
           ReadEither(key, "BusAddress", "BusAddr", record.Address);
  }
  return registry::Key::Open(registry::Hive::LocalMachine, kOlderLibraryKey + record.RegKey, key) ==
             registry::Status::Ok &&
         ReadText(key, "Interface", record.Board) && ReadText(key, "Name", record.DevName) &&
         ReadText(key, "SysCtl", record.SysCtl) && ReadText(key, "BusAddr", record.Address);
}

}  // namespace

std::vector<InterfaceRecord> SearchInterfaces(CLogFile* log) {
  if (log != nullptr) log->Write("Searching for installed interfaces...");
  std::vector<InterfaceRecord> records;
  for (int number = 0; number < kInterfaceNumbers; ++number) {
    InterfaceRecord record;
    record.RegKey = "INTF" + std::to_string(number);
    if (!ReadRecord(record)) continue;
    if (!record.SysCtl.empty() && record.SysCtl[0] == '0') {
      records.push_back(record);
    } else if (log != nullptr) {
      log->Write("  Can't use " + record.DevName + " because configured as system controller");
    }
  }
  return records;
}
