// radio_listbox_test.cpp - radio buttons checked one per group, and list boxes with one or many
// rows selected, their data words and their notifications
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/picture.h"
#include "winlite/window.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"

namespace {

using namespace winlite;

// Checks radio buttons, list boxes, push-like buttons and picture statics in one dialog that SetUp
// builds anew for each test. The dialog procedure logs the commands and owner-draw requests it
// receives in the vectors here, and the tests compare those logs with exact lists, so a missing or
// extra notification fails. The logs outlive a single test and are therefore cleared before the
// dialog is created. Input goes through the driver as real clicks or is sent directly as messages.
std::vector<std::pair<int, int>> choiceCommands;

// Rows drawn by the dialog for its owner-drawn list: row, selected; and the texts it read.
std::vector<std::pair<UINT, bool>> drawnRows;
std::vector<std::string> drawnTexts;

std::intptr_t RecordChoiceCommand(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) choiceCommands.push_back({LOWORD(wParam), HIWORD(wParam)});
  if (message == WM_DRAWITEM) {
    // For WM_DRAWITEM, lParam is the address of the request, so what the tests need later is
    // copied into the logs here.
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // itemState is a set of flags. Only the selected bit is kept, so other states of a row do not
    // disturb the comparison.
    drawnRows.push_back({item->itemID, (item->itemState & ODS_SELECTED) != 0});
    drawnTexts.push_back(GetListBoxText(item->hwndItem, int(item->itemID)));
    FillRect(item->hDC, item->rcItem, display::Color::Rgb(255, 0, 0));
    return 1;
  }
  return 0;
}

class RadioListTest : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterRadioButton();
    choiceCommands.clear();
    drawnRows.clear();
    drawnTexts.clear();
    DialogTemplate form;
    form.caption = "Choices";
    form.cx = 200;
    form.cy = 160;
    // WS_GROUP starts a group that runs up to the next control with that style, which makes 10 and
    // 11 one group and 12 and 13 another. The three lists differ on purpose: 20 selects many rows
    // and notifies, 21 has neither style, and 22 leaves the drawing of its rows to the dialog.
    form.items = {{WC_RADIOBUTTON, "Yes", 10, 7, 7, 40, 12, WS_GROUP},
                  {WC_RADIOBUTTON, "No", 11, 50, 7, 40, 12, 0},
                  {WC_RADIOBUTTON, "Red", 12, 7, 22, 40, 12, WS_GROUP},
                  {WC_RADIOBUTTON, "Blue", 13, 50, 22, 40, 12, 0},
                  {WC_LISTBOX, "", 20, 7, 40, 90, 70, LBS_MULTIPLESEL | LBS_NOTIFY},
                  {WC_LISTBOX, "", 21, 100, 40, 90, 70, 0},
                  {WC_LISTBOX, "", 22, 7, 112, 90, 40, LBS_OWNERDRAWFIXED},
                  {WC_RADIOBUTTON, "Text", 23, 100, 112, 40, 20, BS_PUSHLIKE | WS_GROUP},
                  {WC_STATIC, "Caption", 24, 145, 112, 40, 20, SS_BITMAP}};
    dialog = CreateDialogIndirect(form, nullptr, RecordChoiceCommand, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
  }
  int Check(int id) { return int(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0)); }
  LRESULT List(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
  }
  // Aims at the middle of a row: with a height of 20, row 1 is clicked at y = 2 + 20 + 10 = 32. No
  // scroll offset is added, so row 0 must be at the top of the list. A row past the last one is
  // allowed and gives a click below the rows.
  void ClickRow(int id, int row) {
    const int height = int(List(id, LB_GETITEMHEIGHT));
    driver.ClickAt(GetDlgItem(dialog, id), {10, 2 + row * height + height / 2});
    driver.WaitIdle();
  }
  HWND dialog = nullptr;
};

TEST_F(RadioListTest, AClickChecksOneRadioButtonOfItsGroupOnly) {
  // Checks a button of the second group first, to show that clicks in the first group leave it
  // alone. BM_SETCHECK sends no command, so 13 is absent from the log at the end.
  SendMessage(GetDlgItem(dialog, 13), BM_SETCHECK, BST_CHECKED, 0);
  driver.Click(GetDlgItem(dialog, 10));
  driver.WaitIdle();
  EXPECT_EQ(Check(10), BST_CHECKED);
  EXPECT_EQ(Check(11), BST_UNCHECKED);
  EXPECT_EQ(Check(13), BST_CHECKED);  // another group
  driver.Click(GetDlgItem(dialog, 11));
  driver.WaitIdle();
  EXPECT_EQ(Check(10), BST_UNCHECKED);
  EXPECT_EQ(Check(11), BST_CHECKED);
  EXPECT_EQ(Check(13), BST_CHECKED);
  // BM_CLICK acts like a user's click, clearing 13 and notifying the dialog. SendMessage returns
  // when that is done, so no wait for idle is needed.
  SendMessage(GetDlgItem(dialog, 12), BM_CLICK, 0, 0);
  EXPECT_EQ(Check(12), BST_CHECKED);
  EXPECT_EQ(Check(13), BST_UNCHECKED);
  EXPECT_EQ(choiceCommands, (std::vector<std::pair<int, int>>{{10, BN_CLICKED}, {11, BN_CLICKED}, {12, BN_CLICKED}}));
}

TEST_F(RadioListTest, AMultipleSelectionListTogglesRowsAndKeepsTheirOrderAndData) {
  for (const char* text : {"VXI0", "VXI1", "GPIB-VXI0"}) {
    const LRESULT row = List(20, LB_ADDSTRING, 0, LPARAM(text));
    // Rows 0 and 1 carry their own index but row 2 carries 256, so a list that returned the index
    // in place of the data would be caught.
    List(20, LB_SETITEMDATA, WPARAM(row), row == 2 ? 256 : row);
  }
  EXPECT_EQ(List(20, LB_GETCOUNT), 3);
  // wParam 1 means select and lParam is the row. Selecting by message does not notify, so the log
  // holds just the two clicks that follow.
  List(20, LB_SETSEL, 1, 0);
  ClickRow(20, 2);
  ClickRow(20, 0);  // toggles the first row off again
  int rows[8] = {};
  // Row 0 was selected by message, row 2 by a click, and the click on row 0 took it off again,
  // which leaves row 2 alone. The 8 is the room in the array, and the result is the number of rows
  // written to it.
  ASSERT_EQ(List(20, LB_GETSELITEMS, 8, LPARAM(rows)), 1);
  EXPECT_EQ(rows[0], 2);
  EXPECT_EQ(List(20, LB_GETITEMDATA, 2), 256);
  // The length leaves out the terminating null: "GPIB-VXI0" has 9 characters.
  EXPECT_EQ(List(20, LB_GETTEXTLEN, 2), 9);
  EXPECT_EQ(GetListBoxText(GetDlgItem(dialog, 20), 2), "GPIB-VXI0");
  // Only rows 0 to 2 exist, so asking for row 5 gives the error value -1.
  EXPECT_EQ(List(20, LB_GETSEL, 5), -1);
  EXPECT_EQ(List(20, LB_SETCURSEL, 1), -1);  // single selection only
  EXPECT_EQ(choiceCommands, (std::vector<std::pair<int, int>>{{20, LBN_SELCHANGE}, {20, LBN_SELCHANGE}}));
}

TEST_F(RadioListTest, ASingleSelectionListSelectsOneRowWithoutNotifying) {
  // This list lacks LBS_NOTIFY, so its selection changes on clicks while the command log stays
  // empty to the end.
  for (const char* text : {"a", "b", "c"}) List(21, LB_ADDSTRING, 0, LPARAM(text));
  EXPECT_EQ(List(21, LB_GETCURSEL), -1);
  ClickRow(21, 1);
  EXPECT_EQ(List(21, LB_GETCURSEL), 1);
  ClickRow(21, 2);
  EXPECT_EQ(List(21, LB_GETCURSEL), 2);
  EXPECT_EQ(List(21, LB_GETSELCOUNT), 1);
  // There are three rows, so row 4 is empty space. The click there neither clears nor moves the
  // selection.
  ClickRow(21, 4);  // below the rows
  EXPECT_EQ(List(21, LB_GETCURSEL), 2);
  EXPECT_EQ(List(21, LB_SETSEL, 1, 0), -1);  // many rows only
  List(21, LB_RESETCONTENT);
  EXPECT_EQ(List(21, LB_GETCOUNT), 0);
  EXPECT_TRUE(choiceCommands.empty());
}

TEST_F(RadioListTest, OwnerDrawnRowsAreDrawnByTheParentAndPushLikeButtonsShowTheirPicture) {
  for (const char* text : {" 1", " 2"}) List(22, LB_ADDSTRING, 0, LPARAM(text));
  List(22, LB_SETITEMHEIGHT, 0, 20);
  EXPECT_EQ(List(22, LB_GETITEMHEIGHT), 20);
  // Selected before the first paint with rows in it, so row 1 has to reach the dialog as selected.
  // The list was empty when SetUp showed it, so the log holds a single pass over both rows.
  List(22, LB_SETCURSEL, 1);
  const Picture picture{display::Color::Rgb(0, 0, 255), display::Color::Rgb(255, 255, 255), "PIC"};
  const HWND button = GetDlgItem(dialog, 23);
  SendMessage(button, BM_SETIMAGE, 0, LPARAM(&picture));
  UpdateWindow(dialog);
  driver.WaitIdle();
  // Reading the rows' texts while drawing them asks for no second paint.
  EXPECT_EQ(drawnRows, (std::vector<std::pair<UINT, bool>>{{0, false}, {1, true}}));
  EXPECT_EQ(drawnTexts, (std::vector<std::string>{" 1", " 2"}));
  const std::vector<std::string> texts = driver.PaintedTexts(dialog);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "PIC"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Text"), texts.end()) << "the picture replaces the text";
  // BS_PUSHLIKE changes how the button looks, not how it behaves: a click still checks it.
  SendMessage(button, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(RadioListTest, APictureStaticShowsThePictureItWasGivenAndNeverItsText) {
  const HWND still = GetDlgItem(dialog, 24);
  UpdateWindow(dialog);
  driver.WaitIdle();
  // Even before a picture is given, the static must not fall back on its caption.
  std::vector<std::string> texts = driver.PaintedTexts(dialog);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Caption"), texts.end());
  const Picture picture{display::Color::Rgb(160, 160, 160), display::Color::Rgb(0, 0, 0), "FRAME"};
  SendMessage(still, STM_SETIMAGE, 0, LPARAM(&picture));
  UpdateWindow(dialog);
  driver.WaitIdle();
  // The earlier list is a snapshot, so the texts are fetched again after the repaint.
  texts = driver.PaintedTexts(dialog);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "FRAME"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Caption"), texts.end());
}

}  // namespace
