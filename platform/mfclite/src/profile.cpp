// profile.cpp - the program's profile below HKEY_CURRENT_USER
#include "mfclite/profile.h"

#include "registry/winreg.h"

namespace mfclite {

namespace {

std::string& Root() {
  static std::string root;
  return root;
}

// The section's key, created for writing; null when there is no profile or the key fails.
HKEY OpenSection(const std::string& section, bool create) {
  if (Root().empty() || section.empty()) return nullptr;
  const std::string path = Root() + "\\" + section;
  HKEY key = nullptr;
  const LONG result = create ? RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                              &key, nullptr)
                             : RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
  return result == ERROR_SUCCESS ? key : nullptr;
}

bool Write(const std::string& section, const std::string& entry, DWORD type, const void* data, DWORD size) {
  HKEY key = OpenSection(section, true);
  if (!key) return false;
  const LONG result = RegSetValueEx(key, entry.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

}  // namespace

void SetRegistryKey(const std::string& maker, const std::string& application) {
  Root() = "Software\\" + maker + "\\" + application;
}

std::string GetProfileRoot() { return Root(); }

int GetProfileInt(const std::string& section, const std::string& entry, int fallback) {
  HKEY key = OpenSection(section, false);
  if (!key) return fallback;
  DWORD type = 0, value = 0, size = sizeof value;
  const LONG result = RegQueryValueEx(key, entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_DWORD ? static_cast<int>(value) : fallback;
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  const DWORD number = static_cast<DWORD>(value);
  return Write(section, entry, REG_DWORD, &number, sizeof number);
}

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback) {
  HKEY key = OpenSection(section, false);
  if (!key) return fallback;
  DWORD type = 0, size = 0;
  std::string text;
  LONG result = RegQueryValueEx(key, entry.c_str(), nullptr, &type, nullptr, &size);
  if (result == ERROR_SUCCESS && type == REG_SZ) {
    text.resize(size);
    result = RegQueryValueEx(key, entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
    text.resize(size);
    while (!text.empty() && text.back() == '\0') text.pop_back();
  }
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_SZ ? text : fallback;
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
  return Write(section, entry, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

bool DeleteProfileSection(const std::string& section) {
  if (Root().empty() || section.empty()) return false;
  const LONG result = RegDeleteKey(HKEY_CURRENT_USER, (Root() + "\\" + section).c_str());
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

}  // namespace mfclite
