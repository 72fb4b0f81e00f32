// toolcontrols_test.cpp - the combo box, dropped files, the file dialog's handler and the pointer
// shape; the layer shut down on a thread that never used its queue
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/dialog.h"
#include "winlite/dropfiles.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

// What the dialog's controls told it: the command ids with their codes, and dropped paths.
std::vector<std::pair<int, int>> notified;
std::vector<std::string> dropped;

// The dialog procedure of these tests. A nonzero result tells the dialog that the message was
// handled, which holds here for commands and drops alone.
std::intptr_t Record(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND) notified.push_back({LOWORD(wParam), HIWORD(wParam)});
  if (message == WM_DROPFILES) {
    auto drop = reinterpret_cast<HDROP>(wParam);
    std::string path;
    // Index UINT(-1) asks for the number of files and leaves the path aside; the real indices then
    // fetch one path each.
    for (UINT i = 0; i < DragQueryFile(drop, UINT(-1), path); ++i)
      if (DragQueryFile(drop, i, path) > 0) dropped.push_back(path);
  }
  return message == WM_COMMAND || message == WM_DROPFILES;
}

class ToolControlsTest : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    // Both logs are file-wide and would otherwise carry entries over from the test before.
    notified.clear();
    dropped.clear();
    DialogTemplate form;
    form.caption = "Controls";
    form.cx = 150;
    form.cy = 60;
    // Box 20 sorts and box 21 does not, so the same additions can be compared; field 22 stands for
    // a control that does not take files itself.
    form.items = {{WC_COMBOBOX, "", 20, 7, 7, 80, 12, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP},
                  {WC_COMBOBOX, "", 21, 7, 25, 80, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
                  {WC_EDIT, "", 22, 7, 43, 80, 12, WS_TABSTOP}};
    dialog = CreateDialogIndirect(form, nullptr, Record, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
  }
  // Reads the list back in its present order, asking for the count again on each round.
  // CB_GETLBTEXT takes a std::string to fill here, not a character buffer.
  std::vector<std::string> Texts(int id) {
    std::vector<std::string> texts;
    const HWND box = GetDlgItem(dialog, id);
    for (LRESULT i = 0; i < SendMessage(box, CB_GETCOUNT, 0, 0); ++i) {
      std::string text;
      SendMessage(box, CB_GETLBTEXT, WPARAM(i), LPARAM(&text));
      texts.push_back(text);
    }
    return texts;
  }
  // Returns the index at which the text landed, which in a sorted box need not be the end.
  LRESULT Add(int id, const char* text) { return SendMessage(GetDlgItem(dialog, id), CB_ADDSTRING, 0, LPARAM(text)); }

  HWND dialog = nullptr;
};

TEST_F(ToolControlsTest, ASortedComboKeepsItsTextsInOrderAndItsSelectionOnItsText) {
  const HWND sorted = GetDlgItem(dialog, 20);
  EXPECT_EQ(Add(20, "Mid"), 0);
  SendMessage(sorted, CB_SETCURSEL, 0, 0);
  // Alpha goes in ahead of Mid, so the selected Mid moves from index 0 to 1 and the selection has
  // to move with it.
  EXPECT_EQ(Add(20, "Alpha"), 0);
  EXPECT_EQ(Add(20, "Zed"), 2);
  EXPECT_EQ(Texts(20), (std::vector<std::string>{"Alpha", "Mid", "Zed"}));
  EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), 1) << "still on Mid";
  EXPECT_EQ(SendMessage(sorted, CB_FINDSTRINGEXACT, 0, LPARAM("Zed")), 2);
  EXPECT_EQ(SendMessage(sorted, CB_FINDSTRINGEXACT, 0, LPARAM("zed")), CB_ERR);
  // An index past the end does more than fail: it also clears the selection, as the next check
  // shows.
  EXPECT_EQ(SendMessage(sorted, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), CB_ERR);
  std::string text = "unchanged";
  // With three texts the last index is 2, so 3 is the first bad one, and the caller's string must
  // stay as it was.
  EXPECT_EQ(SendMessage(sorted, CB_GETLBTEXT, 3, LPARAM(&text)), CB_ERR);
  EXPECT_EQ(text, "unchanged");
  // The result is the number of texts left, not the index removed.
  EXPECT_EQ(SendMessage(sorted, CB_DELETESTRING, 0, 0), 2);
  SendMessage(sorted, CB_RESETCONTENT, 0, 0);
  EXPECT_TRUE(Texts(20).empty());

  EXPECT_EQ(Add(21, "Zed"), 0);
  EXPECT_EQ(Add(21, "Alpha"), 1);
  EXPECT_EQ(Texts(21), (std::vector<std::string>{"Zed", "Alpha"})) << "an unsorted box keeps the order added";
}

TEST_F(ToolControlsTest, TheArrowKeysChangeTheSelectionAndTellTheParent) {
  for (const char* text : {"One", "Three", "Two"}) Add(21, text);
  const HWND box = GetDlgItem(dialog, 21);
  SetFocus(box);
  driver.Key(box, display::key_code::kDown);
  // Nothing was selected before, so the first Down lands on index 0.
  EXPECT_EQ(SendMessage(box, CB_GETCURSEL, 0, 0), 0);
  driver.Key(box, display::key_code::kDown);
  driver.Key(box, display::key_code::kUp);
  driver.Key(box, display::key_code::kUp);
  EXPECT_EQ(SendMessage(box, CB_GETCURSEL, 0, 0), 0);
  // Four keys give three notices: none to 0, 0 to 1 and 1 to 0 are changes, while the last Up at
  // index 0 moves nothing and stays silent.
  EXPECT_EQ(notified, (std::vector<std::pair<int, int>>{{21, CBN_SELCHANGE}, {21, CBN_SELCHANGE}, {21, CBN_SELCHANGE}}));
}

TEST_F(ToolControlsTest, DroppedFilesGoToTheNearestWindowThatTakesThem) {
  const HWND field = GetDlgItem(dialog, 22);
  EXPECT_FALSE(DropFiles(field, {"/tmp/a"})) << "nobody takes files yet";
  DragAcceptFiles(dialog, true);
  // The field never asked for files, so the drop climbs to its parent dialog, which now does.
  EXPECT_TRUE(DropFiles(field, {"/tmp/a.log", "/tmp/b.log"}));
  EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/a.log", "/tmp/b.log"}));
  DragAcceptFiles(dialog, false);
  EXPECT_FALSE(DropFiles(field, {"/tmp/c"}));
}

TEST_F(ToolControlsTest, TheFileDialogsHandlerAnswersAndTheWaitCursorShows) {
  FileDialogRequest asked;
  // The handler holds a reference to the local request copy, so it has to be taken out before this
  // test returns.
  SetFileDialogHandler([&](const FileDialogRequest& request, std::string& path) {
    asked = request;
    path = "/tmp/chosen.log";
    return true;
  });
  FileDialogRequest request;
  request.save = true;
  request.filters = {{"Log Files (*.log)", "*.log"}};
  std::string path;
  EXPECT_TRUE(GetFileName(request, path));
  EXPECT_EQ(path, "/tmp/chosen.log");
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.filters.size(), 1u);
  SetFileDialogHandler(nullptr);

  SetWindowCursor(GetDlgItem(dialog, 22), IDC_WAIT);
  // The field is a child without a surface of its own; its pointer shape shows on the surface of
  // the dialog that holds it.
  const auto* surface = backend.SurfaceOf(backend.NewestSurface());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->CursorShape(), IDC_WAIT);
  SetWindowCursor(dialog, IDC_ARROW);
  EXPECT_EQ(surface->CursorShape(), IDC_ARROW);
}

TEST(WinliteShutdown, EndsOnAThreadThatNeverUsedItsQueue) {
  // A new thread guarantees that no earlier test has touched its message queue. Joining at once
  // keeps the backend's whole life inside this test.
  std::thread([] {
    display::HeadlessBackend backend;
    Startup(backend);
    Shutdown();
  }).join();
}

}  // namespace
