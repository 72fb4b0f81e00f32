// preferencesdialog_test.cpp - the preferences dialog's property grid driven headless: clicks
// select, edit and open the list, double clicks step, Enter commits, Escape discards, OK
// writes and Cancel restores
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "display/headless.h"
#include "framework/qzRegistryPaths.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "preferences/qzPreferenceProperty.h"
#include "preferences/qzPreferencesDialog.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "storedpreferences.h"
#include "temporaryhome.h"
#include "winlite/accelerator.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/filedialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using RegistryPaths::kPreferencesKey;

// Counts the grid's value-changed messages.
class CountingPreferencesDialog : public CPreferencesDialog {
 public:
  CountingPreferencesDialog() {
    OnMessage(CQZPropBrowseWnd::kValueChanged, [this](WPARAM, LPARAM) -> LRESULT {
      ++changes;
      return 0;
    });
    OnMessage(CQZPropBrowseWnd::kSelectionChanged, [this](WPARAM row, LPARAM) -> LRESULT {
      selections.push_back(int(row));
      return 0;
    });
  }
  int changes = 0;
  std::vector<int> selections;
};

// Runs the dialog on a headless display, a scoped registry root and a temporary home. A test first
// puts its lines into the registry with Store, then calls Open, and from there on drives the grid
// through window messages.
class PreferencesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend_);
    // Message boxes are recorded as "caption|text" and answered with OK at once, so no test waits
    // for a user.
    previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes_.push_back(request.caption + "|" + request.text);
      return IDOK;
    });
  }
  // The dialog goes first, because the grid's rows point at properties owned by the store. The
  // store is uninstalled before it is deleted, and the earlier message box handler is back before
  // the windowing layer shuts down.
  void TearDown() override {
    dialog_.reset();
    SetPreferenceStore(nullptr);
    store_.reset();
    SetMessageBoxHandler(previous_);
    Shutdown();
  }

  void Store(const char* name, const std::string& text) { ASSERT_TRUE(StorePreference(name, text)); }
  std::string Stored(const char* name) { return StoredPreference(name); }
  // The store reads the registry when it is constructed, so lines added with Store after this call
  // would not be seen. It must also be installed before the dialog is created, which otherwise
  // finds no preferences.
  void Open() {
    store_ = std::make_unique<CqzAXPreferenceExplorer>(HKEY_CURRENT_USER, kPreferencesKey);
    SetPreferenceStore(store_.get());
    dialog_ = std::make_unique<CountingPreferencesDialog>();
    ASSERT_TRUE(dialog_->Create());
    grid_ = dialog_->Grid().GetSafeHwnd();
    rowHeight_ = int(SendMessage(grid_, LB_GETITEMHEIGHT, 0, 0));
  }
  // A row in the grid has the same index as the item in the store, so the store can be searched
  // for it. An unknown name gives -1.
  int Row(const std::string& name) {
    for (int index = 0; index < store_->GetCount(); ++index)
      if (store_->GetItem(index)->GetName() == name) return index;
    return -1;
  }
  // The name must exist: for -1 the store returns null, which is dereferenced here.
  CQZPreferenceProperty& Value(const std::string& name) { return *store_->GetItem(Row(name)); }
  std::string Shown(const std::string& name) { return com::Utf8FromUtf16(Value(name).GetDisplayText()); }
  // Aims at the middle of a row, with rows starting 2 pixels down. For rows 16 high, row 1 gives 2
  // + 16 + 8 = 26.
  int RowY(int row) { return 2 + row * rowHeight_ + rowHeight_ / 2; }
  // SendMessage runs the handler at once; ProcessPending then delivers whatever the handler
  // posted, so the caller sees the finished state.
  void Press(UINT message, int x, int row) {
    SendMessage(grid_, message, 0, MAKELPARAM(x, RowY(row)));
    ProcessPending();
  }
  void ClickValue(int row) { Press(WM_LBUTTONDOWN, dialog_->Grid().NameColumnWidth() + 10, row); }
  // The button is a square as wide as a row is high, at the right edge of the row; the press lands
  // in its middle.
  void ClickButton(int row) { Press(WM_LBUTTONDOWN, GetClientRect(grid_).right - 2 - rowHeight_ / 2, row); }
  // Takes the path of a dialog's message loop: the dialog may translate the key first, and what it
  // leaves goes to the window with the focus. This is what lets the tests notice an Enter or
  // Escape that closes the dialog instead of ending the edit.
  void Key(int key) {
    const MSG msg{GetFocus(), WM_KEYDOWN, WPARAM(key), 0};
    if (!TranslateDialogMessage(msg)) DispatchMessage(msg);
    ProcessPending();
  }
  HWND Edit() { return dialog_->Grid().Edit(); }

  registry::ScopedRegistryRoot registry_;
  TemporaryHome home_{"prefdialog"};
  display::HeadlessBackend backend_;
  std::unique_ptr<CqzAXPreferenceExplorer> store_;
  std::unique_ptr<CountingPreferencesDialog> dialog_;
  HWND grid_ = nullptr;
  int rowHeight_ = 0;
  std::vector<std::string> boxes_;
  MessageBoxHandler previous_;
};

TEST_F(PreferencesDialogTest, TheGridListsEveryPreferenceInNameOrder) {
  Open();
  EXPECT_EQ(dialog_->GetWindowText(), "Preferences");
  ASSERT_EQ(SendMessage(grid_, LB_GETCOUNT, 0, 0), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(reinterpret_cast<CQZPreferenceProperty*>(SendMessage(grid_, LB_GETITEMDATA, WPARAM(row), 0)), store_->GetItem(row));
  EXPECT_GT(dialog_->Grid().NameColumnWidth(), 4);
  EXPECT_EQ(GetDlgCtrlID(grid_), CPreferencesDialog::kGridId);
  EXPECT_TRUE(boxes_.empty());
}

// Open is not called, so no store is installed. Creation must still succeed, with one warning and
// an empty grid.
TEST_F(PreferencesDialogTest, WithoutAStoreTheDialogWarnsAndTheGridStaysEmpty) {
  dialog_ = std::make_unique<CountingPreferencesDialog>();
  ASSERT_TRUE(dialog_->Create());
  EXPECT_EQ(SendMessage(dialog_->Grid().GetSafeHwnd(), LB_GETCOUNT, 0, 0), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  // Searching from the separator on pins the start of the text and leaves the caption open.
  EXPECT_NE(boxes_[0].find("|Preferences not initialized"), std::string::npos);
}

// The first click on a row selects it, and a click on the row already selected opens the edit.
TEST_F(PreferencesDialogTest, TheSecondClickEditsEnterCommitsAndEscapeDiscards) {
  Open();
  const int load = Row("Load Last Workspace");
  ClickValue(load);
  EXPECT_EQ(SendMessage(grid_, LB_GETCURSEL, 0, 0), load);
  EXPECT_FALSE(IsWindowVisible(Edit()));
  ClickValue(load);
  ASSERT_TRUE(IsWindowVisible(Edit()));
  EXPECT_EQ(GetWindowText(Edit()), "No");
  EXPECT_EQ(GetFocus(), Edit());
  SetWindowText(Edit(), "5");
  Key(VK_RETURN);
  EXPECT_FALSE(IsWindowVisible(Edit()));
  EXPECT_EQ(Shown("Load Last Workspace"), "5");
  EXPECT_TRUE(Value("Load Last Workspace").IsChanged());
  EXPECT_GE(dialog_->changes, 1);
  // Enter stayed with the grid: the dialog is still open.
  EXPECT_TRUE(IsWindow(dialog_->GetSafeHwnd()));

  // One click is enough now, as the row stayed selected after Enter.
  ClickValue(load);
  ASSERT_TRUE(IsWindowVisible(Edit()));
  SetWindowText(Edit(), "0");
  Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(Edit()));
  EXPECT_EQ(Shown("Load Last Workspace"), "5");
  EXPECT_TRUE(IsWindow(dialog_->GetSafeHwnd()));
  EXPECT_TRUE(boxes_.empty());
}

// The second click on row 0 opens the edit without moving the selection, so it is not reported.
// The double click moves the selection to row 1 as well, which makes the sequence 0, 2, 1.
TEST_F(PreferencesDialogTest, EachRowTheSelectionMovesToIsToldToTheParent) {
  Open();
  // Drops whatever was recorded while the dialog was opening.
  dialog_->selections.clear();
  ClickValue(0);
  ClickValue(0);
  Key(VK_ESCAPE);
  ClickValue(2);
  Press(WM_LBUTTONDBLCLK, dialog_->Grid().NameColumnWidth() + 10, 1);
  EXPECT_EQ(dialog_->selections, (std::vector<int>{0, 2, 1}));
}

// Flag is a boolean and may hold nothing but its own strings, so its edit keeps "True" through
// paste and cut. Text is free, so the same steps change it.
TEST_F(PreferencesDialogTest, AnEditOfAValueFromAListTakesNoCutOrPaste) {
  Store("Flag", "True,VT_BOOL");
  Store("Text", "hello,VT_BSTR");
  Open();
  const struct {
    const char* name;
    std::string afterPaste;
  } cases[] = {{"Flag", "True"}, {"Text", "hellopasted"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int row = Row(c.name);
    ClickValue(row);
    ClickValue(row);
    ASSERT_TRUE(IsWindowVisible(Edit()));
    ASSERT_TRUE(OpenClipboard(Edit()));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "pasted");
    CloseClipboard();
    // A position past the end is held to the end of the text, so the paste appends: "hello"
    // becomes "hellopasted".
    SendMessage(Edit(), EM_SETSEL, 100, 100);
    SendMessage(Edit(), WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowText(Edit()), c.afterPaste);
    SendMessage(Edit(), EM_SETSEL, 0, -1);
    SendMessage(Edit(), WM_CUT, 0, 0);
    // After selecting everything and cutting, the free text must be empty and the boolean's must
    // not; one comparison covers both cases.
    EXPECT_EQ(GetWindowText(Edit()).empty(), c.afterPaste == "hellopasted");
    // Closes the edit and discards its text, so the next case starts again with two clicks.
    Key(VK_ESCAPE);
  }
}

// "abc" is neither a number nor one of the choices. Enter then brings up exactly one message box,
// and the preference stays unchanged.
TEST_F(PreferencesDialogTest, ARefusedTextShowsInvalidValueAndKeepsTheValue) {
  Open();
  const int hide = Row("Hide Workspace on Run");
  ClickValue(hide);
  ClickValue(hide);
  SetWindowText(Edit(), "abc");
  Key(VK_RETURN);
  EXPECT_EQ(Shown("Hide Workspace on Run"), "No");
  EXPECT_FALSE(Value("Hide Workspace on Run").IsChanged());
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Error|Invalid value!"}));
}

// Follows a pick all the way: the button opens the list, the arrow keys and a click write into the
// edit, and Enter finally moves the text into the value.
TEST_F(PreferencesDialogTest, TheButtonSquareOpensTheListAndAPickFillsTheEdit) {
  Open();
  const int hide = Row("Hide Workspace on Run");
  ClickValue(hide);
  ClickButton(hide);
  const HWND list = dialog_->Grid().DropListBox();
  ASSERT_TRUE(IsWindowVisible(dialog_->Grid().DropList()));
  ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(GetListBoxText(list, 0), "Yes");
  // The entry that begins with the edit's text is selected.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  const RECT box = GetWindowRect(dialog_->Grid().DropList());
  // Two strings are below the limit of rows, so the height is two items plus the 2 pixels of
  // border.
  EXPECT_EQ(box.bottom - box.top, 2 * int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)) + 2);
  // Down after the last entry wraps to the first, Up before the first to the last.
  Key(VK_DOWN);
  // The list opened on No, row 1, so stepping down wraps to row 0. The edit follows the step while
  // the list stays open.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(GetWindowText(Edit()), "Yes");
  Key(VK_UP);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(GetWindowText(Edit()), "No");
  // Presses the middle of the first item. The list box tells the popup that its selection changed,
  // and the popup copies the row into the edit and hides itself.
  SendMessage(list, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 2 + int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)) / 2));
  ProcessPending();
  EXPECT_FALSE(IsWindowVisible(dialog_->Grid().DropList()));
  EXPECT_EQ(GetWindowText(Edit()), "Yes");
  // Only committing the edit changes the value.
  EXPECT_EQ(Shown("Hide Workspace on Run"), "No");
  Key(VK_RETURN);
  EXPECT_EQ(Shown("Hide Workspace on Run"), "Yes");
}

TEST_F(PreferencesDialogTest, ADropListOfMoreThanEightStringsShowsEightRowsAndAScrollBar) {
  std::string line = "c0,VT_I4";
  // Builds "c0,VT_I4,c0,c1" and so on up to c9: ten choices, with the first one as the value.
  for (int index = 0; index < 10; ++index) line += ",c" + std::to_string(index);
  Store("Many", line);
  Open();
  const int many = Row("Many");
  ClickValue(many);
  ClickButton(many);
  const HWND list = dialog_->Grid().DropListBox();
  ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 10);
  const RECT box = GetWindowRect(dialog_->Grid().DropList());
  EXPECT_EQ(box.bottom - box.top, CQZPropBrowseWnd::kDropRows * int(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)) + 2);
  EXPECT_NE(GetStyle(list) & WS_VSCROLL, 0u);
}

// Each double click gives the next value and sends one change message, so the counter goes 1, 2.
TEST_F(PreferencesDialogTest, ADoubleClickOnABooleanSelectsItAndTogglesItInRed) {
  Store("Extra", "False,VT_BOOL");
  Open();
  const int extra = Row("Extra");
  Press(WM_LBUTTONDBLCLK, dialog_->Grid().NameColumnWidth() + 10, extra);
  EXPECT_EQ(SendMessage(grid_, LB_GETCURSEL, 0, 0), extra);
  EXPECT_EQ(Shown("Extra"), "True");
  EXPECT_EQ(dialog_->changes, 1);
  Press(WM_LBUTTONDBLCLK, dialog_->Grid().NameColumnWidth() + 10, extra);
  EXPECT_EQ(Shown("Extra"), "False");
  EXPECT_EQ(dialog_->changes, 2);
  // Paints now, so that the surface has recorded the row with its latest text and colour.
  UpdateWindow(dialog_->GetSafeHwnd());
  const auto* surface = dynamic_cast<const display::HeadlessSurface*>(GetSurface(dialog_->GetSafeHwnd()));
  ASSERT_NE(surface, nullptr);
  // Two toggles have brought the value back to False, and red is still expected: the colour marks
  // a value that was set, not one that differs from the start. Extra is the one row showing
  // "False", so matching the text is enough.
  bool red = false;
  for (const display::RecordedOp& op : surface->Ops())
    red = red || (op.kind == display::RecordedOp::Kind::Text && op.text == "False" &&
                  op.textColor == display::Color::Rgb(CQZPropBrowseWnd::kChangedRed, 0, 0));
  EXPECT_TRUE(red);
}

// The store outlives both dialogs. Cancel must therefore put the old value back into the store's
// property as well as leave the registry alone, or the second dialog would start from Yes.
TEST_F(PreferencesDialogTest, OkWritesTheChangesAndCancelRestoresThemWritingNothing) {
  Open();
  const int load = Row("Load Last Workspace");
  Press(WM_LBUTTONDBLCLK, dialog_->Grid().NameColumnWidth() + 10, load);
  EXPECT_EQ(Shown("Load Last Workspace"), "Yes");
  dialog_->OnCancel();
  EXPECT_EQ(Stored("Load Last Workspace"), "(none)");
  EXPECT_EQ(Shown("Load Last Workspace"), "No");

  dialog_ = std::make_unique<CountingPreferencesDialog>();
  ASSERT_TRUE(dialog_->Create());
  // The old grid is gone with its dialog, so the handle Press uses has to be taken again. The row
  // and its height still hold, as the store is the same.
  grid_ = dialog_->Grid().GetSafeHwnd();
  Press(WM_LBUTTONDBLCLK, dialog_->Grid().NameColumnWidth() + 10, load);
  dialog_->OnOK();
  EXPECT_EQ(Stored("Load Last Workspace"), "Yes,VT_I4,Yes,No");
  // OK writes the changed preference alone; the untouched one still has no line of its own.
  EXPECT_EQ(Stored("Hide Workspace on Run"), "(none)");
}

// Alt+Down in the edit opens the list of the value's strings under the edit; a value without
// strings opens none.
TEST_F(PreferencesDialogTest, AltDownInTheEditOpensTheList) {
  // A number without choices, for the half of the test where no list may open.
  Store("Plain", "7,VT_I4");
  Open();
  const int hide = Row("Hide Workspace on Run");
  ClickValue(hide);
  ClickValue(hide);
  ASSERT_TRUE(IsWindowVisible(Edit()));
  EXPECT_FALSE(IsWindowVisible(dialog_->Grid().DropList()));
  // Sent straight to the edit, because Key makes WM_KEYDOWN while a key pressed with Alt arrives
  // as WM_SYSKEYDOWN.
  SendMessage(Edit(), WM_SYSKEYDOWN, WPARAM(VK_DOWN), KF_ALTDOWN);
  ProcessPending();
  ASSERT_TRUE(IsWindowVisible(dialog_->Grid().DropList()));
  EXPECT_EQ(SendMessage(dialog_->Grid().DropListBox(), LB_GETCOUNT, 0, 0), 2);
  Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(dialog_->Grid().DropList()));

  const int plain = Row("Plain");
  ClickValue(plain);
  ClickValue(plain);
  ASSERT_TRUE(IsWindowVisible(Edit()));
  SendMessage(Edit(), WM_SYSKEYDOWN, WPARAM(VK_DOWN), KF_ALTDOWN);
  ProcessPending();
  EXPECT_FALSE(IsWindowVisible(dialog_->Grid().DropList()));
}

// The button of a File value asks for an existing file, starting at what the value shows, with
// an empty name; the file chosen becomes the value, a cancel changes nothing.
TEST_F(PreferencesDialogTest, TheFileButtonStartsAtTheValueAndTakesTheChosenFile) {
  const std::string folder = home_.Path().string();
  const std::string first = folder + "/first.txt", file = folder + "/chosen.txt";
  for (const std::string& name : {first, file}) {
    FILE* out = std::fopen(name.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
  }
  Store("Log File", first + ",VT_FILE");
  Open();
  // The handler stands in for the file dialog and keeps each request. An empty answer plays a
  // cancel, any other is returned as the chosen path.
  std::vector<FileDialogRequest> asked;
  std::string answer;
  SetFileDialogHandler([&](const FileDialogRequest& request, std::string& path) {
    asked.push_back(request);
    if (answer.empty()) return false;
    path = answer;
    return true;
  });
  const int log = Row("Log File");
  ClickValue(log);
  ClickButton(log);
  ASSERT_EQ(asked.size(), 1u);
  // The whole path of the current file is passed as the starting point, not just its folder.
  EXPECT_EQ(asked[0].initialFolder, first);
  EXPECT_EQ(asked[0].fileName, "");
  EXPECT_NE(asked[0].flags & OFN_FILEMUSTEXIST, 0u);
  EXPECT_EQ(Shown("Log File"), first);
  EXPECT_EQ(dialog_->changes, 0);
  answer = file;
  // The row is still selected from the first round; this press asks again and now gets a file,
  // which becomes the value with one change message.
  ClickButton(log);
  EXPECT_EQ(Shown("Log File"), file);
  EXPECT_TRUE(Value("Log File").IsChanged());
  EXPECT_EQ(dialog_->changes, 1);
  // The handler refers to locals of this test, so it is removed before they go out of scope.
  SetFileDialogHandler(nullptr);
}

}  // namespace
