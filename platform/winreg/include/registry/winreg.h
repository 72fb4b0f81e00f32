// winreg.h - the Win32 registry calls over the project's registry
#pragma once

#include <cstdint>

#include "winlite/wintypes.h"

// Handles of keys. The predefined roots are fixed values; HKEY_CLASSES_ROOT is a view of
// HKEY_LOCAL_MACHINE "Software\Classes". Texts are UTF-8.
struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});
const HKEY HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});

// Results as Windows gives them.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_NOT_SUPPORTED = 50;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_BADDB = 1009;
constexpr LONG ERROR_DATATYPE_MISMATCH = 1629;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_OPTION_VOLATILE = 1;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_NOTIFY_CHANGE_NAME = 0x1;
constexpr DWORD REG_NOTIFY_CHANGE_LAST_SET = 0x4;

using SECURITY_INFORMATION = DWORD;
using PSECURITY_DESCRIPTOR = void*;

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
// disposition: REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY.
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                    REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result,
                    LPDWORD disposition);
LONG RegCloseKey(HKEY key);
// With no data the size needed is answered; a buffer too small gives ERROR_MORE_DATA and the
// size needed. Text values come with their terminating zero.
LONG RegQueryValueEx(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                     LPDWORD size);
// REG_SZ, REG_BINARY, REG_DWORD (four bytes) and REG_MULTI_SZ; ERROR_ACCESS_DENIED on a key
// opened without KEY_SET_VALUE.
LONG RegSetValueEx(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD size);
// Sub-keys in order of their names (case ignored); name sizes in characters without the
// terminator on return, with it on entry.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved,
                  LPSTR keyClass, LPDWORD classSize, FILETIME* lastWriteTime);
// Values in the order they were first written.
LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved,
                  LPDWORD type, LPBYTE data, LPDWORD dataSize);
LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD reserved,
                     LPDWORD subKeys, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                     LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                     LPDWORD securityDescriptorSize, FILETIME* lastWriteTime);
// Deletes a key without sub-keys (ERROR_ACCESS_DENIED for one that has some).
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
LONG RegDeleteValue(HKEY key, LPCSTR name);
// Every write reaches the store at once; nothing is left to flush.
LONG RegFlushKey(HKEY key);
// Waits until the key's values (or, watching the sub-tree, its sub-keys' names) change. The
// asynchronous form needs event objects, which this layer does not have: ERROR_NOT_SUPPORTED.
LONG RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event,
                             BOOL asynchronous);
// A root of this computer (no name or an empty one): HKEY_LOCAL_MACHINE or HKEY_USERS.
// Other computers are not reached: ERROR_NOT_SUPPORTED.
LONG RegConnectRegistry(LPCSTR machine, HKEY key, PHKEY result);

// Hive files and key security are not kept by the store: ERROR_NOT_SUPPORTED.
LONG RegLoadKey(HKEY key, LPCSTR subKey, LPCSTR file);
LONG RegUnLoadKey(HKEY key, LPCSTR subKey);
LONG RegSaveKey(HKEY key, LPCSTR file, LPSECURITY_ATTRIBUTES security);
LONG RegRestoreKey(HKEY key, LPCSTR file, DWORD flags);
LONG RegReplaceKey(HKEY key, LPCSTR subKey, LPCSTR newFile, LPCSTR oldFile);
LONG RegGetKeySecurity(HKEY key, SECURITY_INFORMATION information,
                       PSECURITY_DESCRIPTOR descriptor, LPDWORD size);
LONG RegSetKeySecurity(HKEY key, SECURITY_INFORMATION information,
                       PSECURITY_DESCRIPTOR descriptor);
