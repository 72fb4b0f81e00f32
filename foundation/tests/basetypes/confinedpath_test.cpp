// confinedpath_test.cpp - client names written for drive "C:"
#include <gtest/gtest.h>

#include "basetypes/confinedpath.h"

namespace {

// The drive letter counts in either case, and all backslashes right after it go: c:\\a\b.txt gives
// a/b.txt. Without a drive the leading separator stays, and D: is kept as a folder name.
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
