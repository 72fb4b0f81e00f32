// combo_edit_test.cpp - the combo box with an edit field: typing, the selection shown as text,
// prefix search, values kept with the texts, and what it tells its parent; its edit field driven
// as a person drives it: caret keys, selections, the clipboard and the mouse edit it as they edit
// an edit control, and the arrow keys and the dropped list choose a text and select it
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "keysteps.h"
#include "winfixture.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/menu.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
namespace key = display::key_code;

// The open drop-down list (a popup menu window), or nullptr.
HWND OpenList() {
  for (HWND top : TopLevelWindows())
    if (GetClassName(top) == WC_POPUPMENU && IsWindowVisible(top)) return top;
  return nullptr;
}

std::vector<int>& Codes() {
  static std::vector<int> codes;
  return codes;
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && (LOWORD(wParam) == 5002 || LOWORD(wParam) == 5000)) Codes().push_back(HIWORD(wParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class ComboEditTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    Codes().clear();
    RegisterClass({"ComboEditParent", &ParentProc});
    parent = CreateWindow("ComboEditParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0);
    combo = CreateWindow(WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, RECT{5, 5, 120, 25}, parent, 5002);
    list = CreateWindow(WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{5, 40, 120, 60}, parent, 5000);
    for (const char* text : {"<Tab>", ";", "LOCALHOST"}) SendMessage(combo, CB_ADDSTRING, 0, LPARAM(text));
  }
  HWND parent = nullptr;
  HWND combo = nullptr;
  HWND list = nullptr;
};

TEST_F(ComboEditTest, TypingChangesTheTextAndTellsTheParent) {
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(GetWindowText(combo), ";");
  // The chosen text is selected: the first character typed replaces it.
  SendMessage(combo, WM_CHAR, '|', 0);
  SendMessage(combo, WM_CHAR, '#', 0);
  SendMessage(combo, WM_CHAR, '\b', 0);
  SendMessage(combo, WM_CHAR, '#', 0);
  SendMessage(combo, WM_CHAR, '\r', 0);
  EXPECT_EQ(GetWindowText(combo), "|#");
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  SetFocus(combo);
  SetFocus(list);
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_EDITCHANGE, CBN_EDITCHANGE, CBN_EDITCHANGE, CBN_EDITCHANGE, CBN_KILLFOCUS}));
  // A list without an edit field neither takes characters nor tells of its lost focus.
  SendMessage(list, CB_ADDSTRING, 0, LPARAM("English (United States)"));
  SendMessage(list, CB_SETCURSEL, 0, 0);
  SendMessage(list, WM_CHAR, 'x', 0);
  EXPECT_EQ(GetWindowText(list), "");
}

TEST_F(ComboEditTest, PrefixSearchAndValuesKeptWithTheTexts) {
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, WPARAM(-1), LPARAM("local")), 2);
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, 2, LPARAM("<")), 0);
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, WPARAM(-1), LPARAM("server")), CB_ERR);
  EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 0, '\t'), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 0, 0), '\t');
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 2, 0), 0);
  SendMessage(combo, CB_DELETESTRING, 0, 0);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 0, 0), 0);
  EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 7, 1), CB_ERR);
}

// F4 and Alt+Down drop the list under the box, at least as wide as the box and with the current
// choice highlighted; the arrow keys move the highlight and Enter takes it, Esc keeps the choice.
TEST_F(ComboEditTest, TheKeyboardDropsTheListAsWideAsTheBoxAndChoosesInIt) {
  for (const char* text : {"A", "B", "C"}) SendMessage(list, CB_ADDSTRING, 0, LPARAM(text));
  SendMessage(list, CB_SETCURSEL, 1, 0);
  SetFocus(list);
  const RECT box = GetWindowRect(list);
  struct Step {
    int modifiers;
    int key;      // the key that drops the list
    int move;     // the arrow key pressed in the open list, or 0
    int closing;  // Return or Escape
    int expected;
  };
  const Step steps[] = {{0, display::key_code::kF1 + 3, display::key_code::kDown, display::key_code::kReturn, 2},
                        {display::modifier::kAlt, display::key_code::kDown, display::key_code::kUp, display::key_code::kReturn, 1},
                        {0, display::key_code::kF1 + 3, display::key_code::kUp, display::key_code::kEscape, 1}};
  for (const Step& step : steps) {
    RECT dropped{};
    std::atomic<bool> done{false};
    std::thread person([&] {
      driver.Key(list, step.key, step.modifiers);
      HWND popup = nullptr;
      driver.WaitUntil([&] { return (popup = OpenList()) != nullptr; });
      ASSERT_NE(popup, nullptr);
      driver.WaitIdle();
      dropped = GetWindowRect(popup);
      driver.Key(popup, step.move);
      driver.Key(popup, step.closing);
      driver.WaitUntil([&] { return OpenList() == nullptr; });
      done = true;
    });
    driver.ServeUntil([&] { return done.load(); });
    person.join();
    EXPECT_EQ(dropped.left, box.left);
    EXPECT_EQ(dropped.top, box.bottom);
    EXPECT_GE(dropped.Width(), box.Width());
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), step.expected) << "dropped with key " << step.key;
  }
  // Two choices told the parent; Esc told nothing.
  EXPECT_EQ(std::count(Codes().begin(), Codes().end(), CBN_SELCHANGE), 2);
}

constexpr int kComboId = 100;

using Selection = std::pair<DWORD, DWORD>;

std::vector<int> told;

std::intptr_t RecordCodes(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == kComboId && HIWORD(wParam) != CBN_KILLFOCUS) told.push_back(HIWORD(wParam));
  return 0;
}

class ComboPersonTest : public WinTest {
 protected:
  // A dialog with a drop-down combo of three texts, the one at the index chosen, and the focus.
  HWND Combo(int chosen) {
    DialogTemplate form;
    form.caption = "Combo";
    form.cx = 140;
    form.cy = 60;
    form.items = {{WC_COMBOBOX, "", kComboId, 4, 4, 100, 50, WS_TABSTOP | CBS_DROPDOWN}};
    dialog = CreateDialogIndirect(form, nullptr, RecordCodes, 0);
    ShowWindow(dialog, SW_SHOW);
    const HWND combo = GetDlgItem(dialog, kComboId);
    for (const char* text : {"LOCALHOST", "10.0.0.7", "rig one"}) SendMessage(combo, CB_ADDSTRING, 0, LPARAM(text));
    SendMessage(combo, CB_SETCURSEL, WPARAM(chosen), 0);
    SetFocus(combo);
    ProcessPending();
    told.clear();
    return combo;
  }
  static Selection SelectionOf(HWND combo) {
    DWORD first = 99, end = 99;
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
    return {first, end};
  }
  // The client point of the edit field's character boundary at the index.
  static POINT At(HWND combo, std::size_t index) {
    const LRESULT position = SendMessage(combo, EM_POSFROMCHAR, WPARAM(index), 0);
    return {GET_X_LPARAM(position), GetClientRect(combo).Height() / 2};
  }
  void TearDown() override {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    WinTest::TearDown();
  }
  HWND dialog = nullptr;
};

using keysteps::K;
using keysteps::kCtrl;
using keysteps::kShift;
using keysteps::T;

constexpr int kEdited = CBN_EDITCHANGE;
constexpr int kChosen = CBN_SELCHANGE;

struct ComboKeyCase {
  const char* what;
  int chosen;
  std::vector<keysteps::Step> steps;
  std::string text;
  Selection selection;
  int choice;  // CB_GETCURSEL afterwards
  std::vector<int> told;
};

TEST_F(ComboPersonTest, KeySequencesEditTheFieldAndChooseFromTheList) {
  const std::vector<ComboKeyCase> cases = {
      {"the chosen text is selected: typing replaces it", 0, {T("x")}, "x", {1, 1}, CB_ERR, {kEdited}},
      {"Home, type: inserts at the start", 0, {K(key::kHome), T("my")}, "myLOCALHOST", {2, 2}, CB_ERR,
       {kEdited, kEdited}},
      {"Left leaves the selection at its start, moving tells nothing", 0, {K(key::kLeft)}, "LOCALHOST", {0, 0}, 0, {}},
      {"End, SHIFT+Left, Delete: the selection", 0,
       {K(key::kEnd), K(key::kLeft, kShift), K(key::kLeft, kShift), K(key::kDelete)}, "LOCALHO", {7, 7}, CB_ERR,
       {kEdited}},
      {"Backspace: the character before the caret", 1, {K(key::kEnd), K(key::kBackspace)}, "10.0.0.", {7, 7}, CB_ERR,
       {kEdited}},
      {"CTRL+Right, SHIFT+End, type: replaces the word", 2,
       {K(key::kHome), K(key::kRight, kCtrl), K(key::kEnd, kShift), T("two")}, "rig two", {7, 7}, CB_ERR,
       {kEdited, kEdited, kEdited}},
      {"CTRL+SHIFT+Left selects the word before", 2, {K(key::kEnd), K(key::kLeft, kCtrl | kShift)}, "rig one", {4, 7},
       2, {}},
      {"copy, then paste at the end", 1, {T("c", kCtrl), K(key::kEnd), T("v", kCtrl)}, "10.0.0.710.0.0.7", {16, 16},
       CB_ERR, {kEdited}},
      {"cut empties the field, paste puts it back", 1, {T("x", kCtrl), T("v", kCtrl)}, "10.0.0.7", {8, 8}, CB_ERR,
       {kEdited, kEdited}},
      {"CTRL+A after a click selects all again", 0, {K(key::kEnd), T("a", kCtrl)}, "LOCALHOST", {0, 9}, 0, {}},
      {"Down chooses the next text and selects it", 0, {K(key::kDown)}, "10.0.0.7", {0, 8}, 1, {kChosen}},
      {"Up after editing chooses again", 2, {T("z"), K(key::kUp)}, "LOCALHOST", {0, 9}, 0, {kEdited, kChosen}},
  };
  for (const ComboKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HWND combo = Combo(c.chosen);
    keysteps::Play(driver, combo, c.steps);
    EXPECT_EQ(GetWindowText(combo), c.text);
    EXPECT_EQ(SelectionOf(combo), c.selection);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.choice);
    EXPECT_EQ(told, c.told);
    DestroyWindow(dialog);
  }
}

// CB_SETEDITSEL takes both ends in lParam; -1 as the end selects to the end, as the start removes
// the selection.
TEST_F(ComboPersonTest, TheEditSelectionIsSetAndReadThroughTheComboMessages) {
  const HWND combo = Combo(0);
  EXPECT_EQ(SelectionOf(combo), (Selection{0, 9}));
  EXPECT_EQ(SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(2, 5)), TRUE);
  EXPECT_EQ(SelectionOf(combo), (Selection{2, 5}));
  SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(4, -1));
  EXPECT_EQ(SelectionOf(combo), (Selection{4, 9}));
  SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
  EXPECT_EQ(SelectionOf(combo), (Selection{9, 9}));
  const HWND list = CreateWindow(WC_COMBOBOX, "", WS_CHILD | CBS_DROPDOWNLIST, RECT{5, 40, 120, 60}, dialog, 7);
  EXPECT_EQ(SendMessage(list, CB_GETEDITSEL, 0, 0), CB_ERR) << "a list without an edit field has no edit selection";
  EXPECT_EQ(SendMessage(list, CB_SETEDITSEL, 0, MAKELPARAM(0, -1)), CB_ERR);
}

// Clicks in the field place the caret without dropping the list; a drag and a double-click select.
TEST_F(ComboPersonTest, TheMouseEditsInTheFieldAndTheButtonDropsTheList) {
  const HWND combo = Combo(2);
  driver.ClickAt(combo, At(combo, 3));
  ProcessPending();
  EXPECT_EQ(OpenList(), nullptr);
  EXPECT_EQ(SelectionOf(combo), (Selection{3, 3}));
  driver.ClickAt(combo, At(combo, 6), 1, kShift);
  EXPECT_EQ(SelectionOf(combo), (Selection{3, 6}));
  driver.DragFromTo(combo, At(combo, 1), At(combo, 5));
  EXPECT_EQ(SelectionOf(combo), (Selection{1, 5}));
  driver.DoubleClickAt(combo, At(combo, 5));
  EXPECT_EQ(SelectionOf(combo), (Selection{4, 7}));
  EXPECT_TRUE(told.empty());
  // F4 drops the list; the text chosen in it fills the field, selected.
  std::atomic<bool> done{false};
  std::thread person([&] {
    driver.Key(combo, key::kF1 + 3);
    driver.WaitUntil([] { return OpenList() != nullptr; });
    HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    driver.WaitIdle();
    driver.Key(popup, key::kUp);
    driver.Key(popup, key::kReturn);
    driver.WaitUntil([] { return OpenList() == nullptr; });
    done = true;
  });
  driver.ServeUntil([&] { return done.load(); });
  person.join();
  EXPECT_EQ(GetWindowText(combo), "10.0.0.7");
  EXPECT_EQ(SelectionOf(combo), (Selection{0, 8}));
  EXPECT_EQ(told, (std::vector<int>{kChosen}));
}

}  // namespace
