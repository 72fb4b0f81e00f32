// dialog_test.cpp - dialogs from templates: dialog units, tab order into a shown page, the text
// of the field focused selected, default button, Esc, the focus back after a modal one
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "display/font.h"
#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

// The commands a dialog received, in order.
std::vector<int> commands;

// Only the low word, the control id, is kept, so the notification code in the high word plays no
// part. IDCANCEL alone ends the dialog; other ids are recorded and leave it open, which lets one
// test press several buttons in a row.
std::intptr_t RecordCommands(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return 0;
  commands.push_back(LOWORD(wParam));
  if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return 1;
}

// Places and sizes are in dialog units. The ids give the tab order 10, 11, IDOK, 12; the label has
// no WS_TABSTOP and stays out of it. The default button is Go, not OK, so Enter in the edit gives
// 12 and cannot be mistaken for IDOK.
DialogTemplate Form() {
  DialogTemplate form;
  form.caption = "Form";
  form.cx = 120;
  form.cy = 60;
  form.items = {
      {WC_STATIC, "Name:", -1, 4, 4, 30, 8, SS_LEFT},
      {WC_EDIT, "", 10, 40, 4, 60, 12, WS_TABSTOP},
      {WC_BUTTON, "Check", 11, 4, 20, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 4, 40, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Go", 12, 60, 40, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return form;
}

class DialogTest : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    // The list outlives each test, so it is emptied before the dialog exists; a command left by an
    // earlier test would upset the counts and the exact comparisons below.
    commands.clear();
    dialog = CreateDialogIndirect(Form(), nullptr, RecordCommands, 0);
    ShowWindow(dialog, SW_SHOW);
    ProcessPending();
  }
  HWND dialog = nullptr;
};

TEST_F(DialogTest, DialogUnitsFollowTheDialogFontsBaseUnits) {
  const display::Font* font = DialogFont();
  ASSERT_NE(nullptr, font);
  const BaseUnits base = DialogBaseUnits(*font);
  EXPECT_EQ(font->Height(), base.y);
  const int average = font->TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The text has 52 letters, so this is the average width rounded to the nearest pixel: a width of
  // 390 gives 15, then 16 / 2 = 8 for an average of 7.5.
  EXPECT_EQ((average / 26 + 1) / 2, base.x);
  // The edit at 40, 4 with 60 by 12 units.
  const RECT edit = GetWindowRect(GetDlgItem(dialog, 10));
  // Four units across make one base.x, eight units down one base.y. Right and bottom are converted
  // from the summed units, not added up from rounded parts: with a base.y of 13 the bottom is 16 *
  // 13 / 8 = 26, while 6 for the top plus 19 for the height would give 25. The expected values
  // hold no offset for the centred dialog, so a child's rectangle is relative to its parent.
  EXPECT_EQ(40 * base.x / 4, edit.left);
  EXPECT_EQ(4 * base.y / 8, edit.top);
  EXPECT_EQ(100 * base.x / 4, edit.right);
  EXPECT_EQ(16 * base.y / 8, edit.bottom);
  EXPECT_EQ(120 * base.x / 4, GetClientRect(dialog).Width());
  EXPECT_EQ(60 * base.y / 8, GetClientRect(dialog).Height());
  // The template's size without making the dialog.
  const RECT made = DialogClientRect(Form());
  EXPECT_EQ(made.Width(), GetClientRect(dialog).Width());
  EXPECT_EQ(made.Height(), GetClientRect(dialog).Height());
  // Centred on the screen.
  EXPECT_EQ((1920 - GetClientRect(dialog).Width()) / 2, GetWindowRect(dialog).left);
}

// The active window is the top-level window of the focused control, none without a focus.
TEST_F(DialogTest, TheActiveWindowIsTheTopLevelWindowThatHoldsTheFocus) {
  EXPECT_EQ(GetDlgItem(dialog, 10), GetFocus());
  EXPECT_EQ(dialog, GetActiveWindow());
  SetFocus(nullptr);
  EXPECT_EQ(nullptr, GetActiveWindow());
}

TEST_F(DialogTest, TabWalksTheTabStopsInTemplateOrderAndShiftTabBack) {
  // WM_INITDIALOG's default answer focused the first tab stop.
  EXPECT_EQ(GetDlgItem(dialog, 10), GetFocus());
  // Each step starts where the one before left the focus, so the rows depend on their order.
  const struct {
    int key;
    int modifiers;
    int focused;
  } steps[] = {
      {display::key_code::kTab, 0, 11},
      {display::key_code::kTab, 0, IDOK},
      {display::key_code::kTab, 0, 12},
      {display::key_code::kTab, 0, 10},  // round again
      {display::key_code::kBacktab, display::modifier::kShift, 12},
      {display::key_code::kBacktab, display::modifier::kShift, IDOK},
  };
  for (const auto& step : steps) {
    driver.Key(dialog, step.key, step.modifiers);
    EXPECT_EQ(step.focused, GetDlgCtrlID(GetFocus()));
  }
  // A disabled control is passed over.
  EnableWindow(GetDlgItem(dialog, 12), false);
  // The loop ended on IDOK, so this Tab would reach 12 if it were enabled; it goes past it and
  // wraps to 10.
  driver.Key(dialog, display::key_code::kTab);
  EXPECT_EQ(10, GetDlgCtrlID(GetFocus()));
}

// A page inside its frame: a child dialog takes the focus to its first tab stop only when its
// procedure answers TRUE to WM_INITDIALOG.
std::intptr_t AnswerInit(HWND, UINT message, WPARAM, LPARAM answer) {
  // The answer is the last argument of CreateDialogIndirect, which arrives as the lParam of
  // WM_INITDIALOG, so one procedure serves both cases.
  return message == WM_INITDIALOG ? std::intptr_t(answer) : 0;
}

TEST_F(DialogTest, AChildDialogTakesTheFocusOnlyWhenItsProcedureAnswersTrueToInit) {
  DialogTemplate page = Form();
  page.style = WS_CHILD;
  for (const LPARAM answer : {LPARAM(0), LPARAM(1)}) {
    // Each round starts with the focus on the frame itself; with the answer 0 it must still be
    // there after the page is made.
    SetFocus(dialog);
    const HWND child = CreateDialogIndirect(page, dialog, AnswerInit, answer);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetFocus(), answer ? GetDlgItem(child, 10) : dialog) << answer;
    DestroyWindow(child);
  }
}

std::pair<DWORD, DWORD> FieldSelection(HWND edit) {
  // No test expects 9, so an EM_GETSEL that wrote nothing shows up as a wrong selection instead of
  // passing for an empty one.
  DWORD start = 9, end = 9;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// A page of two fields, made in the dialog as a frame makes its pages.
HWND MakePage(HWND frame, int firstId, bool shown) {
  DialogTemplate page;
  page.style = WS_CHILD;
  page.cx = 100;
  page.cy = 40;
  page.items = {{WC_EDIT, "123", firstId, 4, 4, 60, 12, WS_TABSTOP}, {WC_EDIT, "4567", firstId + 1, 4, 20, 60, 12, WS_TABSTOP}};
  const HWND made = CreateDialogIndirect(page, frame, nullptr, 0);
  // The page's style has no WS_VISIBLE, so a page not shown here stays hidden.
  if (shown) ShowWindow(made, SW_SHOW);
  return made;
}

TEST_F(DialogTest, TabWalksTheShownPagesFieldsWhereThePageStandsAndSelectsTheirText) {
  // The hidden page is made first and so stands between the form's buttons and the shown page; Tab
  // from 12 has to pass over its fields 30 and 31 to reach 20.
  const HWND hidden = MakePage(dialog, 30, false);
  const HWND shown = MakePage(dialog, 20, true);
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(shown, nullptr);
  SetFocus(GetDlgItem(dialog, 12));
  const struct {
    int key;
    int modifiers;
    HWND focused;
  } steps[] = {
      {display::key_code::kTab, 0, GetDlgItem(shown, 20)},
      {display::key_code::kTab, 0, GetDlgItem(shown, 21)},
      {display::key_code::kTab, 0, GetDlgItem(dialog, 10)},  // out of the page, round again
      {display::key_code::kBacktab, display::modifier::kShift, GetDlgItem(shown, 21)},
      {display::key_code::kBacktab, display::modifier::kShift, GetDlgItem(shown, 20)},
      {display::key_code::kBacktab, display::modifier::kShift, GetDlgItem(dialog, 12)},
  };
  for (const auto& step : steps) {
    driver.Key(dialog, step.key, step.modifiers);
    EXPECT_EQ(step.focused, GetFocus()) << GetDlgCtrlID(GetFocus());
  }
  // The steps ended on 12, so two Tabs go through 20 to 21, whose text 4567 is selected from 0 to
  // 4.
  driver.Key(dialog, display::key_code::kTab);
  driver.Key(dialog, display::key_code::kTab);
  EXPECT_EQ(FieldSelection(GetDlgItem(shown, 21)), (std::pair<DWORD, DWORD>{0, 4})) << "the page's field selected whole";
  // Typing replaces the selected text.
  driver.Type(dialog, "89");
  EXPECT_EQ(GetWindowText(GetDlgItem(shown, 21)), "89");
}

TEST_F(DialogTest, ADialogOpeningWithTheFocusInAFieldSelectsItsText) {
  DialogTemplate form = Form();
  // Item 1 is the edit, after the label. The text has to be in the template before the dialog is
  // made, since the selection is set while it opens.
  form.items[1].text = "2000";
  const HWND opened = CreateDialogIndirect(form, nullptr, RecordCommands, 0);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(GetFocus(), GetDlgItem(opened, 10));
  EXPECT_EQ(FieldSelection(GetDlgItem(opened, 10)), (std::pair<DWORD, DWORD>{0, 4}));
  DestroyWindow(opened);
}

// A procedure that hides (or disables) the first tab stop while it sets the dialog up.
std::intptr_t TakeAwayFirstField(HWND dialog, UINT message, WPARAM, LPARAM hide) {
  if (message != WM_INITDIALOG) return 0;
  if (hide) ShowWindow(GetDlgItem(dialog, 10), SW_HIDE);
  else EnableWindow(GetDlgItem(dialog, 10), false);
  // The dialog picks its focus after this call returns, so the field taken away above is passed
  // over and the check box, 11, gets it.
  return 1;
}

TEST_F(DialogTest, ADialogOpensWithTheFocusOnTheFirstTabStopLeftAfterItsSetUp) {
  for (const LPARAM hide : {LPARAM(1), LPARAM(0)}) {
    const HWND opened = CreateDialogIndirect(Form(), nullptr, TakeAwayFirstField, hide);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(opened, 11)) << (hide ? "hidden" : "disabled");
    DestroyWindow(opened);
  }
}

TEST_F(DialogTest, EnterClicksTheDefaultButtonOrTheFocusedPushButtonAndEscCancels) {
  EXPECT_EQ(12, GetDefaultButtonId(dialog));
  // The edit does not take Enter, so the default button 12 is clicked. With the focus on OK, the
  // next Enter clicks that button although 12 is still the template's default.
  driver.Key(dialog, display::key_code::kReturn);  // focus in the edit
  SetFocus(GetDlgItem(dialog, IDOK));
  driver.Key(dialog, display::key_code::kReturn);
  EXPECT_EQ((std::vector<int>{12, IDOK}), commands);
  // The form has no Cancel button, yet Escape reaches the procedure as a command with IDCANCEL, on
  // which RecordCommands ends the dialog.
  driver.Key(dialog, display::key_code::kEscape);
  EXPECT_EQ(IDCANCEL, commands.back());
  EXPECT_TRUE(DialogEnded(dialog));
  EXPECT_FALSE(IsWindowVisible(dialog));
}

TEST_F(DialogTest, ClicksToggleTheCheckBoxAndTypingFillsTheEdit) {
  HWND check = GetDlgItem(dialog, 11);
  driver.Click(check);
  EXPECT_EQ(BST_CHECKED, SendMessage(check, BM_GETCHECK, 0, 0));
  EXPECT_EQ(11, commands.back());
  driver.Click(check);
  EXPECT_EQ(BST_UNCHECKED, SendMessage(check, BM_GETCHECK, 0, 0));
  // A press that is released outside the button is no click.
  driver.ClickAt(GetDlgItem(dialog, IDOK), {-20, -20});
  // Still only the two clicks on the check box; a third entry would be the one from OK.
  EXPECT_EQ(2u, commands.size());

  HWND edit = GetDlgItem(dialog, 10);
  // The click gives the edit the focus, which is where keys given to the dialog then go. Backspace
  // removes the c; the ampersand left over would mark a shortcut letter in a label or button, but
  // must be drawn as it is here.
  driver.Click(edit);
  driver.Type(dialog, "ab&c");
  driver.Key(dialog, display::key_code::kBackspace);
  EXPECT_EQ("ab&", GetWindowText(edit));
  // The painted field shows the text as it is.
  const std::vector<std::string> texts = driver.PaintedTexts(dialog);
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "ab&"));
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Name:"));
}

TEST_F(DialogTest, AButtonHeldDownShowsPushedUntilItIsReleased) {
  HWND go = GetDlgItem(dialog, 12);
  EXPECT_EQ(0, SendMessage(go, BM_GETSTATE, 0, 0));
  // Press and release are sent one by one so that the state between them can be read. The press
  // alone sends no command; the release inside the button does.
  SendMessage(go, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(BST_PUSHED | BST_FOCUS, SendMessage(go, BM_GETSTATE, 0, 0));
  EXPECT_TRUE(commands.empty());
  SendMessage(go, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(BST_FOCUS, SendMessage(go, BM_GETSTATE, 0, 0));
  EXPECT_EQ(std::vector<int>{12}, commands);
  HWND check = GetDlgItem(dialog, 11);
  driver.Click(check);
  // The value joins the check state and the focus bit, so comparing it with BST_CHECKED alone
  // would fail while the box has the focus.
  EXPECT_EQ(BST_CHECKED | BST_FOCUS, SendMessage(check, BM_GETSTATE, 0, 0));
}

TEST_F(DialogTest, ANumberEditRefusesOtherCharactersAndKeepsItsLimit) {
  HWND edit = GetDlgItem(dialog, 10);
  // The style is added to a living edit, so it has to be looked up when a character arrives and
  // not only at creation.
  SetStyle(edit, GetStyle(edit) | ES_NUMBER);
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  SetFocus(edit);
  // The 1 is taken, the a refused, 2 and 3 fill the limit of three, and 4 and 5 are refused: three
  // refusals, three beeps.
  driver.Type(dialog, "1a2345");
  EXPECT_EQ("123", GetWindowText(edit));
  EXPECT_EQ(3, backend.Beeps());
  SendMessage(edit, EM_SETREADONLY, 1, 0);
  driver.Type(dialog, "\b");
  EXPECT_EQ("123", GetWindowText(edit));
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerAndAnotherThreadEndsItThroughTheGuiThread) {
  DialogTemplate inner = Form();
  // The fixture's dialog is called Form as well, so the inner one needs its own caption for
  // WaitForWindow and FindWindow to tell them apart.
  inner.caption = "Inner";
  // The button that opened it, as a click leaves the focus.
  SetFocus(GetDlgItem(dialog, 12));
  bool ownerEnabledMeanwhile = true;
  std::atomic<bool> operatorDone{false};
  // DialogBoxIndirect does not return until the dialog ends, so the keys have to come from a
  // second thread.
  std::thread operatorThread([&] {
    HWND shown = driver.WaitForWindow("Inner");
    ASSERT_NE(nullptr, shown);
    // The owner is asked on the GUI thread, and while the inner dialog is open; after it ends the
    // owner is enabled again.
    driver.OnGui([&] { ownerEnabledMeanwhile = IsWindowEnabled(dialog); });
    driver.Key(shown, display::key_code::kEscape);
    operatorDone = true;
  });
  const std::intptr_t result = DialogBoxIndirect(inner, dialog, RecordCommands, 0);
  // The modal loop may return while the operator thread is still busy in driver.Key. Serving goes
  // on until it is done, because a bare join would leave any call it still has to the GUI thread
  // unserved.
  driver.ServeUntil([&] { return operatorDone.load(); });
  operatorThread.join();
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_FALSE(ownerEnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(dialog));
  EXPECT_EQ(nullptr, FindWindow("Inner"));
  EXPECT_EQ(GetDlgItem(dialog, 12), GetFocus()) << "the focus back on the button that opened it";
}

}  // namespace
