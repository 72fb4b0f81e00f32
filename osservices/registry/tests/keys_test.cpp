// keys_test.cpp - opening, creating, listing and deleting registry keys
#include <fstream>
#include <vector>

#include "registrytestsupport.h"

namespace registry {
namespace {

TEST_F(RegistryTest, OpenOfMissingKeyIsNotFound) {
  Key key;
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Software\\Velmora", key), Status::NotFound);
  EXPECT_FALSE(key.IsOpen());
}

TEST_F(RegistryTest, HiveItselfAlwaysOpens) {
  Key key;
  EXPECT_EQ(Key::Open(Hive::CurrentUser, "", key), Status::Ok);
  EXPECT_TRUE(key.IsOpen());
  EXPECT_EQ(key.WriteNumber("Top", 1), Status::Ok);
  std::uint32_t number = 0;
  EXPECT_EQ(key.ReadNumber("top", number), Status::Ok);
  EXPECT_EQ(number, 1u);
}

TEST_F(RegistryTest, CreateMakesMissingParents) {
  MakeKey("Software\\Velmora\\Velmora 38655\\VyrConfig");
  for (const char* path : {"Software", "Software\\Velmora", "Software\\Velmora\\Velmora 38655"}) {
    Key key;
    EXPECT_EQ(Key::Open(Hive::LocalMachine, path, key), Status::Ok) << path;
  }
}

TEST_F(RegistryTest, KeyNamesIgnoreCase) {
  MakeKey("Software\\Velmora\\S2758A");
  Key key;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "SOFTWARE\\velmora\\s2758a", key), Status::Ok);
  Key again;
  ASSERT_EQ(Key::Create(Hive::LocalMachine, "software\\VELMORA\\S2758a", again), Status::Ok);
  ASSERT_EQ(key.WriteText("RunMode", "Hardware"), Status::Ok);
  std::string text;
  EXPECT_EQ(again.ReadText("RunMode", text), Status::Ok);
  EXPECT_EQ(text, "Hardware");

  // Only one key exists, under the name it was created with.
  Key parent;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "software\\velmora", parent), Status::Ok);
  std::vector<std::string> names;
  ASSERT_EQ(parent.ListSubkeys(names), Status::Ok);
  EXPECT_EQ(names, std::vector<std::string>{"S2758A"});
}

TEST_F(RegistryTest, HivesAreSeparate) {
  MakeKey("Software\\Velmora");
  Key key;
  EXPECT_EQ(Key::Open(Hive::CurrentUser, "Software\\Velmora", key), Status::NotFound);
}

TEST_F(RegistryTest, EmptyPiecesOfPathAreSkipped) {
  MakeKey("Software\\Velmora");
  Key key;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "\\Software\\\\Velmora\\", key), Status::Ok);
  EXPECT_EQ(key.Path(), "Software\\Velmora");
}

// Names that a file system would treat specially still make separate, listable keys.
TEST_F(RegistryTest, UnusualKeyNamesRoundTrip) {
  const std::vector<std::string> names = {".",   "..",  ".key", "a/b", "100%",
                                          "tab\there", "Ünïcode", " spaced "};
  for (const std::string& name : names) MakeKey("Odd\\" + name);
  Key parent;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Odd", parent), Status::Ok);
  std::vector<std::string> listed;
  ASSERT_EQ(parent.ListSubkeys(listed), Status::Ok);
  EXPECT_EQ(listed.size(), names.size());
  for (const std::string& name : names) {
    Key key;
    ASSERT_EQ(Key::Open(Hive::LocalMachine, "Odd\\" + name, key), Status::Ok) << name;
    ASSERT_EQ(key.WriteText("Name", name), Status::Ok);
  }
  for (const std::string& name : names) {
    Key key;
    std::string text;
    ASSERT_EQ(Key::Open(Hive::LocalMachine, "Odd\\" + name, key), Status::Ok);
    EXPECT_EQ(key.ReadText("Name", text), Status::Ok);
    EXPECT_EQ(text, name);
  }
}

TEST_F(RegistryTest, OverlongKeyNameIsBadName) {
  Key key;
  EXPECT_EQ(Key::Create(Hive::LocalMachine, "Software\\" + std::string(300, 'x'), key),
            Status::BadName);
}

TEST_F(RegistryTest, SubkeysAreListedSortedIgnoringCase) {
  for (const char* name : {"beta", "Alpha", "GAMMA"}) MakeKey(std::string("List\\") + name);
  MakeKey("List\\beta\\Deeper");
  Key key = MakeKey("List");
  std::vector<std::string> names;
  ASSERT_EQ(key.ListSubkeys(names), Status::Ok);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "GAMMA"}));
}

TEST_F(RegistryTest, DeleteRemovesKeyWithSubkeysAndValues) {
  Key child = MakeKey("Software\\Velmora\\Gone\\Child");
  ASSERT_EQ(child.WriteNumber("Value", 5), Status::Ok);
  Key parent = MakeKey("Software\\Velmora");

  EXPECT_EQ(Key::Delete(Hive::LocalMachine, "software\\velmora\\gone"), Status::Ok);

  Key key;
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Software\\Velmora\\Gone", key), Status::NotFound);
  std::uint32_t number = 0;
  EXPECT_EQ(child.ReadNumber("Value", number), Status::NotFound);
  EXPECT_EQ(child.WriteNumber("Value", 6), Status::NotFound);
  std::vector<std::string> names;
  ASSERT_EQ(parent.ListSubkeys(names), Status::Ok);
  EXPECT_TRUE(names.empty());
  // Recreating the key starts without the old values.
  Key fresh = MakeKey("Software\\Velmora\\Gone\\Child");
  EXPECT_EQ(fresh.ReadNumber("Value", number), Status::NotFound);
}

TEST_F(RegistryTest, DeleteErrors) {
  struct Case {
    const char* path;
    Status expected;
  } cases[] = {
      {"Software\\Missing", Status::NotFound},
      {"", Status::BadName},
      {"\\", Status::BadName},
  };
  MakeKey("Software");
  for (const Case& c : cases)
    EXPECT_EQ(Key::Delete(Hive::LocalMachine, c.path), c.expected) << "'" << c.path << "'";
}

TEST_F(RegistryTest, ClosedKeyFindsNothing) {
  Key key = MakeKey("Software");
  key.Close();
  std::string text;
  std::vector<ValueInfo> values;
  EXPECT_EQ(key.ReadText("x", text), Status::NotFound);
  EXPECT_EQ(key.WriteText("x", "y"), Status::NotFound);
  EXPECT_EQ(key.ListValues(values), Status::NotFound);
}

TEST_F(RegistryTest, CorruptKeyFileIsIoError) {
  MakeKey("Software\\Broken");
  std::filesystem::path record =
      std::filesystem::path(root_.PersistentRoot()) / "local_machine/software/broken/.key";
  ASSERT_TRUE(std::filesystem::exists(record));
  std::ofstream(record) << "not a key\n";
  Key key;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Software\\Broken", key), Status::Ok);
  std::string text;
  EXPECT_EQ(key.ReadText("x", text), Status::IoError);
  EXPECT_EQ(key.WriteText("x", "y"), Status::IoError);
}

}  // namespace
}  // namespace registry
