// volatile_test.cpp - volatile keys live in the runtime folder of the current boot
#include <vector>

#include "registrytestsupport.h"

namespace registry {
namespace {

TEST_F(RegistryTest, VolatileKeyIsStoredInRuntimeFolder) {
  MakeKey("Software\\Velmora\\Velmora 38655");
  Key key = MakeKey("Software\\Velmora\\Velmora 38655\\HWPRIME", Persistence::Volatile);
  EXPECT_TRUE(key.IsVolatile());
  ASSERT_EQ(key.WriteNumber("HwprimeFinished", 1), Status::Ok);
  EXPECT_EQ(CountRecords(root_.RuntimeRoot()), 1);
  EXPECT_EQ(CountRecords(root_.PersistentRoot()), 3);

  Key reopened;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "software\\velmora\\velmora 38655\\hwprime", reopened),
            Status::Ok);
  EXPECT_TRUE(reopened.IsVolatile());
  std::uint32_t number = 0;
  EXPECT_EQ(reopened.ReadNumber("HwprimeFinished", number), Status::Ok);
  EXPECT_EQ(number, 1u);
}

TEST_F(RegistryTest, VolatileKeysVanishWithTheRuntimeFolder) {
  MakeKey("Software\\Velmora\\Kept");
  MakeKey("Software\\Velmora\\ProcWatch", Persistence::Volatile);
  std::filesystem::remove_all(root_.RuntimeRoot());  // what a reboot does

  Key key;
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Software\\Velmora\\ProcWatch", key), Status::NotFound);
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Software\\Velmora", key), Status::Ok);
  std::vector<std::string> names;
  ASSERT_EQ(key.ListSubkeys(names), Status::Ok);
  EXPECT_EQ(names, std::vector<std::string>{"Kept"});
}

TEST_F(RegistryTest, MissingParentsOfVolatileKeyAreVolatileToo) {
  MakeKey("Software");
  MakeKey("Software\\New\\Volatile", Persistence::Volatile);
  Key parent;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Software\\New", parent), Status::Ok);
  EXPECT_TRUE(parent.IsVolatile());
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Software", parent), Status::Ok);
  EXPECT_FALSE(parent.IsVolatile());
}

TEST_F(RegistryTest, KeysBelowVolatileKeyAreVolatile) {
  MakeKey("Run", Persistence::Volatile);
  Key child = MakeKey("Run\\Child", Persistence::Persistent);
  EXPECT_TRUE(child.IsVolatile());
}

TEST_F(RegistryTest, ExistingKeyKeepsItsPersistence) {
  MakeKey("Stays");
  Key key = MakeKey("Stays", Persistence::Volatile);
  EXPECT_FALSE(key.IsVolatile());
}

TEST_F(RegistryTest, SubkeysOfBothTreesAreListedOnce) {
  MakeKey("Mixed\\Persistent");
  MakeKey("Mixed\\Volatile", Persistence::Volatile);
  MakeKey("Mixed\\Persistent\\VolatileBelow", Persistence::Volatile);
  Key key;
  ASSERT_EQ(Key::Open(Hive::LocalMachine, "Mixed", key), Status::Ok);
  std::vector<std::string> names;
  ASSERT_EQ(key.ListSubkeys(names), Status::Ok);
  EXPECT_EQ(names, (std::vector<std::string>{"Persistent", "Volatile"}));
}

TEST_F(RegistryTest, DeletingPersistentKeyRemovesVolatileSubkeys) {
  MakeKey("Mixed\\Persistent\\VolatileBelow", Persistence::Volatile);
  ASSERT_EQ(Key::Delete(Hive::LocalMachine, "Mixed"), Status::Ok);
  EXPECT_EQ(CountRecords(root_.RuntimeRoot()), 0);
  Key key;
  EXPECT_EQ(Key::Create(Hive::LocalMachine, "Mixed\\Persistent", key), Status::Ok);
  EXPECT_EQ(Key::Open(Hive::LocalMachine, "Mixed\\Persistent\\VolatileBelow", key),
            Status::NotFound);
}

}  // namespace
}  // namespace registry
