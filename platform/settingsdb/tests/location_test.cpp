// location_test.cpp - where the database lives, opening it, and files it cannot use
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "basetypes/vyrenvironment.h"
#include "settingsdb/stsetting.h"
#include "settingsdb/vyrdbinterface.h"
#include "settingsdbtestsupport.h"

// Checks which file a manager uses and how opening it succeeds or fails: the default path, a
// database in memory, a file with a foreign version and a path that is a directory. The manager
// only names the location; problems surface when an interface opens it, as return value 2 and a
// condition in the list.
TEST(Location, TheDefaultFileLiesInTheDatabaseDirectoryAndIsCreatedOnOpen) {
  TempDir dir;
  const Dstring saved = VYREnvironment::GetEnv(VYRKESSDBDIR);
  const std::string directory = dir.File("db/nested");
  VYREnvironment::SetEnv(VYRKESSDBDIR, Dstring(directory.c_str()));
  STLibClientMgr manager;
  // The variable is put back before the path is checked, so the manager must have taken the
  // directory when it was constructed.
  VYREnvironment::SetEnv(VYRKESSDBDIR, saved);

  EXPECT_EQ(manager.DatabasePath(), directory + "/settings.sqlite3");
  VYR_DBInterface database(&manager);
  ConditionList conditions;
  ASSERT_EQ(database.Open(conditions), 0);
  EXPECT_TRUE(std::filesystem::exists(manager.DatabasePath()));
}

TEST(Location, AnInMemoryDatabaseServesOneInterface) {
  STLibClientMgr manager(Dstring(":memory:"));
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  ASSERT_EQ(db.InitDsrIntf("SYSTEM1", conditions), 0);
  STSetting* setting = nullptr;
  ASSERT_TRUE(db.GetObject("SET1", setting, 1));
  ASSERT_EQ(db.SaveObject(setting, conditions, 1), 0);
  db.PassBack(setting);
  // Asked through the same interface, because in SQLite each ordinary connection to ":memory:" has
  // a database of its own.
  EXPECT_EQ(db.ObjectExists("SET1"), 1);
}

TEST(Location, AFileOfAnotherLayoutVersionIsRefused) {
  TempDir dir;
  const std::string path = dir.File("settings.sqlite3");
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // SQLite keeps user_version in the file header and leaves its meaning to the application, so the
  // file needs no tables to count as another layout.
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);

  STLibClientMgr manager(Dstring(path.c_str()));
  VYR_DBInterface database(&manager);
  ConditionList conditions;
  EXPECT_EQ(database.Open(conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kSchemaVersion));
}

TEST(Location, AFileThatCannotBeOpenedGivesAStorageError) {
  TempDir dir;
  STLibClientMgr manager(Dstring(dir.Path().c_str()));  // a directory, not a file
  KESS_DBInterface db(&manager);
  ConditionList conditions;
  EXPECT_EQ(db.InitDsrIntf("SYSTEM1", conditions), 2);
  EXPECT_TRUE(HasCondition(conditions, kStorageError));
  STSetting* setting = nullptr;
  // Mode 1 would otherwise create the record, so the 0 shows that the interface stays unbound
  // after the failed InitDsrIntf.
  EXPECT_EQ(db.GetObject("SET1", setting, 1), 0);
}
