// dialogkeys_test.cpp - registered messages by name, the walk through a dialog's button groups and
// the keys reported held
#include <gtest/gtest.h>

#include "winfixture.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"

namespace {

using namespace winlite;

TEST(RegisteredMessage, OneNumberPerNameSharedWithClipboardFormats) {
  // Registered messages and clipboard formats share one table of names with numbers from 0xC000
  // up, so the same name gives the same number through either function. An empty name is refused
  // with 0.
  const UINT change = RegisterWindowMessage("DialogKeysTest_Change");
  EXPECT_GE(change, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("DialogKeysTest_Change"), change);
  EXPECT_NE(RegisterWindowMessage("DialogKeysTest_Other"), change);
  EXPECT_EQ(RegisterClipboardFormat("DialogKeysTest_Change"), change);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(KeyState, NegativeOnlyWhileHeld) {
  EXPECT_GE(GetKeyState(VK_ESCAPE), 0);
  SetKeyHeld(VK_ESCAPE, true);
  EXPECT_LT(GetKeyState(VK_ESCAPE), 0);
  EXPECT_GE(GetKeyState(VK_RETURN), 0);
  // There is no fixture here to reset the keys, so the release also leaves Escape up for the tests
  // that follow.
  SetKeyHeld(VK_ESCAPE, false);
  EXPECT_GE(GetKeyState(VK_ESCAPE), 0);
}

class DialogGroupTest : public WinTest {};

TEST_F(DialogGroupTest, WalksWithinTheGroupAndWraps) {
  DialogTemplate form;
  form.cx = 100;
  form.cy = 60;
  // WS_GROUP opens a group that runs until the next control with that style: 10, 11, 12 and then
  // 13, 14.
  form.items = {{WC_BUTTON, "a", 10, 0, 0, 20, 10, WS_GROUP}, {WC_BUTTON, "b", 11, 0, 10, 20, 10, 0},
                {WC_BUTTON, "c", 12, 0, 20, 20, 10, 0},       {WC_BUTTON, "d", 13, 0, 30, 20, 10, WS_GROUP},
                {WC_BUTTON, "e", 14, 0, 40, 20, 10, 0}};
  const HWND dialog = CreateDialogIndirect(form, nullptr, nullptr, 0);
  const auto id = [&](HWND hwnd) { return GetDlgCtrlID(hwnd); };
  const auto item = [&](int control) { return GetDlgItem(dialog, control); };
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(10), false)), 11);
  // 12 is followed by 13 in the template, but that one opens a new group, so the walk wraps to 10.
  // The last group has no successor, and the dialog's end closes it: 14 goes back to 13.
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(12), false)), 10);
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(10), true)), 12);
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(11), true)), 10);
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(14), false)), 13);
  EXPECT_EQ(id(GetNextDlgGroupItem(dialog, item(13), false)), 14);
  // The dialog is not one of its own controls, so there is no group to walk.
  EXPECT_EQ(GetNextDlgGroupItem(dialog, dialog, false), nullptr);
  DestroyWindow(dialog);
}

}  // namespace

namespace {

using namespace winlite;

class DialogKeyFilterTest : public WinTest {
 protected:
  // A dialog of a field of the class (id 10) and a Cancel button.
  static HWND FieldDialog(const char* fieldClass) {
    DialogTemplate form;
    form.cx = 100;
    form.cy = 60;
    // The button's id is what ties it to Escape; no procedure is given, so the dialog's own
    // handling is all that acts on it.
    form.items = {{fieldClass, "", 10, 0, 0, 40, 10, WS_TABSTOP}, {WC_BUTTON, "Cancel", IDCANCEL, 50, 0, 40, 14, 0}};
    return CreateDialogIndirect(form, nullptr, nullptr, 0);
  }
};

LRESULT CountKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The count is kept as a plain number in the window's data pointer, per window and without a
  // global. It starts as null, so one key makes it 1.
  if (message == WM_KEYDOWN) SetWindowData(hwnd, reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(GetWindowData(hwnd)) + 1));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(DialogKeyFilterTest, AFilterRefusingAKeySendsItToItsWindowInsteadOfTheDialog) {
  RegisterClass({"DialogKeyFilterTest_Field", &CountKeys});
  const HWND dialog = FieldDialog("DialogKeyFilterTest_Field");
  ASSERT_NE(dialog, nullptr);
  const HWND field = GetDlgItem(dialog, 10);
  bool keep = false;
  // The filter answers true to let the dialog treat the key and false to refuse it. It holds keep
  // by reference, so the test switches it between messages, and keep has to outlive the dialog.
  SetDialogKeyFilter(dialog, [&keep](const MSG&) { return !keep; });
  MSG escape{field, WM_KEYDOWN, WPARAM(VK_ESCAPE), 0};
  keep = true;
  // The result is true in both cases: a key passed on to the field is used up too, and a caller
  // that dispatched it again would deliver it twice.
  EXPECT_TRUE(IsDialogMessage(dialog, escape));
  EXPECT_EQ(GetWindowData(field), reinterpret_cast<void*>(1));
  keep = false;
  // Let through, Escape is the dialog's Cancel again: the field sees nothing.
  EXPECT_TRUE(IsDialogMessage(dialog, escape));
  EXPECT_EQ(GetWindowData(field), reinterpret_cast<void*>(1));
  DestroyWindow(dialog);
}

// A field that wants Enter (as an editor in place does) and nothing else.
LRESULT WantsEnter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The dialog asks with the key in wParam, so a control can claim one key and leave the others. A
  // flat DLGC_WANTALLKEYS would take Escape away from the dialog as well.
  if (message == WM_GETDLGCODE) return wParam == WPARAM(VK_RETURN) ? DLGC_WANTALLKEYS : 0;
  return CountKeys(hwnd, message, wParam, lParam);
}

TEST_F(DialogKeyFilterTest, AControlThatWantsAKeyGetsItInsteadOfTheDialog) {
  RegisterClass({"DialogKeyFilterTest_WantsEnter", &WantsEnter});
  const HWND dialog = FieldDialog("DialogKeyFilterTest_WantsEnter");
  ASSERT_NE(dialog, nullptr);
  const HWND field = GetDlgItem(dialog, 10);
  MSG enter{field, WM_KEYDOWN, WPARAM(VK_RETURN), 0};
  // The field claims Enter, so its count goes to 1 and the dialog does not act on the key.
  EXPECT_TRUE(IsDialogMessage(dialog, enter));
  EXPECT_EQ(GetWindowData(field), reinterpret_cast<void*>(1)) << "Enter reached the field";
  EXPECT_FALSE(DialogEnded(dialog));
  // Escape it does not want: the dialog's Cancel, the field sees nothing.
  MSG escape{field, WM_KEYDOWN, WPARAM(VK_ESCAPE), 0};
  EXPECT_TRUE(IsDialogMessage(dialog, escape));
  EXPECT_EQ(GetWindowData(field), reinterpret_cast<void*>(1));
  DestroyWindow(dialog);
}

}  // namespace
