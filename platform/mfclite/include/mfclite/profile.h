// profile.h - the program's profile: named values in sections below
// HKEY_CURRENT_USER\Software\<maker>\<application>, as an application object keeps them
#pragma once

#include <string>

namespace mfclite {

// Puts the profile under Software\<maker>\<application> (SetRegistryKey of the application).
//   mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
//   mfclite::WriteProfileInt("Toolbar-Bar0", "Visible", 1);
void SetRegistryKey(const std::string& maker, const std::string& application);
// The key path below HKEY_CURRENT_USER; empty while none is set (reads then give the defaults
// and writes fail).
std::string GetProfileRoot();
int GetProfileInt(const std::string& section, const std::string& entry, int fallback);
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback);
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
// Removes the section's key with its values (absent: nothing to do, true).
bool DeleteProfileSection(const std::string& section);

}  // namespace mfclite
