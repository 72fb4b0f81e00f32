// massmemory_test.cpp - catalog and information of the mass memory on drives and database roots
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"
#include "rigmodel/massmemory.h"

namespace {

namespace fs = std::filesystem;

// The database side: answers "db" and notes the path it was asked for.
class RecordingDatabaseSide : public MassMemoryDatabase {
public:
  // Appends to answer instead of assigning, so the brackets in the expected ("db") come from the
  // caller. The unnamed parameters are not used here, which is why the tests can pass nullptr for
  // them.
  ExState ListCatalog(const Dstring& path, KESS_DBInterface*, KessSegEditAdmin*, const Dstring&, Dstring& answer,
                  ConditionList&) override {
    asked = path.c_str();
    answer += "\"db\"";
    return 0;
  }
  std::string asked;
};

// Each call builds a MassMemoryNT of its own, so what carries over between calls of one test lies
// in these members: the drive table, the path last asked for, the answer and the conditions.
class MassMemoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; the remove_all after it
    // clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("massmemory_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "c" / "empty");
    fs::create_directories(root / "outside");
    std::ofstream(root / "c" / "b.txt") << "12345";
    // Opening the stream creates the file even though nothing is written, so a.txt exists with
    // size 0.
    std::ofstream(root / "c" / "a.txt") << "";
    fs::create_directories(root / "c" / ".hidden");
    // The target exists and is a folder, so a refusal of C:\link is about leaving the drive and
    // not about a missing path.
    fs::create_symlink(root / "outside", root / "c" / "link");
    drives.Add('C', (root / "c").string());
    drives.Add('D', (root / "absent").string());  // a drive that is not ready
    // The variable decides whether "Unrolled" counts as a database root. It belongs to the whole
    // process, so it is cleared before each test as well as after.
    unsetenv("Unrolled");
  }
  void TearDown() override {
    unsetenv("Unrolled");
    fs::remove_all(root);
  }
  ExState Catalog(const char* path) { return MassMemoryNT(database, drives).List(path, nullptr, nullptr, "", answer, conditions); }
  ExState Info(const char* path) { return MassMemoryNT(database, drives).Info(path, nullptr, nullptr, "", answer, conditions); }

  fs::path root;
  DriveTable drives;
  RecordingDatabaseSide database;
  Dstring answer;
  ConditionList conditions;
};

}  // namespace

// D: is listed although its directory is absent, so the top level comes from the drive table
// without testing the drives. Setting the variable shows in the very next call, between the fixed
// roots and the drives.
TEST_F(MassMemoryTest, TopOfTheNameSpaceListsDatabaseRootsThenDrives) {
  EXPECT_EQ(Catalog(""), 0);
  EXPECT_STREQ(answer.c_str(), "(\"Settings\",\"Segments\",\"LocalSegments\",\"GlobalSegments\",\"Analyzer\",\"C:\",\"D:\")");
  setenv("Unrolled", "1", 1);
  EXPECT_EQ(Catalog(""), 0);
  EXPECT_STREQ(answer.c_str(),
               "(\"Settings\",\"Segments\",\"LocalSegments\",\"GlobalSegments\",\"Analyzer\",\"Unrolled\",\"C:\",\"D:\")");
}

TEST_F(MassMemoryTest, DirectoriesListDotEntriesFirstThenNamesInByteOrder) {
  EXPECT_EQ(Catalog("C:\\empty"), 0);
  EXPECT_STREQ(answer.c_str(), "(\".\",\"..\")");
  EXPECT_EQ(Catalog("C:"), 0);
  // The dot sorts before the letters in byte order, which puts ".hidden" ahead of "a.txt". The
  // link is listed by name, although listing through it is refused.
  EXPECT_STREQ(answer.c_str(), "(\".\",\"..\",\".hidden\",\"a.txt\",\"b.txt\",\"empty\",\"link\")");
  EXPECT_EQ(Catalog("c:/empty/"), 0);
  EXPECT_STREQ(answer.c_str(), "(\".\",\"..\")");
  // Nothing cleared the list in between, so this covers the three calls together.
  EXPECT_TRUE(conditions.length() == 0);
}

TEST_F(MassMemoryTest, InformationGivesKindTimeSizeAndAttributes) {
  EXPECT_EQ(Info(""), 0);
  EXPECT_STREQ(answer.c_str(), "(\"\",0,0,\"\",\"\")");
  EXPECT_EQ(Info("Q:"), 0);  // a drive is not tested
  EXPECT_STREQ(answer.c_str(), "(\"DRIVE\",0,0,\"\",\"\")");

  const fs::path file = root / "c" / "b.txt";
  // Taking the write permission away is what gives the "R". It leaves the modification time alone,
  // and the 5 in the expected answer is the length of "12345".
  chmod(file.c_str(), 0444);
  struct stat status{};
  stat(file.c_str(), &status);
  EXPECT_EQ(Info("C:\\b.txt"), 0);
  EXPECT_EQ(std::string(answer.c_str()), "(\"FILE\"," + std::to_string(status.st_mtime) + ",5,\"RA\",\"\")");
  EXPECT_EQ(Info("C:/.hidden"), 0);
  // Read anew, because the folder has a time of its own. Its size is given as 0, and the leading
  // dot gives the "H".
  stat((root / "c" / ".hidden").c_str(), &status);
  EXPECT_EQ(std::string(answer.c_str()), "(\"DIR\"," + std::to_string(status.st_mtime) + ",0,\"H\",\"\")");
}

TEST_F(MassMemoryTest, MissingDrivesAndPathsAreReported) {
  struct Case {
    const char* path;
    bool catalog;
    const char* token;
  };
  const Case cases[] = {
      {"Q:\\x", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},   // no such drive
      {"D:\\x", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},   // drive not ready
      {"nodrive", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"}, // no colon
      {"SettingsX", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},  // not a root: file system
      {"C:\\missing", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},
      {"C:\\a.txt", true, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},  // a file is no directory
      {"C:\\missing", false, "KESS_MMEM_PATH_COMPONENT_DOES_NOT_EXIST"},
      {"C:\\..\\outside", true, "KESS_MMEM_PATH_OUTSIDE_DRIVE"},
      {"C:/../..", false, "KESS_MMEM_PATH_OUTSIDE_DRIVE"},
      {"C:\\link", true, "KESS_MMEM_PATH_OUTSIDE_DRIVE"},
  };
  for (const Case& c : cases) {
    // The conditions are a member shared by the cases; tokens left from the case before would
    // break the comparison with exactly one token.
    conditions.length(0);
    EXPECT_EQ(c.catalog ? Catalog(c.path) : Info(c.path), 2) << c.path;
    EXPECT_EQ(Tokens(conditions), std::vector<std::string>{c.token}) << c.path;
  }
}

TEST_F(MassMemoryTest, PathsBelowADatabaseRootGoToTheDatabaseSide) {
  for (const char* path : {"Settings", "Segments\\abc", "GlobalSegments/x", "Analyzer"}) {
    EXPECT_EQ(Catalog(path), 0) << path;
    // The path arrives whole, with its root and with the separator as the client wrote it.
    EXPECT_EQ(database.asked, path);
    EXPECT_STREQ(answer.c_str(), "(\"db\")");
  }
  EXPECT_EQ(database.DatabaseRootOf("LocalSegments\\s").c_str(), std::string("LocalSegments"));
  // Without the variable "Unrolled" is no root and gets the fixed name for none; with it, the part
  // before the separator is the root.
  EXPECT_EQ(database.DatabaseRootOf("Unrolled").c_str(), std::string("NoDataBaseRoot"));
  setenv("Unrolled", "1", 1);
  EXPECT_EQ(database.DatabaseRootOf("Unrolled/x").c_str(), std::string("Unrolled"));
}

TEST_F(MassMemoryTest, AttributeBitsBecomeLettersInFixedOrder) {
  struct Case {
    unsigned attributes;
    const char* letters;
    const char* kind;
  };
  // The cases fix the bits: 0x01 gives R, 0x02 H, 0x04 S and 0x20 A, while 0x10 gives no letter
  // but turns the kind into DIR. So 0x27 = 0x20 + 0x04 + 0x02 + 0x01 reads "RHSA", and 0x12 = 0x10
  // + 0x02 reads "H" with "DIR".
  for (const Case& c : {Case{0, "", "FILE"}, Case{0x21, "RA", "FILE"}, Case{0x27, "RHSA", "FILE"}, Case{0x12, "H", "DIR"}}) {
    Dstring letters;
    Dstring kind;
    MassMemoryNT::FormatAttributes(c.attributes, letters, kind);
    EXPECT_STREQ(letters.c_str(), c.letters) << c.attributes;
    EXPECT_STREQ(kind.c_str(), c.kind) << c.attributes;
  }
}

TEST(DriveTableTest, SettingListsDrivesAndDefaultIsTheCDirectory) {
  // The entry "bad" has no equals sign and is passed over without spoiling the others; B is asked
  // for below to show that its first letter makes no drive.
  setenv("VYRKESSDRIVES", "c=/srv/data;E=/mnt/e;bad", 1);
  DriveTable listed = DriveTable::FromSettings();
  // From here on the table has to answer from what it took over, not from the environment.
  unsetenv("VYRKESSDRIVES");
  EXPECT_EQ(listed.Directory('C'), "/srv/data");
  EXPECT_EQ(listed.Directory('e'), "/mnt/e");
  EXPECT_EQ(listed.Directory('B'), "");
  EXPECT_EQ(listed.Readiness('B'), 0);
  std::string file;
  EXPECT_TRUE(listed.Resolve("E:\\a\\b", file));
  EXPECT_EQ(file, "/mnt/e/a/b");
  // "a" goes one level down, the first ".." back to the drive's directory and the second above it,
  // so the path is refused.
  EXPECT_FALSE(listed.Resolve("E:\\a\\..\\..\\etc", file));
  EXPECT_FALSE(listed.Resolve("B:\\a", file));
}
