// filedialog_test.cpp - the file dialog shown: browsing folders through the list, the type
// filter and typed folder names; a name in a missing folder refused with a message when the path
// must exist, a missing file when the file must, an existing file asked about before it is named
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/filedialog.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/listbox.h"
#include "winlite/msgbox.h"

namespace {

using namespace winlite;

constexpr int kNameField = 100;
constexpr int kFolderText = 101;
constexpr int kFileList = 102;
constexpr int kTypeList = 103;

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
  // the dialog came up goes to proposed, the folder it showed to folderShown.
  bool Ask(FileDialogRequest request, const std::vector<std::string>& names, std::string& path,
           std::string* proposed = nullptr, std::string* folderShown = nullptr) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const HWND shown = driver.WaitForWindow("Save As");
      if (shown != nullptr) {
        if (proposed) driver.OnGui([&] { *proposed = GetDlgItemText(shown, kNameField); });
        if (folderShown) driver.OnGui([&] { *folderShown = GetDlgItemText(shown, kFolderText); });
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

// As the desktop's dialogs do, a dialog given the folder the program's first dialog was given, or
// none, starts in the folder the user last took a file from; another folder given is shown.
TEST_F(FileDialogTest, ADialogStartsWhereTheUserLastTookAFile) {
  std::filesystem::create_directories(folder + "/used");
  std::filesystem::create_directories(folder + "/other");
  FileDialogRequest request;
  request.initialFolder = folder;
  std::string path, shown;
  ASSERT_TRUE(Ask(request, {folder + "/used/bench.mws"}, path, nullptr, &shown));
  EXPECT_EQ(shown, folder) << "the first dialog starts in its initial folder";
  ASSERT_TRUE(Ask(request, {"ber.mcp"}, path, nullptr, &shown));
  EXPECT_EQ(shown, folder + "/used");
  EXPECT_EQ(path, folder + "/used/ber.mcp");
  request.initialFolder.clear();
  ASSERT_TRUE(Ask(request, {"ber.txt"}, path, nullptr, &shown));
  EXPECT_EQ(shown, folder + "/used");
  request.initialFolder = folder + "/other";
  ASSERT_TRUE(Ask(request, {"x.mcp"}, path, nullptr, &shown));
  EXPECT_EQ(shown, folder + "/other");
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
  // A folder's name enters the folder: no message, and the dialog stays.
  ASSERT_TRUE(Ask(OFN_FILEMUSTEXIST, {folder + "/gone.mcp", folder, existing}, path));
  EXPECT_EQ(path, existing);
  EXPECT_EQ(boxes, (std::vector<std::string>{"gone.mcp\nFile not found.\nCheck the file name and try again."}));
}

// The list shows the current folder as a person browses it: ".." and the folders first, then the
// files of the chosen type; a double click, Enter or the typed name enters a folder, ".." goes
// up, a click on a file names it and OK takes it from the folder shown.
TEST_F(FileDialogTest, ThePersonBrowsesFoldersAndTypesAndTakesAFileFromTheFolderShown) {
  std::filesystem::create_directory(folder + "/sub");
  for (const char* name : {"/top.mcp", "/notes.txt", "/.hidden.mcp", "/sub/a.mcp", "/sub/b.txt"})
    std::ofstream(folder + name) << "x";
  FileDialogRequest request;
  request.initialFolder = folder;
  request.filters = {{"Measurement Files (*.mcp)", "*.mcp"}, {"All Files (*.*)", "*.*"}};
  request.flags = OFN_FILEMUSTEXIST;
  std::vector<std::vector<std::string>> lists;
  std::vector<std::string> shownFolders, named;
  std::atomic<bool> done{false};
  std::thread user([&] {
    const HWND shown = driver.WaitForWindow("Open");
    if (shown != nullptr) {
      const HWND list = GetDlgItem(shown, kFileList);
      const auto look = [&] {
        driver.OnGui([&] {
          std::vector<std::string> rows;
          for (LRESULT row = 0; row < SendMessage(list, LB_GETCOUNT, 0, 0); ++row) {
            std::string text(std::size_t(SendMessage(list, LB_GETTEXTLEN, WPARAM(row), 0)), '\0');
            SendMessage(list, LB_GETTEXT, WPARAM(row), reinterpret_cast<LPARAM>(text.data()));
            rows.push_back(text);
          }
          lists.push_back(rows);
          shownFolders.push_back(GetDlgItemText(shown, kFolderText));
        });
      };
      // As the list and the type box tell the dialog of a person's choice.
      const auto choose = [&](int id, UINT select, int row, int code) {
        driver.OnGui([&] {
          SendMessage(GetDlgItem(shown, id), select, WPARAM(row), 0);
          SendMessage(shown, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(shown, id)));
        });
      };
      look();
      choose(kTypeList, CB_SETCURSEL, 1, CBN_SELCHANGE);
      look();
      choose(kFileList, LB_SETCURSEL, 1, LBN_DBLCLK);  // sub/
      look();
      driver.OnGui([&] { SetDlgItemText(shown, kNameField, ".."); });
      driver.Click(GetDlgItem(shown, IDOK));
      look();
      driver.OnGui([&] {
        SendMessage(list, LB_SETCURSEL, 1, 0);
        SetFocus(list);
      });
      driver.Key(list, display::key_code::kReturn);
      look();
      choose(kFileList, LB_SETCURSEL, 1, LBN_SELCHANGE);  // a.mcp
      driver.OnGui([&] { named.push_back(GetDlgItemText(shown, kNameField)); });
      driver.Click(GetDlgItem(shown, IDOK));
    }
    done = true;
  });
  std::string path;
  const bool chosen = GetFileName(request, path);
  driver.ServeUntil([&] { return done.load(); });
  user.join();
  ASSERT_TRUE(chosen);
  const std::string sub = (std::filesystem::path(folder) / "sub").string();
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{"..", "sub/", "top.mcp"},
                                                          {"..", "sub/", "notes.txt", "top.mcp"},
                                                          {"..", "a.mcp", "b.txt"},
                                                          {"..", "sub/", "notes.txt", "top.mcp"},
                                                          {"..", "a.mcp", "b.txt"}}));
  EXPECT_EQ(shownFolders, (std::vector<std::string>{folder, folder, sub, folder, sub}));
  EXPECT_EQ(named, std::vector<std::string>{"a.mcp"});
  EXPECT_EQ(path, sub + "/a.mcp");
  EXPECT_TRUE(boxes.empty());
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
