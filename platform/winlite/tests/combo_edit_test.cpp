// combo_edit_test.cpp - the combo box with an edit field: typing, the selection shown as text,
// prefix search, values kept with the texts, and what it tells its parent
#include <gtest/gtest.h>

#include <vector>

#include "winfixture.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

std::vector<int>& Codes() {
  static std::vector<int> codes;
  return codes;
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == 5002) Codes().push_back(HIWORD(wParam));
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

}  // namespace
