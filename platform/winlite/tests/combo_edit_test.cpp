// combo_edit_test.cpp - the combo box with an edit field: typing, the selection shown as text,
// prefix search, values kept with the texts, and what it tells its parent
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/menu.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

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
  SendMessage(combo, WM_CHAR, '|', 0);
  SendMessage(combo, WM_CHAR, '\b', 0);
  SendMessage(combo, WM_CHAR, '#', 0);
  SendMessage(combo, WM_CHAR, '\r', 0);
  EXPECT_EQ(GetWindowText(combo), ";#");
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  SetFocus(combo);
  SetFocus(list);
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_EDITCHANGE, CBN_EDITCHANGE, CBN_EDITCHANGE, CBN_KILLFOCUS}));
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

}  // namespace
