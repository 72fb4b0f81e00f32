// regkeyvalues.cpp - reading and writing the values of a CqzRegKey's open key
#include <cstring>
#include <new>

#include "qzcommon/qzRegKey.h"

namespace {

constexpr std::size_t kStringBytes = 2048;

}  // namespace

// Reads a value of the given type through a buffer of the given size; the buffer's bytes as
// they were read.
bool CqzRegKey::ReadTyped(const char* name, DWORD type, std::size_t bufferSize,
                          std::string& bytes) {
  if (!name) return MissingArgument();
  std::string buffer;
  try {
    buffer.assign(bufferSize, '\0');
  } catch (const std::bad_alloc&) {
    return Result(ERROR_NOT_ENOUGH_MEMORY);
  }
  DWORD readType = 0;
  DWORD size = static_cast<DWORD>(bufferSize);
  if (!Result(RegQueryValueEx(openKey_, name, nullptr, &readType,
                              reinterpret_cast<LPBYTE>(buffer.data()), &size)))
    return false;
  if (readType != type) return Result(ERROR_DATATYPE_MISMATCH);
  buffer.resize(size);
  bytes = std::move(buffer);
  return true;
}

bool CqzRegKey::QueryValue(const char* name, DWORD& type, LPBYTE data, DWORD& size) {
  return Result(RegQueryValueEx(openKey_, name, nullptr, &type, data, &size));
}

bool CqzRegKey::GetBinaryValue(const char* name, std::vector<BYTE>& bytes) {
  std::string read;
  if (!ReadTyped(name, REG_BINARY, maxValueDataLength_, read)) return false;
  bytes.assign(read.begin(), read.end());
  return true;
}

bool CqzRegKey::GetDWordValue(const char* name, DWORD& number) {
  std::string read;
  if (!ReadTyped(name, REG_DWORD, sizeof(DWORD), read)) return false;
  if (read.size() != sizeof(DWORD)) return Result(ERROR_DATATYPE_MISMATCH);
  std::memcpy(&number, read.data(), sizeof(DWORD));
  return true;
}

bool CqzRegKey::GetStringValue(const char* name, std::string& text) {
  std::string read;
  if (!ReadTyped(name, REG_SZ, kStringBytes, read)) {
    text.clear();
    return false;
  }
  text = read.c_str();
  return true;
}

bool CqzRegKey::GetStringArrayValue(const char* name, std::vector<std::string>& texts) {
  std::string read;
  if (!ReadTyped(name, REG_MULTI_SZ, maxValueDataLength_, read)) return false;
  texts.clear();
  for (std::size_t at = 0; at < read.size();) {
    std::size_t end = read.find('\0', at);
    if (end == std::string::npos) end = read.size();
    if (end == at) break;  // the empty piece ends the list
    texts.push_back(read.substr(at, end - at));
    at = end + 1;
  }
  return true;
}

bool CqzRegKey::GetValue(const char* name, std::string& text) {
  return name ? GetStringValue(name, text) : MissingArgument();
}

bool CqzRegKey::GetValue(const char* name, std::vector<std::string>& texts) {
  return name ? GetStringArrayValue(name, texts) : MissingArgument();
}

bool CqzRegKey::GetValue(const char* name, DWORD& number) {
  return name ? GetDWordValue(name, number) : MissingArgument();
}

bool CqzRegKey::GetValue(const char* name, std::vector<BYTE>& bytes) {
  return name ? GetBinaryValue(name, bytes) : MissingArgument();
}

bool CqzRegKey::SetValue(const char* name, DWORD type, const BYTE* data, DWORD size) {
  if (!name || !data) return MissingArgument();
  return Result(RegSetValueEx(openKey_, name, 0, type, data, size));
}

bool CqzRegKey::SetBinaryValue(const char* name, const std::vector<BYTE>& bytes) {
  static const BYTE kNothing = 0;  // an empty array still passes data
  return SetValue(name, REG_BINARY, bytes.empty() ? &kNothing : bytes.data(),
                  static_cast<DWORD>(bytes.size()));
}

bool CqzRegKey::SetDWordValue(const char* name, DWORD number) {
  return SetValue(name, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

bool CqzRegKey::SetStringValue(const char* name, const std::string& text) {
  return SetValue(name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  static_cast<DWORD>(text.size() + 1));
}

bool CqzRegKey::SetStringArrayValue(const char* name, const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& text : texts) {
    bytes += text;
    bytes += '\0';
  }
  bytes += '\0';
  return SetValue(name, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(bytes.data()),
                  static_cast<DWORD>(bytes.size()));
}

bool CqzRegKey::SetValue(const char* name, const std::string& text) {
  return name ? SetStringValue(name, text) : MissingArgument();
}

bool CqzRegKey::SetValue(const char* name, const std::vector<std::string>& texts) {
  return name ? SetStringArrayValue(name, texts) : MissingArgument();
}

bool CqzRegKey::SetValue(const char* name, DWORD number) {
  return name ? SetDWordValue(name, number) : MissingArgument();
}

bool CqzRegKey::SetValue(const char* name, const std::vector<BYTE>& bytes) {
  return name ? SetBinaryValue(name, bytes) : MissingArgument();
}

bool CqzRegKey::DeleteValue(const char* name) {
  bool reopened = !openKey_ && Reopen(KEY_ALL_ACCESS);
  bool deleted = Result(RegDeleteValue(openKey_, name));
  if (reopened) {
    LONG error = lastError_;
    CloseOpenKey();
    lastError_ = error;
  }
  return deleted;
}
