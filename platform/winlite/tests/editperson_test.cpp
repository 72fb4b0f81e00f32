// editperson_test.cpp - the edit driven as a person drives it: caret keys, SHIFT selections,
// deleting, typing over a selection, the clipboard keys, clicks, drags and double-clicks, Tab
// into a field, and a line longer than the box scrolled to keep the caret in view
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keycodes.h"
#include "keysteps.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
namespace key = display::key_code;
using keysteps::kCtrl;
using keysteps::kShift;

using Selection = std::pair<DWORD, DWORD>;

int changes = 0;

std::intptr_t CountChanges(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) ++changes;
  return 0;
}

class EditPersonTest : public WinTest {
 protected:
  // A dialog with a field of the text and style, and a second field after it.
  HWND Field(const std::string& text, DWORD style = 0, int width = 80) {
    DialogTemplate form;
    form.caption = "Field";
    form.cx = 120;
    form.cy = 40;
    form.items = {{WC_EDIT, text, 100, 4, 4, short(width), 12, WS_TABSTOP | style},
                  {WC_EDIT, "second", 101, 4, 20, 60, 12, WS_TABSTOP}};
    dialog = CreateDialogIndirect(form, nullptr, CountChanges, 0);
    ShowWindow(dialog, SW_SHOW);
    ProcessPending();
    const HWND edit = GetDlgItem(dialog, 100);
    SetFocus(edit);
    changes = 0;
    return edit;
  }
  static Selection SelectionOf(HWND edit) {
    DWORD first = 99, end = 99;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
    return {first, end};
  }
  // The client point of the character boundary at the index, as the line shows it.
  static POINT At(HWND edit, std::size_t index) {
    const LRESULT position = SendMessage(edit, EM_POSFROMCHAR, WPARAM(index), 0);
    return {GET_X_LPARAM(position), GetClientRect(edit).Height() / 2};
  }
  void TearDown() override {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    WinTest::TearDown();
  }
  HWND dialog = nullptr;
};

using keysteps::K;
using keysteps::T;

struct KeyCase {
  const char* what;
  std::string text;
  DWORD style;
  std::vector<keysteps::Step> steps;
  std::string expected;
  Selection selection;
};

TEST_F(EditPersonTest, KeySequencesEditAtTheCaret) {
  const std::string accented = "a\xC3\xA9\xE2\x82\xAC" "b";  // a, e acute, euro sign, b
  const std::vector<KeyCase> cases = {
      {"End, SHIFT+Home, type: replaces the value", "1000000", 0,
       {K(key::kEnd), K(key::kHome, kShift), T("2000000")}, "2000000", {7, 7}},
      {"Home, type: inserts at the start", "1000000", 0, {K(key::kHome), T("2")}, "21000000", {1, 1}},
      {"Left twice, Backspace: the character before the caret", "1000000", 0,
       {K(key::kEnd), K(key::kLeft), K(key::kLeft), K(key::kBackspace)}, "100000", {4, 4}},
      {"Home, Delete: the character after the caret", "1000000", 0, {K(key::kHome), K(key::kDelete)}, "000000", {0, 0}},
      {"Delete at the end deletes nothing", "12", 0, {K(key::kEnd), K(key::kDelete)}, "12", {2, 2}},
      {"SHIFT+Right twice selects two", "1000000", 0,
       {K(key::kHome), K(key::kRight, kShift), K(key::kRight, kShift)}, "1000000", {0, 2}},
      {"SHIFT+Left from the end, Delete: the selection", "12345", 0,
       {K(key::kEnd), K(key::kLeft, kShift), K(key::kLeft, kShift), K(key::kDelete)}, "123", {3, 3}},
      {"Left leaves a selection at its start", "12345", 0,
       {K(key::kHome), K(key::kEnd, kShift), K(key::kLeft), T("0")}, "012345", {1, 1}},
      {"Right leaves a selection at its end", "12345", 0,
       {K(key::kHome), K(key::kRight, kShift), K(key::kRight), T("0")}, "102345", {2, 2}},
      {"CTRL+A, type: replaces all", "1000000", 0, {T("a", kCtrl), T("5")}, "5", {1, 1}},
      {"CTRL+A selects all", "1000000", 0, {K(key::kHome), T("a", kCtrl)}, "1000000", {0, 7}},
      {"CTRL+Right steps to the next word", "one two three", 0,
       {K(key::kHome), K(key::kRight, kCtrl), K(key::kRight, kCtrl), T("X")}, "one two Xthree", {9, 9}},
      {"CTRL+SHIFT+Left selects the word before", "one two three", 0,
       {K(key::kEnd), K(key::kLeft, kCtrl | kShift)}, "one two three", {8, 13}},
      {"Left steps over a whole UTF-8 character", accented, 0,
       {K(key::kEnd), K(key::kLeft), K(key::kLeft), K(key::kBackspace)}, "a\xE2\x82\xAC" "b", {1, 1}},
      {"SHIFT+Right selects a whole UTF-8 character", accented, 0,
       {K(key::kHome), K(key::kRight), K(key::kRight, kShift)}, accented, {1, 3}},
      {"numbers only: a letter is refused at the caret", "12", ES_NUMBER,
       {K(key::kHome), T("x5")}, "512", {1, 1}},
      {"read-only: keys move, nothing changes", "12", ES_READONLY,
       {K(key::kHome), K(key::kDelete), T("7"), K(key::kEnd, kShift), K(key::kBackspace)}, "12", {0, 2}},
      {"copy and paste at the caret", "12", 0,
       {T("a", kCtrl), T("c", kCtrl), K(key::kEnd), T("v", kCtrl), T("v", kCtrl)}, "121212", {6, 6}},
      {"cut, then paste over a selection", "123", 0,
       {K(key::kHome), K(key::kRight, kShift), T("x", kCtrl), K(key::kEnd, kShift), T("v", kCtrl)}, "1", {1, 1}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HWND edit = Field(c.text, c.style);
    keysteps::Play(driver, edit, c.steps);
    EXPECT_EQ(GetWindowText(edit), c.expected);
    EXPECT_EQ(SelectionOf(edit), c.selection);
    EXPECT_EQ(changes > 0, c.expected != c.text) << "EN_CHANGE when the text changed, only then";
    DestroyWindow(dialog);
  }
}

TEST_F(EditPersonTest, TheLengthLimitHoldsWhereverTheCaretIs) {
  const HWND edit = Field("1234");
  SendMessage(edit, EM_LIMITTEXT, 5, 0);
  driver.Key(edit, key::kHome);
  driver.Type(edit, "98");
  EXPECT_EQ(GetWindowText(edit), "91234");
  driver.Key(edit, key::kRight, kShift);
  driver.Type(edit, "7");
  EXPECT_EQ(GetWindowText(edit), "97234") << "a selection typed over makes room";
}

TEST_F(EditPersonTest, AClickPlacesTheCaretAtTheNearestBoundary) {
  const HWND edit = Field("1000000");
  // A click a pixel right of the boundary after "10", then typing.
  POINT p = At(edit, 2);
  driver.ClickAt(edit, {p.x + 1, p.y});
  EXPECT_EQ(SelectionOf(edit), Selection(2, 2));
  driver.Type(edit, "5");
  EXPECT_EQ(GetWindowText(edit), "10500000");
  // Left of the text: its start; far right of it: its end.
  driver.ClickAt(edit, {0, p.y});
  EXPECT_EQ(SelectionOf(edit), Selection(0, 0));
  driver.ClickAt(edit, {GetClientRect(edit).Width() - 2, p.y});
  EXPECT_EQ(SelectionOf(edit), Selection(8, 8));
  // SHIFT+click extends from the caret.
  p = At(edit, 3);
  driver.ClickAt(edit, p, 1, kShift);
  EXPECT_EQ(SelectionOf(edit), Selection(3, 8));
}

TEST_F(EditPersonTest, ADragSelectsAndADoubleClickSelectsTheWord) {
  const HWND edit = Field("12 345 6789");
  driver.DragFromTo(edit, At(edit, 1), At(edit, 5));
  EXPECT_EQ(SelectionOf(edit), Selection(1, 5));
  EXPECT_EQ(GetCapture(), nullptr) << "the release ends the drag";
  driver.Type(edit, "0");
  EXPECT_EQ(GetWindowText(edit), "105 6789");
  // Backwards: the caret at the start of the selection, which SHIFT+Left grows.
  driver.DragFromTo(edit, At(edit, 4), At(edit, 2));
  driver.Key(edit, key::kLeft, kShift);
  EXPECT_EQ(SelectionOf(edit), Selection(1, 4));
  const POINT inWord = {(At(edit, 5).x + At(edit, 6).x) / 2, At(edit, 5).y};
  driver.DoubleClickAt(edit, inWord);
  EXPECT_EQ(SelectionOf(edit), Selection(4, 8));
  driver.Type(edit, "1");
  EXPECT_EQ(GetWindowText(edit), "105 1");
}

TEST_F(EditPersonTest, TabIntoAFieldSelectsItsTextAClickDoesNot) {
  const HWND edit = Field("1000000");
  const HWND second = GetDlgItem(dialog, 101);
  driver.Key(edit, key::kTab);
  ASSERT_EQ(GetFocus(), second);
  EXPECT_EQ(SelectionOf(second), Selection(0, 6));
  driver.Key(second, key::kBacktab);
  ASSERT_EQ(GetFocus(), edit);
  EXPECT_EQ(SelectionOf(edit), Selection(0, 7));
  driver.Type(edit, "2000000");
  EXPECT_EQ(GetWindowText(edit), "2000000");
  driver.ClickAt(second, At(second, 3));
  EXPECT_EQ(SelectionOf(second), Selection(3, 3));
}

// A line longer than its box: the caret stays in view as it moves and as text is typed past the
// right edge; positions and hit tests agree with the scrolled line that the paint shows.
TEST_F(EditPersonTest, ALongLineScrollsToKeepTheCaretInView) {
  const std::string digits = "1234567890123456789012345678901234567890";
  const HWND edit = Field(digits, 0, 30);
  const int width = GetClientRect(edit).Width();
  ASSERT_GT(At(edit, digits.size()).x, width) << "the text is longer than the box";
  driver.Key(edit, key::kEnd);
  const POINT end = At(edit, digits.size());
  EXPECT_GT(end.x, 0);
  EXPECT_LT(end.x, width);
  EXPECT_LT(At(edit, 0).x, 0) << "the start is scrolled out to the left";
  driver.Type(edit, "abcdef");
  EXPECT_LT(At(edit, digits.size() + 6).x, width) << "typing past the edge stays in view";
  // The hit test of a shown boundary gives its index back.
  for (std::size_t index : {digits.size() + 2, digits.size() + 4}) {
    const POINT p = At(edit, index);
    EXPECT_EQ(LOWORD(SendMessage(edit, EM_CHARFROMPOS, 0, MAKELPARAM(p.x, p.y))), index);
    driver.ClickAt(edit, p);
    EXPECT_EQ(SelectionOf(edit), Selection(DWORD(index), DWORD(index)));
  }
  // The paint draws the line from its scrolled start and the caret inside the box.
  UpdateWindow(dialog);
  const POINT origin = ClientToTopLevel(edit, {0, 0});
  bool lineDrawn = false, caretDrawn = false;
  for (const display::RecordedOp& op : backend.SurfaceOf(backend.NewestSurface())->Ops()) {
    if (op.kind == display::RecordedOp::Kind::Text && op.text == digits + "abcdef") {
      lineDrawn = true;
      EXPECT_EQ(op.box.x, origin.x + At(edit, 0).x);
    }
    if (op.kind == display::RecordedOp::Kind::Line && op.box.x == op.box.w && op.box.x == origin.x + At(edit, digits.size() + 4).x)
      caretDrawn = true;
  }
  EXPECT_TRUE(lineDrawn);
  EXPECT_TRUE(caretDrawn);
  driver.Key(edit, key::kHome);
  EXPECT_EQ(At(edit, 0).x, 3) << "Home scrolls back to the start";
}

// Typing or deleting inside a scrolled line leaves the line where it stands: the text before the
// caret does not jump, and a deletion at the end pulls the line back so that no blank shows.
TEST_F(EditPersonTest, EditingInsideAScrolledLineKeepsItWhereItStands) {
  const std::string digits = "1234567890123456789012345678901234567890";
  const HWND edit = Field(digits, 0, 30);
  driver.Key(edit, key::kEnd);
  const std::size_t inside = digits.size() - 3;
  driver.ClickAt(edit, At(edit, inside));
  const int before = At(edit, inside).x;
  driver.Type(edit, "x");
  EXPECT_EQ(At(edit, inside).x, before) << "typing";
  driver.Key(edit, key::kBackspace);
  EXPECT_EQ(At(edit, inside).x, before) << "deleting";
  driver.Key(edit, key::kEnd);
  const int end = At(edit, digits.size()).x;
  driver.Key(edit, key::kBackspace);
  EXPECT_EQ(At(edit, digits.size() - 1).x, end) << "the end stays at the right edge";
}

}  // namespace
