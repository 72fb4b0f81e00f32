// shellfolders_test.cpp - the documents folder below the home folder, made on request
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "winlite/shellfolders.h"

namespace {

namespace fs = std::filesystem;

// Checks the lookup of the documents folder with HOME pointed at a temporary folder, so the user's
// own home is left untouched. TearDown puts HOME back and deletes the folder, also after a test
// that has unset the variable.
class ShellFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("shellfolders-" + std::to_string(getpid()));
    fs::create_directories(home_);
    const char* home = std::getenv("HOME");
    oldHome_ = home != nullptr ? home : "";
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    setenv("HOME", oldHome_.c_str(), 1);
    fs::remove_all(home_);
  }
  fs::path home_;
  std::string oldHome_;
};

TEST_F(ShellFoldersTest, TheDocumentsFolderIsMadeOnlyWhenAskedTo) {
  // A marker value, which shows that a failed lookup leaves the caller's string as it was.
  std::string path = "kept";
  EXPECT_FALSE(winlite::SHGetSpecialFolderPath(path, winlite::CSIDL_PERSONAL, false));
  EXPECT_EQ(path, "kept");
  ASSERT_TRUE(winlite::SHGetSpecialFolderPath(path, winlite::CSIDL_PERSONAL, true));
  EXPECT_EQ(path, (home_ / "Documents").string());
  EXPECT_TRUE(fs::is_directory(path));
  // The folder exists by now, so the lookup succeeds without being asked to create it.
  EXPECT_TRUE(winlite::SHGetSpecialFolderPath(path, winlite::CSIDL_PERSONAL, false));
}

TEST_F(ShellFoldersTest, OtherFoldersAndAMissingHomeAreRefused) {
  std::string path;
  // HOME is still valid here, so this refusal is due to the folder id alone.
  EXPECT_FALSE(winlite::SHGetSpecialFolderPath(path, 0x001a, true));
  unsetenv("HOME");
  EXPECT_FALSE(winlite::SHGetSpecialFolderPath(path, winlite::CSIDL_PERSONAL, true));
}

}  // namespace
