// listselection_test.cpp - several selected rows of a report list view: clicks with Ctrl and
// Shift, the selection messages, rows that move, a double click told to the parent
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

constexpr int kMulti = 10;
constexpr int kSingle = 11;

// The list notifications the dialog receives: (code, row).
std::vector<std::pair<int, int>> notified;
std::intptr_t RecordNotify(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
    notified.push_back({nm->hdr.code, nm->iItem});
  }
  return 0;
}

class ListSelectionTest : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    DialogTemplate form;
    form.caption = "Lists";
    form.cx = 240;
    form.cy = 120;
    form.items = {{WC_LISTVIEW, "", kMulti, 4, 4, 110, 110, LVS_REPORT},
                  {WC_LISTVIEW, "", kSingle, 124, 4, 110, 110, LVS_REPORT | LVS_SINGLESEL}};
    dialog = CreateDialogIndirect(form, nullptr, RecordNotify, 0);
    ShowWindow(dialog, SW_SHOW);
    for (int id : {kMulti, kSingle}) {
      HWND list = GetDlgItem(dialog, id);
      LVCOLUMN column{LVCFMT_LEFT, 100, "Row"};
      SendMessage(list, LVM_INSERTCOLUMN, 0, LPARAM(&column));
      for (int row = 0; row < 5; ++row) {
        LVITEM item{row, 0, std::to_string(row)};
        SendMessage(list, LVM_INSERTITEM, 0, LPARAM(&item));
      }
    }
    ProcessPending();
    notified.clear();
  }

  void ClickRow(int id, int row, int modifiers = 0, int button = 1) {
    HWND list = GetDlgItem(dialog, id);
    RECT box{};
    ASSERT_TRUE(SendMessage(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(&box)));
    driver.ClickAt(list, {box.left + 10, (box.top + box.bottom) / 2}, button, modifiers);
  }

  // The selected rows as LVM_GETNEXTITEM walks them.
  std::vector<int> Selected(int id) {
    HWND list = GetDlgItem(dialog, id);
    std::vector<int> rows;
    for (LRESULT row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED); row >= 0;
         row = SendMessage(list, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED))
      rows.push_back(int(row));
    EXPECT_EQ(SendMessage(list, LVM_GETSELECTEDCOUNT, 0, 0), LRESULT(rows.size()));
    return rows;
  }
  LRESULT Mark(int id) { return SendMessage(GetDlgItem(dialog, id), LVM_GETSELECTIONMARK, 0, 0); }

  HWND dialog = nullptr;
};

TEST_F(ListSelectionTest, CtrlAndShiftClicksSelectSeveralRowsUnlessTheListSelectsOne) {
  using display::modifier::kControl;
  using display::modifier::kShift;
  struct Step {
    int row;
    int modifiers;
    int button;
    std::vector<int> multi;
    int multiMark;
  };
  const Step steps[] = {
      {1, 0, 1, {1}, 1},
      {3, kControl, 1, {1, 3}, 3},
      {4, kShift, 1, {3, 4}, 3},             // from the mark, the rest cleared
      {0, kShift | kControl, 1, {0, 1, 2, 3, 4}, 3},
      {2, kControl, 1, {0, 1, 3, 4}, 2},     // Ctrl takes a selected row out
      {4, 0, 3, {0, 1, 3, 4}, 4},            // a right press on a selected row keeps them
      {2, 0, 3, {2}, 2},                     // ... on another row selects it alone
      {4, 0, 1, {4}, 4},
  };
  for (const Step& step : steps) {
    ClickRow(kMulti, step.row, step.modifiers, step.button);
    ClickRow(kSingle, step.row, step.modifiers, step.button);
    EXPECT_EQ(Selected(kMulti), step.multi) << "row " << step.row;
    EXPECT_EQ(Mark(kMulti), step.multiMark) << "row " << step.row;
    EXPECT_EQ(Selected(kSingle), std::vector<int>{step.row});
    EXPECT_EQ(Mark(kSingle), step.row);
  }
  HWND multi = GetDlgItem(dialog, kMulti);
  EXPECT_EQ(SendMessage(multi, LVM_GETITEMSTATE, 4, LVIS_SELECTED | LVIS_FOCUSED), LRESULT(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(SendMessage(multi, LVM_GETITEMSTATE, 3, LVIS_SELECTED | LVIS_FOCUSED), 0);
  EXPECT_EQ(SendMessage(multi, LVM_GETNEXTITEM, 2, LVNI_ALL), 3);
}

TEST_F(ListSelectionTest, ItemStatesSetRowsThatMoveWithInsertedAndDeletedRows) {
  HWND multi = GetDlgItem(dialog, kMulti);
  LVITEM select;
  select.state = select.stateMask = LVIS_SELECTED;
  EXPECT_EQ(SendMessage(multi, LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&select)), 1);
  EXPECT_EQ(Selected(kMulti), (std::vector<int>{0, 1, 2, 3, 4}));
  LVITEM clear;
  clear.stateMask = LVIS_SELECTED;
  SendMessage(multi, LVM_SETITEMSTATE, 2, LPARAM(&clear));
  EXPECT_EQ(SendMessage(multi, LVM_SETITEMSTATE, 5, LPARAM(&clear)), 0);  // no such row
  SendMessage(multi, LVM_DELETEITEM, 0, 0);
  LVITEM inserted{1, 0, "new"};
  SendMessage(multi, LVM_INSERTITEM, 0, LPARAM(&inserted));
  // Rows 1 (new), 2 (was 2) unselected; the others moved with their texts.
  EXPECT_EQ(Selected(kMulti), (std::vector<int>{0, 3, 4}));
  LVITEM text{0, 0, ""};
  SendMessage(multi, LVM_GETITEMTEXT, 3, LPARAM(&text));
  EXPECT_EQ(text.text, "3");

  // One row at a time in the single-selection list, and the mark selects its row alone.
  HWND single = GetDlgItem(dialog, kSingle);
  SendMessage(single, LVM_SETITEMSTATE, 1, LPARAM(&select));
  SendMessage(single, LVM_SETITEMSTATE, 3, LPARAM(&select));
  EXPECT_EQ(Selected(kSingle), std::vector<int>{3});
  SendMessage(multi, LVM_SETSELECTIONMARK, 0, 4);
  EXPECT_EQ(Selected(kMulti), std::vector<int>{4});
  EXPECT_EQ(Mark(kMulti), 4);
  SendMessage(multi, LVM_DELETEALLITEMS, 0, 0);
  EXPECT_EQ(Selected(kMulti), std::vector<int>{});
  EXPECT_EQ(Mark(kMulti), -1);
}

TEST_F(ListSelectionTest, ADoubleClickSelectsItsRowAndTellsTheParentWhichRow) {
  HWND list = GetDlgItem(dialog, kSingle);
  RECT box{};
  ASSERT_TRUE(SendMessage(list, LVM_GETITEMRECT, WPARAM(3), LPARAM(&box)));
  driver.DoubleClickAt(list, {box.left + 10, (box.top + box.bottom) / 2});
  EXPECT_EQ(Selected(kSingle), std::vector<int>{3});
  ASSERT_FALSE(notified.empty());
  EXPECT_EQ(notified.back(), (std::pair<int, int>{NM_DBLCLK, 3}));
  // Below the rows: no row.
  const RECT client = GetClientRect(list);
  driver.DoubleClickAt(list, {10, client.bottom - 3});
  EXPECT_EQ(notified.back(), (std::pair<int, int>{NM_DBLCLK, -1}));
}

}  // namespace
