// shellexecute_test.cpp - the desktop's opener receives the file as one argument
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "winlite/shellexecute.h"

namespace {

namespace fs = std::filesystem;

// Checks that ShellExecute passes a file to the desktop's opener as a single argument and refuses
// a missing file or another verb. SetUp puts a script named xdg-open in a temporary folder at the
// front of PATH, the script records its arguments, and Opened() waits for that record. TearDown
// restores PATH and removes the folder.
class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("shellexec-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    // A stand-in opener that writes its arguments, one a line.
    const fs::path opener = folder_ / "xdg-open";
    // The script writes to a temporary name and then renames it, so once "opened" exists it is
    // complete and Opened() cannot read half of it.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << (folder_ / "opened").string()
                          << ".tmp\"\nmv \"" << (folder_ / "opened").string() << ".tmp\" \""
                          << (folder_ / "opened").string() << "\"\n";
    chmod(opener.c_str(), 0755);
    const char* path = std::getenv("PATH");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    oldPath_ = path != nullptr ? path : "";
    setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(folder_);
  }
  std::string Opened() {
    const fs::path opened = folder_ / "opened";
    // The opener runs as a process of its own, so its record may come late. This waits at most 500
    // * 10 ms = 5 s. If nothing appears, the result is an empty string and the comparison fails.
    for (int k = 0; k < 500 && !fs::exists(opened); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(opened);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  std::string oldPath_;
};

TEST_F(ShellExecuteTest, OpenHandsThePathAsOneArgument) {
  // The blanks and the semicolon matter: a path split into words would give several lines, and one
  // passed through a shell would be cut at the semicolon.
  const fs::path file = folder_ / "log file; rm -rf x.txt";
  std::ofstream(file) << "x";
  // The result is a number in the form of a handle, and by the Win32 convention values above 32
  // mean success.
  const auto result = reinterpret_cast<long>(
      winlite::ShellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, winlite::SW_SHOWNORMAL));
  EXPECT_GT(result, 32);
  EXPECT_EQ(Opened(), file.string() + "\n");
}

TEST_F(ShellExecuteTest, AMissingFileOrAnotherVerbIsRefused) {
  EXPECT_EQ(reinterpret_cast<long>(winlite::ShellExecute(nullptr, "open", (folder_ / "none.txt").c_str(), nullptr,
                                                         nullptr, winlite::SW_SHOWNORMAL)),
            2);
  // This file does exist, so the refusal can only come from the verb.
  const fs::path file = folder_ / "a.txt";
  std::ofstream(file) << "x";
  EXPECT_EQ(reinterpret_cast<long>(
                winlite::ShellExecute(nullptr, "print", file.c_str(), nullptr, nullptr, winlite::SW_SHOWNORMAL)),
            winlite::kShellNoAssociation);
}

}  // namespace
