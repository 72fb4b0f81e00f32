// filedialog_test.cpp - the save dialog shown: a name in a missing folder refused with a message
// when the path must exist, a missing file when the file must, an existing file asked about before
// it is named
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "winfixture.h"
#include "winlite/dialog.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"

namespace {

using namespace winlite;

constexpr int kNameField = 100;

class FileDialogTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    char pattern[] = "/tmp/filedialogXXXXXX";
    folder = ::mkdtemp(pattern);
    previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& box) {
      boxes.push_back(box.text);
      return answer;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previous_);
    std::filesystem::remove_all(folder);
    WinTest::TearDown();
  }
  // Runs the dialog here while the user enters each name in turn and presses Save.
  bool Ask(DWORD flags, const std::vector<std::string>& names, std::string& path) {
    FileDialogRequest request;
    request.flags = flags;
    return Ask(request, names, path);
  }
  // The same for the request; no names: the user takes the proposed one. The field's text as
  // the dialog came up goes to proposed.
  bool Ask(FileDialogRequest request, const std::vector<std::string>& names, std::string& path,
           std::string* proposed = nullptr) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const HWND shown = driver.WaitForWindow("Save As");
      if (shown != nullptr) {
        if (proposed) driver.OnGui([&] { *proposed = GetDlgItemText(shown, kNameField); });
        for (const std::string& name : names) {
          driver.OnGui([&] { SetWindowText(GetDlgItem(shown, kNameField), name); });
          driver.Click(GetDlgItem(shown, IDOK));
        }
        if (names.empty()) driver.Click(GetDlgItem(shown, IDOK));
      }
      done = true;
    });
    request.save = true;
    const bool chosen = GetFileName(request, path);
    driver.ServeUntil([&] { return done.load(); });
    user.join();
    return chosen;
  }

  std::string folder;
  std::vector<std::string> boxes;
  int answer = IDOK;

 private:
  MessageBoxHandler previous_;
};

TEST_F(FileDialogTest, TheProposedNameLiesInTheInitialFolderWithTheDefaultExtension) {
  FileDialogRequest request;
  request.fileName = "Eye 1 ";
  request.initialFolder = folder;
  request.defaultExtension = "mcp";
  std::string path, proposed;
  ASSERT_TRUE(Ask(request, {}, path, &proposed));
  EXPECT_EQ(proposed, "Eye 1 ");
  EXPECT_EQ(path, folder + "/Eye 1 .mcp");
  // A name with its own extension keeps it.
  ASSERT_TRUE(Ask(request, {"page.htm"}, path));
  EXPECT_EQ(path, folder + "/page.htm");
}

TEST_F(FileDialogTest, ANameInAMissingFolderIsRefusedWhenThePathMustExist) {
  const std::string missing = folder + "/nowhere/a.txt";
  const std::string good = folder + "/a.txt";
  std::string path;
  ASSERT_TRUE(Ask(OFN_PATHMUSTEXIST, {missing, good}, path));
  EXPECT_EQ(path, good);
  EXPECT_EQ(boxes, std::vector<std::string>{missing + "\nPath does not exist.\nCheck the path and try again."});
  // Without the flag the missing folder's name is taken.
  boxes.clear();
  ASSERT_TRUE(Ask(0, {missing}, path));
  EXPECT_EQ(path, missing);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileDialogTest, ANameOfNoFileIsRefusedWhenTheFileMustExist) {
  const std::string existing = folder + "/here.mcp";
  std::ofstream(existing) << "x";
  std::string path;
  ASSERT_TRUE(Ask(OFN_FILEMUSTEXIST, {folder + "/gone.mcp", folder, existing}, path));
  EXPECT_EQ(path, existing);
  EXPECT_EQ(boxes, (std::vector<std::string>{"gone.mcp\nFile not found.\nCheck the file name and try again.",
                                             std::filesystem::path(folder).filename().string() +
                                                 "\nFile not found.\nCheck the file name and try again."}));
}

TEST_F(FileDialogTest, AnExistingFileIsNamedOnlyWhenTheUserAgreesToReplaceIt) {
  const std::string existing = folder + "/old.txt";
  std::ofstream(existing) << "kept";
  const std::string other = folder + "/new.txt";
  answer = IDNO;
  std::string path;
  ASSERT_TRUE(Ask(OFN_OVERWRITEPROMPT, {existing, other}, path));
  EXPECT_EQ(path, other);
  EXPECT_EQ(boxes, std::vector<std::string>{"old.txt already exists.\nDo you want to replace it?"});
}

}  // namespace
