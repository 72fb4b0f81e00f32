// editselection_test.cpp - the edit's selection: set, read (its caret end second), replaced by
// typing, by backspace and by clear, the whole text selected by CTRL+A and shown in the highlight colours
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "winfixture.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class EditSelectionTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    DialogTemplate form;
    form.cx = 100;
    form.cy = 30;
    form.items = {{WC_EDIT, "12.5", 100, 4, 4, 60, 12, 0}, {WC_EDIT, "7", 101, 4, 16, 60, 12, 0}};
    dialog = CreateDialogIndirect(form, nullptr, nullptr, 0);
    edit = GetDlgItem(dialog, 100);
  }
  std::pair<DWORD, DWORD> Selection() {
    DWORD start = 9, end = 9;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // The colours the dialog's paint draws the first field's text in: one for plain text, a second
  // for its highlighted selection.
  std::vector<display::Color> TextColours() {
    UpdateWindow(dialog);
    std::vector<display::Color> colours;
    for (const display::RecordedOp& op : backend.SurfaceOf(backend.NewestSurface())->Ops())
      if (op.kind == display::RecordedOp::Kind::Text && op.text == "12.5") colours.push_back(op.textColor);
    return colours;
  }
  HWND dialog = nullptr;
  HWND edit = nullptr;
};

TEST_F(EditSelectionTest, TypingReplacesTheSelection) {
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 0}));
  SendMessage(edit, EM_SETSEL, 1, 2);
  SendMessage(edit, WM_CHAR, '9', 0);
  EXPECT_EQ(GetWindowText(edit), "19.5");
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 4}));
  SendMessage(edit, WM_CHAR, '7', 0);
  EXPECT_EQ(GetWindowText(edit), "7");
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{1, 1})) << "the caret after what was typed";
  SendMessage(edit, WM_CHAR, '5', 0);
  EXPECT_EQ(GetWindowText(edit), "75");
}

TEST_F(EditSelectionTest, BackspaceDeletesTheSelectionOrTheCharacterBeforeTheCaret) {
  SendMessage(edit, EM_SETSEL, 1, 3);
  SendMessage(edit, WM_CHAR, '\b', 0);
  EXPECT_EQ(GetWindowText(edit), "15");
  SendMessage(edit, WM_CHAR, '\b', 0);
  EXPECT_EQ(GetWindowText(edit), "5");
  // -1 as the first position: no selection, the caret where it was.
  SendMessage(edit, EM_SETSEL, 0, 1);
  SendMessage(edit, EM_SETSEL, WPARAM(-1), 0);
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{1, 1}));
}

TEST_F(EditSelectionTest, ClearDeletesOnlyASelectionAndLeavesTheClipboard) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, "kept");
  CloseClipboard();
  SendMessage(edit, EM_SETSEL, 1, 1);
  SendMessage(edit, WM_CLEAR, 0, 0);
  EXPECT_EQ(GetWindowText(edit), "12.5") << "no selection: nothing cleared";
  SendMessage(edit, EM_SETSEL, 1, 3);
  SendMessage(edit, WM_CLEAR, 0, 0);
  EXPECT_EQ(GetWindowText(edit), "15");
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{1, 1}));
  EXPECT_EQ(GetClipboardData(CF_TEXT), std::optional<std::string>("kept"));
}

// The second position is the caret's: a selection set backwards reads in order, and SHIFT+Left
// moves its caret end.
TEST_F(EditSelectionTest, TheSecondPositionIsTheCaret) {
  SendMessage(edit, EM_SETSEL, 3, 1);
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{1, 3}));
  SendMessage(edit, WM_KEYDOWN, VK_LEFT, LPARAM(MK_SHIFT));
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 3}));
  SendMessage(edit, EM_SETSEL, 1, 3);
  SendMessage(edit, WM_KEYDOWN, VK_LEFT, LPARAM(MK_SHIFT));
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{1, 2}));
  // New text: the caret at its start, nothing selected.
  SetWindowText(edit, "77");
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 0}));
}

// A character's position is where the paint puts it: the text's left margin plus the width of
// the characters before it; an index beyond the text gives the text's end.
TEST_F(EditSelectionTest, ACharactersPositionIsWhereTheLineDrawsIt) {
  const auto at = [this](WPARAM index) {
    const LRESULT position = SendMessage(edit, EM_POSFROMCHAR, index, 0);
    return POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  };
  const display::Font* font = GetWindowFont(edit);
  EXPECT_EQ(at(0).x, 3);
  EXPECT_EQ(at(0).y, 2);
  EXPECT_EQ(at(2).x, 3 + GetTextExtent(font, "12").x);
  EXPECT_GT(at(2).x, at(1).x);
  EXPECT_EQ(at(99).x, 3 + GetTextExtent(font, "12.5").x);
}

// CTRL+A's character selects the whole text; the paint draws the selected text again in the
// highlight colours over the plain one; the next character replaces it.
TEST_F(EditSelectionTest, CtrlASelectsTheWholeTextShownHighlighted) {
  ShowWindow(dialog, SW_SHOW);
  SetFocus(edit);
  EXPECT_EQ(TextColours().size(), 1u);
  SendMessage(edit, WM_CHAR, 1, 0);
  EXPECT_EQ(GetWindowText(edit), "12.5");
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 4}));
  const std::vector<display::Color> colours = TextColours();
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_FALSE(colours[0] == colours[1]) << "the selection in the highlight text colour";
  SendMessage(edit, WM_CHAR, '3', 0);
  EXPECT_EQ(GetWindowText(edit), "3");
}

// Only the field with the focus shows its selection: Tab to the next field leaves the first one's
// selection in place but no longer highlighted, and a click back shows it again.
TEST_F(EditSelectionTest, TheSelectionIsHighlightedOnlyWhileTheFieldHasTheFocus) {
  ShowWindow(dialog, SW_SHOW);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(TextColours().size(), 2u);
  SetFocus(GetDlgItem(dialog, 101));
  EXPECT_EQ(TextColours().size(), 1u) << "no highlight in the field that lost the focus";
  EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 4}));
  SetFocus(edit);
  EXPECT_EQ(TextColours().size(), 2u);
}

}  // namespace
