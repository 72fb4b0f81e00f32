// winreg_test.cpp - the Win32 registry calls: handles, values, enumeration and result codes
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "registry/winreg.h"
#include "registrytestsupport.h"

namespace registry {
namespace {

using namespace std::string_literals;

class WinRegTest : public RegistryTest {
 protected:
  HKEY Create(HKEY root, const char* path, const char* keyClass = nullptr) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, const_cast<LPSTR>(keyClass), 0, KEY_ALL_ACCESS,
                             nullptr, &key, &disposition),
              ERROR_SUCCESS);
    return key;
  }
};

TEST_F(WinRegTest, CreateOpenAndCloseWithDispositionAndResults) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Corvanth", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Corvanth", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);

  struct Case {
    HKEY root;
    const char* path;
    LONG result;
  } cases[] = {
      {HKEY_CURRENT_USER, "Software\\Corvanth", ERROR_SUCCESS},
      {HKEY_CURRENT_USER, "Software\\Missing", ERROR_FILE_NOT_FOUND},
      {HKEY_LOCAL_MACHINE, "Software\\Corvanth", ERROR_FILE_NOT_FOUND},
      {reinterpret_cast<HKEY>(std::uintptr_t{0x12340}), "Software", ERROR_INVALID_HANDLE},
  };
  for (const Case& c : cases) {
    HKEY opened = nullptr;
    EXPECT_EQ(RegOpenKeyEx(c.root, c.path, 0, KEY_READ, &opened), c.result) << c.path;
    if (opened) RegCloseKey(opened);
  }
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(WinRegTest, ClassesRootIsTheMachinesSoftwareClasses) {
  HKEY key = Create(HKEY_CLASSES_ROOT, "CLSID\\{1}");
  RegCloseKey(key);
  Key view;
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Software\\Classes\\CLSID\\{1}", view), Status::Ok);
}

TEST_F(WinRegTest, ValuesQueriedWithTheirSizesAndTypes) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Values");
  DWORD number = 7;
  EXPECT_EQ(RegSetValueEx(key, "Number", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 4),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueEx(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 4),
            ERROR_SUCCESS);
  std::string multi = "x\0yz\0\0"s;
  EXPECT_EQ(RegSetValueEx(key, "List", 0, REG_MULTI_SZ,
                          reinterpret_cast<const BYTE*>(multi.data()), 6),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueEx(key, "Short", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 2),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegSetValueEx(key, "Null", 0, REG_BINARY, nullptr, 3), ERROR_INVALID_PARAMETER);

  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 4u);
  char small[2];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u);
  char text[8];
  size = sizeof text;
  EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(text, "abc");
  DWORD read = 0;
  size = 4;
  EXPECT_EQ(RegQueryValueEx(key, "Number", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(read, 7u);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValue(key, "Number"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, "Number"), ERROR_FILE_NOT_FOUND);

  HKEY readOnly = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Values", 0, KEY_READ, &readOnly),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueEx(readOnly, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_ACCESS_DENIED);
  RegCloseKey(readOnly);
  RegCloseKey(key);
}

TEST_F(WinRegTest, EnumerationAndKeyInformation) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Enum");
  RegCloseKey(Create(key, "beta", "LongerClass"));
  RegCloseKey(Create(key, "Alpha"));
  RegSetValueEx(key, "second", 0, REG_SZ, reinterpret_cast<const BYTE*>("12345"), 6);
  RegSetValueEx(key, "a", 0, REG_BINARY, reinterpret_cast<const BYTE*>("xy"), 2);

  std::vector<std::string> keys;
  char name[64];
  for (DWORD index = 0;; ++index) {
    DWORD nameSize = sizeof name;
    LONG result = RegEnumKeyEx(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(result, ERROR_SUCCESS);
    EXPECT_EQ(nameSize, std::strlen(name));
    keys.push_back(name);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta"}));
  DWORD tiny = 3;
  EXPECT_EQ(RegEnumKeyEx(key, 0, name, &tiny, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);

  std::vector<std::string> values;
  for (DWORD index = 0;; ++index) {
    DWORD nameSize = sizeof name, type = 0;
    LONG result = RegEnumValue(key, index, name, &nameSize, nullptr, &type, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    values.push_back(name + std::string(":") + std::to_string(type));
  }
  EXPECT_EQ(values, (std::vector<std::string>{"second:1", "a:3"}));

  DWORD subKeys = 0, longestKey = 0, longestClass = 0, valueCount = 0, longestValueName = 0,
        largestValue = 0;
  FILETIME written{};
  EXPECT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, &longestClass,
                            &valueCount, &longestValueName, &largestValue, nullptr, &written),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 2u);
  EXPECT_EQ(longestKey, 5u);
  EXPECT_EQ(longestClass, 11u);
  EXPECT_EQ(valueCount, 2u);
  EXPECT_EQ(longestValueName, 6u);
  EXPECT_EQ(largestValue, 6u);
  EXPECT_NE(written.dwHighDateTime, 0u);
  RegCloseKey(key);
}

TEST_F(WinRegTest, DeleteKeyTakesLeavesOnly) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tree\\Leaf");
  RegCloseKey(key);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree\\Leaf"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree\\Leaf"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
}

TEST_F(WinRegTest, ConnectionsHiveFilesAndSecurity) {
  HKEY remote = nullptr;
  EXPECT_EQ(RegConnectRegistry(nullptr, HKEY_USERS, &remote), ERROR_SUCCESS);
  RegCloseKey(Create(remote, "S-1-5-18"));
  Key users;
  EXPECT_EQ(Key::Open(Hive::Users, "S-1-5-18", users), Status::Ok);
  EXPECT_EQ(RegCloseKey(remote), ERROR_SUCCESS);
  EXPECT_EQ(RegConnectRegistry("lab-pc", HKEY_LOCAL_MACHINE, &remote), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(RegConnectRegistry(nullptr, HKEY_CURRENT_USER, &remote), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegLoadKey(HKEY_USERS, "hive", "file"), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(RegSaveKey(HKEY_USERS, "file", nullptr), ERROR_NOT_SUPPORTED);
  DWORD size = 0;
  EXPECT_EQ(RegGetKeySecurity(HKEY_USERS, 0, nullptr, &size), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(RegFlushKey(HKEY_USERS), ERROR_SUCCESS);
  EXPECT_EQ(RegNotifyChangeKeyValue(HKEY_USERS, FALSE, REG_NOTIFY_CHANGE_LAST_SET, nullptr, TRUE),
            ERROR_NOT_SUPPORTED);
}

TEST_F(WinRegTest, NotificationReturnsOnceTheKeyChanged) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Watched");
  std::atomic<bool> done{false};
  LONG result = -1;
  std::thread waiter([&] {
    result = RegNotifyChangeKeyValue(key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, nullptr, FALSE);
    done = true;
  });
  // Writes until the waiter has seen a change; a write before it started waiting is not one.
  for (DWORD i = 0; !done && i < 100000; ++i)
    RegSetValueEx(key, "Tick", 0, REG_DWORD, reinterpret_cast<BYTE*>(&i), 4);
  waiter.join();
  EXPECT_EQ(result, ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace
}  // namespace registry
