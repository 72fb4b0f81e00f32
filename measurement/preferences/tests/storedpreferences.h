// storedpreferences.h - the stored lines of the program's preferences key, written and read
// straight through the registry for the tests of the store and the dialog
#pragma once

#include <string>

#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"

inline bool StorePreference(const char* name, const std::string& text) {
  CqzRegKey key(HKEY_CURRENT_USER);
  return key.Create(RegistryPaths::kPreferencesKey) && key.SetStringValue(name, text);
}

// The stored line, or "(none)".
inline std::string StoredPreference(const char* name) {
  CqzRegKey key(HKEY_CURRENT_USER);
  std::string text;
  if (!key.Open(RegistryPaths::kPreferencesKey) || !key.GetStringValue(name, text)) return "(none)";
  return text;
}
