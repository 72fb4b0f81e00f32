// confinedpath_test.cpp - client names kept inside a directory, and names written for drive "C:"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/confinedpath.h"
#include "plantedlinks.h"

namespace {

namespace fs = std::filesystem;

// The planted folders.
class ConfinePathLinks : public PlantedLinksTest {
protected:
  void SetUp() override { PlantLinks("confinedpath"); }
};

TEST_F(ConfinePathLinks, NoNameLeadsAWriterAlongALink) {
  struct Case {
    const char* name;
    bool confined;
  } const cases[] = {
      {"new.txt", true},
      {"sub/new.txt", true},
      {"kept.txt", true},
      {"toinsidefolder/new.txt", true},  // a folder link that stays inside is followed
      {"dangling", false},               // would create the outside file
      {"tofile", false},
      {"tofolder", false},
      {"tofolder/new.txt", false},
      {"tonofolder/new.txt", false},     // a dangling folder link before the last part
      {"toinsidefile", false},           // the last part is never a link
      {"../outside/new.txt", false},
  };
  for (const Case& c : cases) {
    std::string path = "untouched";
    EXPECT_EQ(ConfinePath(inside.string(), c.name, path), c.confined) << c.name;
    EXPECT_EQ(path, c.confined ? (inside / c.name).string() : "untouched") << c.name;
  }
  EXPECT_FALSE(fs::exists(outside / "absent.txt"));
}

TEST(DriveCRelativeName, TheDriveCStandsForItsDirectoryAndBackslashesSeparateFolders) {
  struct Case {
    const char* name;
    const char* relative;
  } const cases[] = {{"C:\\results.txt", "results.txt"}, {"c:\\\\a\\b.txt", "a/b.txt"},
                     {"a\\b.txt", "a/b.txt"},            {"\\a.txt", "/a.txt"},
                     {"D:\\a.txt", "D:/a.txt"},           {"C:", ""},
                     {"c:\\align.txt", "align.txt"}};
  for (const Case& c : cases) EXPECT_EQ(DriveCRelativeName(c.name), c.relative) << c.name;
}

}  // namespace
