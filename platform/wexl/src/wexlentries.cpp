// wexlentries.cpp - interface entries as registry keys: create, delete, rename, values, marks
#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "registry/registry.h"
#include "wexl/wexlconfig.h"

namespace wexl {

const char kInterfacesPath[] = "Software\\Velmora\\PortKit\\CurrentVersion";

namespace {

constexpr char kKeyPrefix[] = "INTF";
constexpr char kValidValue[] = "Valid";

std::string PathOf(const std::string& keyName) { return std::string(kInterfacesPath) + "\\" + keyName; }

bool OpenEntry(const std::string& keyName, registry::Key& key) {
  return !keyName.empty() && registry::Key::Open(registry::Hive::LocalMachine, PathOf(keyName), key) ==
                                 registry::Status::Ok;
}

}  // namespace

std::string CreateEntry() {
  for (int index = 0;; ++index) {
    const std::string keyName = kKeyPrefix + std::to_string(index);
    registry::Key key;
    if (OpenEntry(keyName, key)) continue;
    if (registry::Key::Create(registry::Hive::LocalMachine, PathOf(keyName), key) != registry::Status::Ok) return {};
    return keyName;
  }
}

bool MakeEntry(const std::string& keyName) {
  registry::Key key;
  return !keyName.empty() &&
         registry::Key::Create(registry::Hive::LocalMachine, PathOf(keyName), key) == registry::Status::Ok;
}

bool DeleteEntry(const std::string& keyName) {
  return !keyName.empty() &&
         registry::Key::Delete(registry::Hive::LocalMachine, PathOf(keyName)) == registry::Status::Ok;
}

bool RenameEntry(const std::string& keyName, const std::string& newKeyName) {
  registry::Key from;
  registry::Key to;
  std::vector<registry::ValueInfo> values;
  if (!OpenEntry(keyName, from) || OpenEntry(newKeyName, to) || from.ListValues(values) != registry::Status::Ok ||
      registry::Key::Create(registry::Hive::LocalMachine, PathOf(newKeyName), to) != registry::Status::Ok)
    return false;
  for (const registry::ValueInfo& value : values) {
    registry::RawValue raw;
    if (from.ReadRaw(value.name, raw) != registry::Status::Ok ||
        to.WriteRaw(value.name, raw.type, raw.bytes) != registry::Status::Ok)
      return false;
  }
  return DeleteEntry(keyName);
}

std::vector<std::string> EntryKeys() {
  std::vector<std::string> keys;
  registry::Key parent;
  std::vector<std::string> names;
  if (registry::Key::Open(registry::Hive::LocalMachine, kInterfacesPath, parent) != registry::Status::Ok ||
      parent.ListSubkeys(names) != registry::Status::Ok)
    return keys;
  for (const std::string& name : names) {
    if (::strncasecmp(name.c_str(), kKeyPrefix, sizeof kKeyPrefix - 1) == 0) keys.push_back(name);
  }
  return keys;
}

bool ReadEntryText(const std::string& keyName, const std::string& value, std::string& text) {
  registry::Key key;
  if (!OpenEntry(keyName, key)) return false;
  std::uint32_t number = 0;
  if (key.ReadNumber(value, number) == registry::Status::Ok) {
    text = std::to_string(number);
    return true;
  }
  return key.ReadText(value, text) == registry::Status::Ok;
}

bool ParseEntryNumber(const std::string& text, long& number) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return false;
  int base = 10;
  if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
    base = 16;
    at += 2;
  } else if (text.compare(at, 2, "0b") == 0 || text.compare(at, 2, "0B") == 0) {
    base = 2;
    at += 2;
  } else if (text[at] == '0' && at + 1 < text.size()) {
    base = 8;
  }
  const char* begin = text.c_str() + at;
  char* end = nullptr;
  const long parsed = std::strtol(begin, &end, base);
  if (end == begin || *end != '\0') return false;
  number = parsed;
  return true;
}

long ReadEntryNumber(const std::string& keyName, const std::string& value, long fallback) {
  std::string text;
  long number = 0;
  return ReadEntryText(keyName, value, text) && ParseEntryNumber(text, number) ? number : fallback;
}

bool WriteEntryText(const std::string& keyName, const std::string& value, const std::string& text) {
  registry::Key key;
  return OpenEntry(keyName, key) && key.WriteText(value, text) == registry::Status::Ok;
}

bool MarkEntry(const std::string& keyName, const std::string& driver, int valid) {
  registry::Key key;
  return OpenEntry(keyName, key) && key.WriteText("Interface", driver) == registry::Status::Ok &&
         key.WriteNumber(kValidValue, valid != 0 ? 1 : 0) == registry::Status::Ok;
}

bool EntryValid(const std::string& keyName) { return ReadEntryNumber(keyName, kValidValue, 0) != 0; }

}  // namespace wexl
