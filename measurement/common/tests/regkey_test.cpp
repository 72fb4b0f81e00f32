// regkey_test.cpp - the registry key class on the project's file registry
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qzcommon/qzRegKey.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace {

// Drives CqzRegKey against a registry root that lasts for one test, so keys made by one case do
// not reach the next. Operations answer true or false, and the cases read GetLastError() right
// after a failure, before another call can replace it. Results are also checked from outside
// through Exists(), which opens the path with registry::Key and so does not depend on what the
// object under test believes. Most cases follow the same path: connect to a root, create or open a
// key, then work on its values or subkeys.
class RegKeyTest : public ::testing::Test {
 protected:
  static bool Exists(registry::Hive hive, const char* path) {
    registry::Key key;
    return registry::Key::Open(hive, path, key) == registry::Status::Ok;
  }

  registry::ScopedRegistryRoot root_;
};

// HKEY_USERS goes through the connection call even without a computer name, so naming a computer
// gives ERROR_NOT_SUPPORTED there, while the local machine and current user roots answer
// ERROR_INVALID_HANDLE. A failed Connect leaves the root name empty.
TEST_F(RegKeyTest, ConnectTakesLocalRootsHereAndOthersThroughTheConnectionCall) {
  struct Case {
    HKEY root;
    const char* computer;
    bool connected;
    LONG error;
    const char* rootName;
  } cases[] = {
      {HKEY_LOCAL_MACHINE, nullptr, true, ERROR_SUCCESS, "HKEY_LOCAL_MACHINE"},
      {HKEY_LOCAL_MACHINE, "lab-pc", false, ERROR_INVALID_HANDLE, ""},
      {HKEY_CURRENT_USER, "lab-pc", false, ERROR_INVALID_HANDLE, ""},
      {HKEY_CLASSES_ROOT, nullptr, true, ERROR_SUCCESS, "HKEY_CLASSES_ROOT"},
      {HKEY_USERS, nullptr, true, ERROR_SUCCESS, "HKEY_USERS"},
      {HKEY_USERS, "lab-pc", false, ERROR_NOT_SUPPORTED, ""},
  };
  for (const Case& c : cases) {
    CqzRegKey key;
    EXPECT_EQ(key.Connect(c.root, c.computer), c.connected) << c.rootName;
    EXPECT_EQ(key.GetLastError(), c.error) << c.rootName;
    EXPECT_EQ(key.GetRootName(), c.rootName);
  }
  CqzRegKey users;
  ASSERT_TRUE(users.Connect(HKEY_USERS));
  // The connection call supplies a handle of its own instead of the predefined root, and a
  // computer name is filled in although none was passed.
  EXPECT_NE(users.GetOpenKey(), HKEY_USERS);
  EXPECT_FALSE(users.GetComputerName().empty());
  // The connection stays usable after a key below it was created.
  EXPECT_TRUE(users.Create(".DEFAULT\\Software"));
  EXPECT_TRUE(users.Open(".DEFAULT"));
  EXPECT_TRUE(Exists(registry::Hive::Users, ".DEFAULT\\Software"));
}

TEST_F(RegKeyTest, DeleteKeyOfThreeLevelsStaysOpenOnTheParent) {
  CqzRegKey key(HKEY_CURRENT_USER);
  ASSERT_TRUE(key.Create("A\\B\\C"));
  // A key that still has a subkey is refused: A\B holds C, so the delete fails with
  // ERROR_ACCESS_DENIED and C can still be deleted afterwards.
  EXPECT_FALSE(key.DeleteKey("A\\B"));
  EXPECT_EQ(key.GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(key.DeleteKey("A\\B\\C"));
  // Deleting by path moves the object to the parent of the deleted key, here from A\B\C to A\B.
  EXPECT_EQ(key.GetKeyName(), "A\\B");
  EXPECT_FALSE(Exists(registry::Hive::CurrentUser, "A\\B\\C"));
  EXPECT_TRUE(Exists(registry::Hive::CurrentUser, "A\\B"));
  // The object is open on A\B: a plain name is deleted below it.
  ASSERT_TRUE(key.Create("A\\B\\D"));
  ASSERT_TRUE(key.Open("A\\B", KEY_ALL_ACCESS));
  EXPECT_TRUE(key.DeleteKey("D"));
  // When the parent in the path does not exist, the delete fails and the object keeps its name
  // A\B.
  EXPECT_FALSE(key.DeleteKey("Missing\\X"));
  EXPECT_EQ(key.GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key.GetKeyName(), "A\\B");
  EXPECT_FALSE(key.DeleteKey(nullptr));
  EXPECT_EQ(key.GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(RegKeyTest, TypedValuesRoundTripAndStringArraysHaveTheirBytes) {
  CqzRegKey key(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(key.Create("Software\\Corvanth\\Eye", "Settings"));
  EXPECT_TRUE(key.SetStringArrayValue("List", {"x", "yz"}));
  DWORD type = 0;
  BYTE bytes[16];
  // Goes in as the room in the buffer and comes back as the number of bytes stored.
  DWORD size = sizeof bytes;
  ASSERT_TRUE(key.QueryValue("List", type, bytes, size));
  EXPECT_EQ(type, REG_MULTI_SZ);
  // Each string ends in a zero and one more zero closes the list: 2 bytes for "x", 3 for "yz" and
  // 1 at the end make 6. The explicit length keeps std::string from stopping at the first zero.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), std::string("x\0yz\0\0", 6));
  EXPECT_TRUE(key.SetValue("Name", std::string("eye")));
  EXPECT_TRUE(key.SetValue("Port", DWORD{2203}));
  EXPECT_TRUE(key.SetValue("Blob", std::vector<BYTE>{1, 0, 2}));

  // Paths start at the connected root and not at the key that is open, so the full path is given
  // again.
  ASSERT_TRUE(key.Open("Software\\Corvanth\\Eye"));
  std::string text;
  DWORD number = 0;
  std::vector<BYTE> blob;
  std::vector<std::string> list;
  EXPECT_TRUE(key.GetValue("Name", text));
  EXPECT_EQ(text, "eye");
  EXPECT_TRUE(key.GetValue("Port", number));
  EXPECT_EQ(number, 2203u);
  EXPECT_TRUE(key.GetValue("Blob", blob));
  EXPECT_EQ(blob, (std::vector<BYTE>{1, 0, 2}));
  EXPECT_TRUE(key.GetValue("List", list));
  EXPECT_EQ(list, (std::vector<std::string>{"x", "yz"}));
  EXPECT_EQ(key.GetClassName(), "Settings");
  EXPECT_EQ(key.GetValueCount(), 4u);
  EXPECT_EQ(key.GetMaxValueNameLength(), 4u);
  // The list is the longest value with its 6 bytes; "eye" takes 4 with its terminator, the number
  // 4 and the blob 3.
  EXPECT_EQ(key.GetMaxValueDataLength(), 6u);
  EXPECT_GT(key.GetLastWriteTime(), 0);
}

TEST_F(RegKeyTest, BadInputGivesFalseAndTheLastError) {
  CqzRegKey key(HKEY_CURRENT_USER);
  ASSERT_TRUE(key.Create("Software\\Bad"));
  key.SetValue("Text", std::string(3000, 'a'));
  key.SetValue("Number", DWORD{1});
  std::string text;
  DWORD number = 0;
  // The calls capture key, text and number by reference, so every row works on the same objects.
  // Reading the text as a number gives ERROR_MORE_DATA and not a type mismatch, because 3000
  // characters do not fit the four bytes of a DWORD. The number read as text does fit, and there
  // the type is what fails.
  struct Case {
    const char* name;
    std::function<bool()> call;
    LONG error;
  } cases[] = {
      {"missing value", [&] { return key.GetValue("Missing", number); }, ERROR_FILE_NOT_FOUND},
      {"text as number", [&] { return key.GetValue("Text", number); }, ERROR_MORE_DATA},
      {"number as text", [&] { return key.GetValue("Number", text); }, ERROR_DATATYPE_MISMATCH},
      {"oversized text", [&] { return key.GetValue("Text", text); }, ERROR_MORE_DATA},
      {"no name", [&] { return key.GetValue(nullptr, number); }, ERROR_INVALID_PARAMETER},
      {"no data", [&] { return key.SetValue("X", REG_BINARY, nullptr, 1); },
       ERROR_INVALID_PARAMETER},
      {"no path", [&] { return key.Create(nullptr); }, ERROR_INVALID_PARAMETER},
      {"hive file", [&] { return key.Load("Hive", "file"); }, ERROR_NOT_SUPPORTED},
      {"hive without file", [&] { return key.Load("Hive", nullptr); }, ERROR_INVALID_PARAMETER},
      {"no security descriptor", [&] { return key.SetKeySecurity(0, nullptr); },
       ERROR_INVALID_PARAMETER},
      {"missing key", [&] { return key.Open("Software\\Nowhere"); }, ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // Opens the key afresh so that no row depends on what the failed call before it left open.
    ASSERT_TRUE(key.Open("Software\\Bad"));
    text = "old";
    EXPECT_FALSE(c.call()) << c.name;
    EXPECT_EQ(key.GetLastError(), c.error) << c.name;
  }
  // A failed string read leaves the string empty.
  ASSERT_TRUE(key.Open("Software\\Bad"));
  text = "old";
  EXPECT_FALSE(key.GetValue("Text", text));
  EXPECT_EQ(text, "");
}

TEST_F(RegKeyTest, OpeningAMissingKeyCreatesTheDefaultPathFirst) {
  CqzRegKey key(HKEY_CURRENT_USER, "Software\\Corvanth\\Eye");
  // The open fails, yet it has created the default path given to the constructor, which the next
  // line finds.
  EXPECT_FALSE(key.Open("Software\\Corvanth\\Eye\\Missing"));
  EXPECT_TRUE(Exists(registry::Hive::CurrentUser, "Software\\Corvanth\\Eye"));
  // With the key gone, the following Open can succeed only because the default path is created
  // again before the open is tried.
  registry::Key::Delete(registry::Hive::CurrentUser, "Software\\Corvanth\\Eye");
  EXPECT_TRUE(key.Open("Software\\Corvanth\\Eye"));
  EXPECT_EQ(key.GetKeyName(), "Software\\Corvanth\\Eye");
}

TEST_F(RegKeyTest, ProfileReadsFallBackAndWritesCreateTheSection) {
  CqzRegKey key(HKEY_CURRENT_USER, "Software\\Corvanth\\Eye");
  EXPECT_EQ(key.ReadString("Connection", "Server", "localhost"), "localhost");
  EXPECT_EQ(key.ReadInt("Connection", "Port", 2203), 2203);
  EXPECT_TRUE(key.WriteString("Connection", "Server", "lab"));
  EXPECT_TRUE(key.WriteInt("Connection", "Port", 5025));
  EXPECT_TRUE(key.WriteBinary("Layout", {1, 2}));
  EXPECT_EQ(key.ReadString("Connection", "Server", "localhost"), "lab");
  EXPECT_EQ(key.ReadInt("Connection", "Port", 2203), 5025);
  // "Server" holds the text "lab", so reading it as a number falls back to the given default, just
  // as a missing value does.
  EXPECT_EQ(key.ReadInt("Connection", "Server", 7), 7);
  EXPECT_EQ(key.ReadString(nullptr, "Missing"), "");

  // Without a default path there is no place for profile values: reads still answer with the
  // fallback, while writes fail with ERROR_INVALID_PARAMETER.
  CqzRegKey noPath(HKEY_CURRENT_USER);
  EXPECT_EQ(noPath.ReadString(nullptr, "Server", "fallback"), "fallback");
  EXPECT_FALSE(noPath.WriteString(nullptr, "Server", "lab"));
  EXPECT_EQ(noPath.GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(RegKeyTest, EnumerationAndValueDeletionReopenByName) {
  CqzRegKey key(HKEY_CURRENT_USER);
  ASSERT_TRUE(key.Create("Software\\Enum\\Child", "Kind"));
  // The key already exists as the parent of Child, so this moves the object onto it and leaves
  // Child in place.
  ASSERT_TRUE(key.Create("Software\\Enum"));
  key.SetValue("First", DWORD{1});
  key.SetValue("Second", std::string("2"));
  std::string name, keyClass;
  EXPECT_TRUE(key.EnumKey(0, name, keyClass));
  EXPECT_EQ(name, "Child");
  EXPECT_EQ(keyClass, "Kind");
  EXPECT_FALSE(key.EnumKey(1, name, keyClass));
  EXPECT_EQ(key.GetLastError(), ERROR_NO_MORE_ITEMS);

  std::vector<std::string> names;
  for (DWORD index = 0;; ++index) {
    DWORD type = 0, size = 0;
    // A null buffer with size zero asks for the name and type only. The loop ends on any failure,
    // so the check for ERROR_NO_MORE_ITEMS below is what shows that the list was read to its end.
    if (!key.EnumValue(index, name, type, nullptr, size)) break;
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(key.GetLastError(), ERROR_NO_MORE_ITEMS);
  // Enumeration left no key open: deleting a value opens the key by name with full access.
  EXPECT_EQ(key.GetOpenKey(), nullptr);
  EXPECT_TRUE(key.DeleteValue("First"));
  EXPECT_FALSE(key.DeleteValue("First"));
  EXPECT_EQ(key.GetLastError(), ERROR_FILE_NOT_FOUND);
  CqzRegKey nothing;
  // An object that was not connected or opened has no name to reopen by.
  EXPECT_FALSE(nothing.Reopen(KEY_READ));
}

}  // namespace
