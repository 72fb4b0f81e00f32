// winreg.cpp - key handles and the Win32 registry calls on the project's registry
#include "registry/winreg.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "registry/registry.h"

namespace {

using registry::Hive;
using registry::Status;

struct OpenKey {
  Hive hive = Hive::CurrentUser;
  std::string path;
  REGSAM access = KEY_ALL_ACCESS;
};

std::mutex handlesMutex;
std::map<std::uintptr_t, OpenKey>& Handles() {
  static std::map<std::uintptr_t, OpenKey> handles;
  return handles;
}
std::uintptr_t nextHandle = 0x100;

bool Predefined(HKEY key, OpenKey& open) {
  if (key == HKEY_CLASSES_ROOT) open = {Hive::LocalMachine, "Software\\Classes", KEY_ALL_ACCESS};
  else if (key == HKEY_CURRENT_USER) open = {Hive::CurrentUser, "", KEY_ALL_ACCESS};
  else if (key == HKEY_LOCAL_MACHINE) open = {Hive::LocalMachine, "", KEY_ALL_ACCESS};
  else if (key == HKEY_USERS) open = {Hive::Users, "", KEY_ALL_ACCESS};
  else return false;
  return true;
}

bool Resolve(HKEY key, OpenKey& open) {
  if (Predefined(key, open)) return true;
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto found = Handles().find(reinterpret_cast<std::uintptr_t>(key));
  if (found == Handles().end()) return false;
  open = found->second;
  return true;
}

HKEY NewHandle(const OpenKey& open) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  std::uintptr_t handle = nextHandle;
  nextHandle += 4;
  Handles()[handle] = open;
  return reinterpret_cast<HKEY>(handle);
}

std::string Join(const std::string& path, LPCSTR subKey) {
  if (!subKey || !*subKey) return path;
  return path.empty() ? std::string(subKey) : path + "\\" + subKey;
}

LONG ErrorOf(Status status) {
  switch (status) {
    case Status::Ok: return ERROR_SUCCESS;
    case Status::NotFound: return ERROR_FILE_NOT_FOUND;
    case Status::WrongType:
    case Status::BadName: return ERROR_INVALID_PARAMETER;
    case Status::IoError: return ERROR_BADDB;
  }
  return ERROR_BADDB;
}

// Opens the store key behind a handle; the error it answers otherwise.
LONG OpenStoreKey(HKEY key, registry::Key& storeKey, OpenKey* open = nullptr) {
  OpenKey found;
  if (!Resolve(key, found)) return ERROR_INVALID_HANDLE;
  if (open) *open = found;
  return ErrorOf(registry::Key::Open(found.hive, found.path, storeKey));
}

// Copies a name into a caller's buffer whose size counts characters with the terminator.
LONG CopyName(const std::string& name, LPSTR buffer, LPDWORD size) {
  if (!buffer || !size) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *size) {
    *size = static_cast<DWORD>(name.size() + 1);
    return ERROR_MORE_DATA;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// Hands a value's bytes over as RegQueryValueEx does.
LONG CopyData(const registry::RawValue& raw, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (type) *type = raw.type;
  if (data && !size) return ERROR_INVALID_PARAMETER;
  if (!size) return ERROR_SUCCESS;
  DWORD needed = static_cast<DWORD>(raw.bytes.size());
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data) std::memcpy(data, raw.bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

void SetFileTime(std::uint64_t time, FILETIME* out) {
  if (!out) return;
  out->dwLowDateTime = static_cast<DWORD>(time);
  out->dwHighDateTime = static_cast<DWORD>(time >> 32);
}

void SetIf(LPDWORD out, std::size_t value) {
  if (out) *out = static_cast<DWORD>(value);
}

// What a notification waits to see change: the key's write time and, when asked, its sub-keys.
std::string ChangeStamp(const registry::Key& key, bool names) {
  registry::KeyStamp stamp;
  key.ReadStamp(stamp);
  std::string seen = std::to_string(stamp.lastWriteTime);
  std::vector<std::string> subKeys;
  if (names && key.ListSubkeys(subKeys) == Status::Ok)
    for (const std::string& name : subKeys) seen += "\\" + name;
  return seen;
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  OpenKey parent;
  if (!Resolve(key, parent)) return ERROR_INVALID_HANDLE;
  OpenKey opened{parent.hive, Join(parent.path, subKey), access};
  registry::Key storeKey;
  LONG error = ErrorOf(registry::Key::Open(opened.hive, opened.path, storeKey));
  if (error == ERROR_SUCCESS) *result = NewHandle(opened);
  return error;
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR keyClass, DWORD options, REGSAM access,
                    LPSECURITY_ATTRIBUTES, PHKEY result, LPDWORD disposition) {
  if (!result || !subKey) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  OpenKey parent;
  if (!Resolve(key, parent)) return ERROR_INVALID_HANDLE;
  OpenKey opened{parent.hive, Join(parent.path, subKey), access};
  registry::Key storeKey;
  bool created = false;
  LONG error = ErrorOf(registry::Key::Create(
      opened.hive, opened.path, keyClass ? keyClass : "", storeKey, created,
      (options & REG_OPTION_VOLATILE) ? registry::Persistence::Volatile
                                      : registry::Persistence::Persistent));
  if (error != ERROR_SUCCESS) return error;
  *result = NewHandle(opened);
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  OpenKey predefined;
  if (Predefined(key, predefined)) return ERROR_SUCCESS;
  std::lock_guard<std::mutex> lock(handlesMutex);
  return Handles().erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  registry::Key storeKey;
  LONG error = OpenStoreKey(key, storeKey);
  if (error != ERROR_SUCCESS) return error;
  registry::RawValue raw;
  error = ErrorOf(storeKey.ReadRaw(name ? name : "", raw));
  return error == ERROR_SUCCESS ? CopyData(raw, type, data, size) : error;
}

LONG RegSetValueEx(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  registry::Key storeKey;
  OpenKey open;
  LONG error = OpenStoreKey(key, storeKey, &open);
  if (error != ERROR_SUCCESS) return error;
  if (!(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  if (!data && size) return ERROR_INVALID_PARAMETER;
  std::string bytes(reinterpret_cast<const char*>(data), data ? size : 0);
  return ErrorOf(storeKey.WriteRaw(name ? name : "", type, bytes));
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass,
                  LPDWORD classSize, FILETIME* lastWriteTime) {
  registry::Key storeKey;
  OpenKey open;
  LONG error = OpenStoreKey(key, storeKey, &open);
  if (error != ERROR_SUCCESS) return error;
  std::vector<std::string> names;
  error = ErrorOf(storeKey.ListSubkeys(names));
  if (error != ERROR_SUCCESS) return error;
  if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
  registry::Key subKey;
  registry::KeyStamp stamp;
  if (registry::Key::Open(open.hive, Join(open.path, names[index].c_str()), subKey) == Status::Ok)
    subKey.ReadStamp(stamp);
  error = CopyName(names[index], name, nameSize);
  if (error == ERROR_SUCCESS && keyClass) error = CopyName(stamp.keyClass, keyClass, classSize);
  SetFileTime(stamp.lastWriteTime, lastWriteTime);
  return error;
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type,
                  LPBYTE data, LPDWORD dataSize) {
  registry::Key storeKey;
  LONG error = OpenStoreKey(key, storeKey);
  if (error != ERROR_SUCCESS) return error;
  std::vector<registry::ValueInfo> values;
  error = ErrorOf(storeKey.ListValues(values));
  if (error != ERROR_SUCCESS) return error;
  if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
  registry::RawValue raw;
  error = ErrorOf(storeKey.ReadRaw(values[index].name, raw));
  if (error != ERROR_SUCCESS) return error;
  error = CopyName(values[index].name, name, nameSize);
  LONG copied = CopyData(raw, type, data, dataSize);
  return error != ERROR_SUCCESS ? error : copied;
}

LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD, LPDWORD subKeys,
                     LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values,
                     LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                     LPDWORD securityDescriptorSize, FILETIME* lastWriteTime) {
  registry::Key storeKey;
  OpenKey open;
  LONG error = OpenStoreKey(key, storeKey, &open);
  if (error != ERROR_SUCCESS) return error;
  registry::KeyStamp stamp;
  std::vector<std::string> names;
  std::vector<registry::ValueInfo> valueInfos;
  if (storeKey.ReadStamp(stamp) != Status::Ok || storeKey.ListSubkeys(names) != Status::Ok ||
      storeKey.ListValues(valueInfos) != Status::Ok)
    return ERROR_BADDB;
  std::size_t longestName = 0, longestClass = 0, longestValueName = 0, largestValue = 0;
  for (const std::string& name : names) {
    longestName = std::max(longestName, name.size());
    registry::Key subKey;
    registry::KeyStamp subStamp;
    if (registry::Key::Open(open.hive, Join(open.path, name.c_str()), subKey) == Status::Ok &&
        subKey.ReadStamp(subStamp) == Status::Ok)
      longestClass = std::max(longestClass, subStamp.keyClass.size());
  }
  for (const registry::ValueInfo& info : valueInfos) {
    longestValueName = std::max(longestValueName, info.name.size());
    registry::RawValue raw;
    if (storeKey.ReadRaw(info.name, raw) == Status::Ok)
      largestValue = std::max(largestValue, raw.bytes.size());
  }
  if (keyClass) {
    error = CopyName(stamp.keyClass, keyClass, classSize);
    if (error != ERROR_SUCCESS) return error;
  } else {
    SetIf(classSize, stamp.keyClass.size());
  }
  SetIf(subKeys, names.size());
  SetIf(maxSubKeyLength, longestName);
  SetIf(maxClassLength, longestClass);
  SetIf(values, valueInfos.size());
  SetIf(maxValueNameLength, longestValueName);
  SetIf(maxValueLength, largestValue);
  SetIf(securityDescriptorSize, 0);
  SetFileTime(stamp.lastWriteTime, lastWriteTime);
  return ERROR_SUCCESS;
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
  if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
  OpenKey parent;
  if (!Resolve(key, parent)) return ERROR_INVALID_HANDLE;
  std::string path = Join(parent.path, subKey);
  registry::Key storeKey;
  LONG error = ErrorOf(registry::Key::Open(parent.hive, path, storeKey));
  if (error != ERROR_SUCCESS) return error;
  std::vector<std::string> names;
  if (storeKey.ListSubkeys(names) != Status::Ok) return ERROR_BADDB;
  if (!names.empty()) return ERROR_ACCESS_DENIED;
  return ErrorOf(registry::Key::Delete(parent.hive, path));
}

LONG RegDeleteValue(HKEY key, LPCSTR name) {
  registry::Key storeKey;
  OpenKey open;
  LONG error = OpenStoreKey(key, storeKey, &open);
  if (error != ERROR_SUCCESS) return error;
  if (!(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  return ErrorOf(storeKey.DeleteValue(name ? name : ""));
}

LONG RegFlushKey(HKEY key) {
  OpenKey open;
  return Resolve(key, open) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE, BOOL asynchronous) {
  registry::Key storeKey;
  LONG error = OpenStoreKey(key, storeKey);
  if (error != ERROR_SUCCESS) return error;
  if (asynchronous) return ERROR_NOT_SUPPORTED;
  bool names = watchSubtree || (filter & REG_NOTIFY_CHANGE_NAME);
  std::string before = ChangeStamp(storeKey, names);
  // The store is files that any process may write: it is looked at again until it changed.
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    registry::Key current;
    error = OpenStoreKey(key, current);
    if (error == ERROR_INVALID_HANDLE) return error;
    if (error != ERROR_SUCCESS || ChangeStamp(current, names) != before) return ERROR_SUCCESS;
  }
}

LONG RegConnectRegistry(LPCSTR machine, HKEY key, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (machine && *machine) return ERROR_NOT_SUPPORTED;
  if (key != HKEY_LOCAL_MACHINE && key != HKEY_USERS) return ERROR_INVALID_HANDLE;
  OpenKey root;
  Predefined(key, root);
  *result = NewHandle(root);
  return ERROR_SUCCESS;
}

LONG RegLoadKey(HKEY, LPCSTR, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LONG RegUnLoadKey(HKEY, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LONG RegSaveKey(HKEY, LPCSTR, LPSECURITY_ATTRIBUTES) { return ERROR_NOT_SUPPORTED; }
LONG RegRestoreKey(HKEY, LPCSTR, DWORD) { return ERROR_NOT_SUPPORTED; }
LONG RegReplaceKey(HKEY, LPCSTR, LPCSTR, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LONG RegGetKeySecurity(HKEY, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR, LPDWORD) {
  return ERROR_NOT_SUPPORTED;
}
LONG RegSetKeySecurity(HKEY, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR) {
  return ERROR_NOT_SUPPORTED;
}
