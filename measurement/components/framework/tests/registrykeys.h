// registrykeys.h - what a server library's registration left in the test's registry: a text
// value of a key below HKEY_LOCAL_MACHINE and whether a key is there
#pragma once

#include <string>

#include "registry/registry.h"

// The text value name of the key at path; "<none>" when the key or value is missing.
inline std::string RegistryText(const std::string& path, const std::string& name = "") {
  registry::Key key;
  std::string text = "<none>";
  if (registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok) key.ReadText(name, text);
  return text;
}

inline bool RegistryKeyExists(const std::string& path) {
  registry::Key key;
  return registry::Key::Open(registry::Hive::LocalMachine, path, key) == registry::Status::Ok;
}
