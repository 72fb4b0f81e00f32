// regkeyprofile.cpp - profile-style reads and writes of one value below the default path
#include "qzcommon/qzRegKey.h"

std::string CqzRegKey::ProfilePath(const char* section) const {
  if (!section || !*section) return defaultPath_;
  return defaultPath_.empty() ? std::string(section) : defaultPath_ + "\\" + section;
}

std::string CqzRegKey::ReadString(const char* section, const char* entry,
                                  const char* defaultText) {
  std::string fallback = defaultText ? defaultText : "";
  std::string path = ProfilePath(section);
  if (path.empty() || !entry) return fallback;
  std::string text;
  bool read = Open(path.c_str(), KEY_READ) && GetValue(entry, text);
  Close();
  return read ? text : fallback;
}

int CqzRegKey::ReadInt(const char* section, const char* entry, int defaultNumber) {
  std::string path = ProfilePath(section);
  if (path.empty() || !entry) return defaultNumber;
  DWORD number = 0;
  bool read = Open(path.c_str(), KEY_READ) && GetValue(entry, number);
  Close();
  return read ? static_cast<int>(number) : defaultNumber;
}

bool CqzRegKey::WriteString(const char* section, const char* entry, const char* text) {
  std::string path = ProfilePath(section);
  if (path.empty() || !entry || !text) return MissingArgument();
  return Create(path.c_str()) && SetValue(entry, std::string(text));
}

bool CqzRegKey::WriteInt(const char* section, const char* entry, int number) {
  std::string path = ProfilePath(section);
  if (path.empty() || !entry) return MissingArgument();
  return Create(path.c_str()) && SetValue(entry, static_cast<DWORD>(number));
}

bool CqzRegKey::WriteBinary(const char* entry, const std::vector<BYTE>& bytes) {
  if (defaultPath_.empty() || !entry) return MissingArgument();
  return Create(defaultPath_.c_str()) && SetValue(entry, bytes);
}
