// timeeditwindow_test.cpp - the duration edit in a dialog as the user works it: arrow keys and
// digits change the current field and tell the owner, its spin button steps it
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzSpinButton.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

std::vector<long> changes;
// Keys and right-button presses the edit passed on to the dialog.
std::vector<UINT> passedOn;

std::intptr_t RecordChanges(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_KEYDOWN || message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) passedOn.push_back(message);
  if (message != QzEditMessageIds().timeEditChange) return 0;
  changes.push_back(reinterpret_cast<CqzDurationTimeEdit*>(lParam)->GetDuration());
  return 1;
}

class DurationWindowTest : public NqzTools::wintest::WindowTest {
 protected:
  static constexpr int kEditId = 100;
  void SetUp() override {
    WindowTest::SetUp();
    changes.clear();
    passedOn.clear();
    DialogTemplate form;
    form.cx = 140;
    form.cy = 40;
    form.items = {{WC_EDIT, "", kEditId, 4, 4, 100, 14, 0}};
    dialog = CreateDialogIndirect(form, nullptr, &RecordChanges, 0);
    ASSERT_TRUE(edit.SubclassDlgItem(kEditId, dialog));
    edit.SetMaximumDuration({50, 23, 59, 59, 0});
    edit.CreateSpin(true);
    edit.SetDuration({1, 2, 3, 4, 0});
  }
  void TearDown() override {
    DestroyWindow(dialog);
    WindowTest::TearDown();
  }
  HWND dialog = nullptr;
  CqzDurationTimeEdit edit;
};

TEST_F(DurationWindowTest, KeysAndDigitsChangeTheCurrentFieldAndTellTheOwner) {
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:03:04");
  // CreateSpin makes the last field (the seconds) current; Left moves to the minutes.
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_LEFT, 1);
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:04:04");
  // The digits shift in from the right: "04" with 1 is 41 minutes, then with 0 is 10.
  SendMessage(edit.m_hWnd, WM_CHAR, '1', 0);
  SendMessage(edit.m_hWnd, WM_CHAR, '0', 0);
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:10:04");
  const long base = 86400 + 2 * 3600;
  EXPECT_EQ(changes, (std::vector<long>{base + 4 * 60 + 4, base + 41 * 60 + 4, base + 10 * 60 + 4}));
  // 7 then 5 would make 75 minutes: the field restarts at 5.
  SendMessage(edit.m_hWnd, WM_CHAR, '7', 0);
  SendMessage(edit.m_hWnd, WM_CHAR, '5', 0);
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:05:04");
  // Letters are swallowed.
  SendMessage(edit.m_hWnd, WM_CHAR, 'x', 0);
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:05:04");
}

TEST_F(DurationWindowTest, TabAndClicksChooseTheFieldAndTheRestGoesToTheDialog) {
  const auto up = [this] { SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_UP, 1); };
  // The seconds are current: Tab leaves the edit, Shift+Tab moves to the minutes.
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(passedOn, (std::vector<UINT>{WM_KEYDOWN}));
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_TAB, LPARAM(MK_SHIFT));
  up();
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:04:04");
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_TAB, 0);
  up();
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:04:05");

  // A click on the first characters chooses the days, one beyond the text the last field.
  const auto click = [this](WPARAM character) {
    const int x = GET_X_LPARAM(SendMessage(edit.m_hWnd, EM_POSFROMCHAR, character, 0));
    SendMessage(edit.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, LPARAM(MAKEWPARAM(x + 1, 5)));
    SendMessage(edit.m_hWnd, WM_LBUTTONUP, 0, LPARAM(MAKEWPARAM(x + 1, 5)));
  };
  click(0);
  EXPECT_EQ(GetFocus(), edit.m_hWnd);
  up();
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "02:02:04:05");
  click(4);  // the second character of the hours
  up();
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "02:03:04:05");
  click(40);
  up();
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "02:03:04:06");

  SendMessage(edit.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  SendMessage(edit.m_hWnd, WM_RBUTTONUP, 0, 0);
  EXPECT_EQ(passedOn, (std::vector<UINT>{WM_KEYDOWN, WM_RBUTTONDOWN, WM_RBUTTONUP}));
}

TEST_F(DurationWindowTest, TheSpinButtonStepsTheCurrentField) {
  const HWND spin = GetDlgItem(dialog, 1);
  ASSERT_NE(spin, nullptr);
  const RECT box = GetClientRect(spin);
  SendMessage(spin, WM_LBUTTONDOWN, 0, LPARAM(MAKEWPARAM(2, box.bottom - 2)));
  SendMessage(spin, WM_LBUTTONUP, 0, LPARAM(MAKEWPARAM(2, box.bottom - 2)));
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:03:03");
  EXPECT_EQ(GetFocus(), edit.m_hWnd);
  // The owner hears of the spin's change on the button's release, which it forwards to the edit.
  EXPECT_EQ(changes, (std::vector<long>{86400 + 2 * 3600 + 3 * 60 + 3}));

  // Dragging off the pressed half ends the press as a release does: the owner hears of it too.
  SendMessage(spin, WM_LBUTTONDOWN, 0, LPARAM(MAKEWPARAM(2, box.bottom - 2)));
  SendMessage(spin, WM_MOUSEMOVE, MK_LBUTTON, LPARAM(MAKEWPARAM(2, 1)));
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:03:02");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(DurationWindowTest, ANewFormatSelectsItsLastFieldAndKeepsTheCurrentOne) {
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_LEFT, 1);  // the minutes are current
  SendMessage(edit.m_hWnd, EM_SETSEL, 0, 0);
  edit.SetFormat("%D:%H:%M");
  EXPECT_EQ(GetWindowText(edit.m_hWnd), "01:02:03");
  DWORD first = 99, end = 99;
  SendMessage(edit.m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(first, 6u);
  EXPECT_EQ(end, 8u);
  EXPECT_EQ(edit.CurrentField(), 2);
}

// A page may disable the edit before it gives it its spin button: the button starts as its buddy
// stands and follows it from then on.
class DurationSpinTest : public NqzTools::wintest::WindowTest {};

TEST_F(DurationSpinTest, TheSpinButtonIsEnabledExactlyWhenItsEditIs) {
  DialogTemplate form;
  form.cx = 140;
  form.cy = 40;
  form.items = {{WC_EDIT, "", 100, 4, 4, 100, 14, 0}};
  const HWND dialog = CreateDialogIndirect(form, nullptr, &RecordChanges, 0);
  CqzDurationTimeEdit edit;
  ASSERT_TRUE(edit.SubclassDlgItem(100, dialog));
  EnableWindow(edit.m_hWnd, false);
  edit.CreateSpin(true);
  const HWND spin = GetDlgItem(dialog, 1);
  ASSERT_NE(spin, nullptr);
  EXPECT_FALSE(IsWindowEnabled(spin)) << "made for a disabled edit";
  EnableWindow(edit.m_hWnd, true);
  EXPECT_TRUE(IsWindowEnabled(spin));
  EnableWindow(edit.m_hWnd, false);
  EXPECT_FALSE(IsWindowEnabled(spin));
  DestroyWindow(dialog);
}

}  // namespace
