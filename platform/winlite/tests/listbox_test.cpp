// listbox_test.cpp - the list box: lines added, inserted and deleted at either end and between,
// texts read back, selection by click or refused without it, the top line and the extent; sorted
// boxes and the double-click notice
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winfixture.h"
#include "winlite/dialog.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

constexpr int kLines = 40;

class ListBoxTest : public WinTest {
protected:
  HWND Open(DWORD style, DLGPROC proc = nullptr) {
    DialogTemplate form;
    form.caption = "Lines";
    form.cx = 120;
    form.cy = 80;
    form.items = {{WC_LISTBOX, "", kLines, 7, 7, 100, 60, style}};
    dialog = CreateDialogIndirect(form, nullptr, proc, 0);
    EXPECT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    return GetDlgItem(dialog, kLines);
  }
  static std::vector<std::string> Lines(HWND box) {
    std::vector<std::string> lines;
    const int count = int(SendMessage(box, LB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) lines.push_back(GetListBoxText(box, index));
    return lines;
  }
  static LRESULT Insert(HWND box, int index, const char* text) {
    return SendMessage(box, LB_INSERTSTRING, WPARAM(index), LPARAM(text));
  }
  HWND dialog = nullptr;
};

TEST_F(ListBoxTest, LinesGoInAtEitherEndOrBetweenAndComeOutAgain) {
  const HWND box = Open(0);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("b")), 0);
  EXPECT_EQ(Insert(box, 0, "a"), 0);
  EXPECT_EQ(Insert(box, -1, "d"), 2);
  EXPECT_EQ(Insert(box, 2, "c"), 2);
  EXPECT_EQ(Insert(box, 9, "x"), LB_ERR);
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SendMessage(box, LB_DELETESTRING, 3, 0), 3);
  EXPECT_EQ(SendMessage(box, LB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(SendMessage(box, LB_DELETESTRING, 5, 0), LB_ERR);
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(SendMessage(box, LB_GETTEXTLEN, 7, 0), LB_ERR);
  EXPECT_EQ(SendMessage(box, LB_SETTOPINDEX, 1, 0), 0);
  EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX, 0, 0), 1);
  SendMessage(box, LB_SETHORIZONTALEXTENT, 3000, 0);
  EXPECT_EQ(SendMessage(box, LB_GETHORIZONTALEXTENT, 0, 0), 3000);
  SendMessage(box, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(box, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(box, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListBoxTest, AClickSelectsItsLineOnlyInABoxWithSelection) {
  for (const DWORD style : {DWORD(0), LBS_NOSEL}) {
    const HWND box = Open(style);
    for (const char* line : {"one", "two", "three"}) SendMessage(box, LB_ADDSTRING, 0, LPARAM(line));
    driver.ClickAt(box, {20, 3});
    driver.WaitIdle();
    EXPECT_EQ(SendMessage(box, LB_GETCURSEL, 0, 0), style == 0 ? 0 : -1) << style;
    EXPECT_EQ(SendMessage(box, LB_SETCURSEL, 2, 0), style == 0 ? 2 : LB_ERR) << style;
    // A line inserted above the selected one moves the selection with its line.
    Insert(box, 0, "zero");
    EXPECT_EQ(SendMessage(box, LB_GETCURSEL, 0, 0), style == 0 ? 3 : -1) << style;
    DestroyWindow(dialog);
  }
}

TEST_F(ListBoxTest, ASortedBoxAddsEachLineInOrderRegardlessOfCaseAndInsertsWhereAsked) {
  const HWND box = Open(LBS_SORT);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("beta")), 0);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("Delta")), 1);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("alpha")), 0);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("Charlie")), 2);
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("")), 0);
  // An equal text goes in after the lines it equals.
  EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM("BETA")), 3);
  EXPECT_EQ(Insert(box, 0, "zulu"), 0);
  EXPECT_EQ(Lines(box), (std::vector<std::string>{"zulu", "", "alpha", "beta", "BETA", "Charlie", "Delta"}));
}

std::vector<int> listNotices;
std::intptr_t RecordListNotices(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == kLines) listNotices.push_back(HIWORD(wParam));
  return 0;
}

TEST_F(ListBoxTest, ADoubleClickOnALineSelectsItAndNotifiesOnlyWithNotify) {
  for (const DWORD style : {LBS_NOTIFY, DWORD(0)}) {
    listNotices.clear();
    const HWND box = Open(style, RecordListNotices);
    for (const char* line : {"one", "two"}) SendMessage(box, LB_ADDSTRING, 0, LPARAM(line));
    const int height = int(SendMessage(box, LB_GETITEMHEIGHT, 0, 0));
    SendMessage(box, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 3 + height));
    EXPECT_EQ(SendMessage(box, LB_GETCURSEL, 0, 0), 1) << style;
    // Below the last line nothing is hit.
    SendMessage(box, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 3 + 3 * height));
    EXPECT_EQ(listNotices, style ? (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}) : std::vector<int>{}) << style;
    DestroyWindow(dialog);
  }
}

}  // namespace
