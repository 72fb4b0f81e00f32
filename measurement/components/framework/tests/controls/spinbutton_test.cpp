// spinbutton_test.cpp - the spin button held by the mouse: steps to its owner at an accelerating
// rate on the fake clock, kept within its range, stopped by leaving the pressed half or a cancel,
// and deaf while disabled
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "qzframework/controls/qzSpinButton.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// Presses and holds the spin button with sent mouse messages and checks the notices its owner
// gets. The dialog procedure stores a copy of each notice with the fake clock's time, so tests can
// compare gaps, positions and reasons. Time passes only in Wait, which advances the clock and then
// runs the messages that have come due. The notices and the clock pointer are shared at namespace
// scope, where the dialog procedure can reach them, and SetUp must renew both before any press.
struct Notice {
  std::int64_t ms;
  int reason;
  int position;
  int delta;
};
std::vector<Notice> notices;
// Borrowed from the fixture's backend and set anew for each test; RecordSpins dereferences it
// without a check.
display::FakeClock* clock = nullptr;

std::intptr_t RecordSpins(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != RegisterWindowMessage("BLN_UpDownSpin")) return 0;
  const auto* notify = reinterpret_cast<const CUpDownNotify*>(lParam);
  // The fields are copied, so a notice stays readable after the sender's record is gone.
  notices.push_back({clock->NowMs(), notify->reason, notify->position, notify->delta});
  return 1;
}

class SpinButtonTest : public NqzTools::wintest::WindowTest {
 protected:
  static constexpr int kSpinId = 300, kEditId = 100;
  void SetUp() override {
    WindowTest::SetUp();
    notices.clear();
    clock = &backend_.Fake();
    DialogTemplate form;
    form.cx = 120;
    form.cy = 40;
    form.items = {{WC_EDIT, "", kEditId, 4, 4, 80, 14, 0}};
    dialog = CreateDialogIndirect(form, nullptr, &RecordSpins, 0);
    // The button is 20 high: the tests press at y 3 for the upper half and at y 15 for the lower.
    ASSERT_TRUE(spin.Create(dialog, {0, 0, 17, 20}, kSpinId));
  }
  void TearDown() override {
    DestroyWindow(dialog);
    WindowTest::TearDown();
  }
  static LPARAM At(int x, int y) { return LPARAM(MAKEWPARAM(x, y)); }
  void Wait(int ms) {
    // The order matters: the repeat is due only once the clock has moved, and the pending messages
    // then deliver it.
    clock->Advance(ms);
    ProcessPending();
  }

  HWND dialog = nullptr;
  CqzSpinButton spin;
};

TEST_F(SpinButtonTest, HoldingTheUpperHalfRepeatsFasterDownToEvery20Ms) {
  // The default range ends at 10, and this test steps to 12.
  spin.SetRange(-100, 100);
  const std::int64_t start = clock->NowMs();
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  EXPECT_EQ(GetCapture(), spin.m_hWnd);
  // Each wait is exactly the interval then in force: 200 at first, 20 less after each repeat, and
  // never under 20. A slower repeat would show as a longer gap.
  for (int interval : {200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 20}) Wait(interval);
  std::vector<std::int64_t> gaps;
  for (std::size_t i = 1; i < notices.size(); ++i) gaps.push_back(notices[i].ms - notices[i - 1].ms);
  EXPECT_EQ(notices.front().ms, start);
  EXPECT_EQ(gaps, (std::vector<std::int64_t>{200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 20}));
  // One step on the press itself and one for each of the 11 waits.
  EXPECT_EQ(notices.back().position, 12);
  EXPECT_EQ(notices.back().delta, 1);
  EXPECT_EQ(notices.back().reason, CqzSpinButton::kUpPressed);
  SendMessage(spin.m_hWnd, WM_LBUTTONUP, 0, At(5, 3));
  EXPECT_EQ(GetCapture(), nullptr);
  // The release also undoes the acceleration, so the next press starts slowly again.
  EXPECT_EQ(spin.Interval(), CqzSpinButton::kRestInterval);
  EXPECT_EQ(spin.State() & (CqzSpinButton::kUpPressed | CqzSpinButton::kDownPressed), 0);
}

TEST_F(SpinButtonTest, NoNoticePastTheRange) {
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  // No interval is longer than 200, so each wait is enough for at least one repeat: there is time
  // for more than the 10 steps the range allows.
  for (int i = 0; i < 12; ++i) Wait(200);
  // Positions 1 to 10; the eleventh step up from 0 would leave -10..10 and sends nothing.
  ASSERT_EQ(notices.size(), 10u);
  EXPECT_EQ(notices.back().position, 10);
  EXPECT_EQ(spin.Position(), 10);
}

TEST_F(SpinButtonTest, TheLowerHalfStepsDown) {
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 15));
  SendMessage(spin.m_hWnd, WM_LBUTTONUP, 0, At(5, 15));
  // The press steps at once, from 0 to -1, and the release adds no notice.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].position, -1);
  EXPECT_EQ(notices[0].delta, -1);
  EXPECT_EQ(notices[0].reason, CqzSpinButton::kDownPressed);
}

TEST_F(SpinButtonTest, LeavingThePressedHalfStopsTheRepeat) {
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  SendMessage(spin.m_hWnd, WM_MOUSEMOVE, 0, At(5, 15));
  EXPECT_TRUE(spin.State() & CqzSpinButton::kLeftHalf);
  EXPECT_EQ(GetCapture(), nullptr);
  // Long enough for several repeats had the timer gone on; the one notice is the press's own.
  Wait(1000);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SpinButtonTest, CancelModeTellsTheOwnerOfTheCancelledRepeat) {
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  SendMessage(spin.m_hWnd, WM_CANCELMODE, 0, 0);
  // The press's step, then the cancel itself, which is announced as a notice with its own reason.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].reason, CqzSpinButton::kCancelled);
  Wait(1000);
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SpinButtonTest, ADisabledButtonIgnoresClicks) {
  EnableWindow(spin.m_hWnd, false);
  EXPECT_TRUE(spin.State() & CqzSpinButton::kDisabled);
  // A sent message reaches even a disabled window, so it is the button that must ignore it. The
  // double click is tried too, since a quick second press arrives as one.
  SendMessage(spin.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  SendMessage(spin.m_hWnd, WM_LBUTTONDBLCLK, 0, At(5, 3));
  Wait(1000);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SpinButtonTest, CoversTheBuddysRightEnd) {
  const HWND edit = GetDlgItem(dialog, kEditId);
  // Taken before SetBuddy, which shortens the edit. For an edit ending at 100 the button spans 83
  // to 100 and the edit then ends at 85, reaching 2 under the button.
  const RECT before = GetWindowRect(edit);
  spin.SetBuddy(edit);
  const RECT box = spin.GetWindowRect();
  EXPECT_EQ(box.right, before.right);
  EXPECT_EQ(box.left, before.right - 17);
  EXPECT_EQ(GetWindowRect(edit).right, box.left + 2);
}

}  // namespace

namespace {

// Two duration edits on one page make two spin buttons of the same id on one parent.
TEST_F(SpinButtonTest, ASecondSpinOfTheSameIdKeepsItsOwnWindowAndSteps) {
  CqzSpinButton second;
  ASSERT_TRUE(second.Create(dialog, {20, 0, 37, 20}, kSpinId));
  ASSERT_NE(second.m_hWnd, spin.m_hWnd);
  // The id cannot tell the two apart, so each object must be found by its window handle.
  EXPECT_EQ(mfclite::CWnd::FromHandlePermanent(spin.m_hWnd), &spin);
  EXPECT_EQ(mfclite::CWnd::FromHandlePermanent(second.m_hWnd), &second);
  second.SetRange(-100, 100);
  SendMessage(second.m_hWnd, WM_LBUTTONDOWN, 0, At(5, 3));
  SendMessage(second.m_hWnd, WM_LBUTTONUP, 0, At(5, 3));
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().delta, 1);
  // second is destroyed when this body ends, before TearDown destroys the dialog, so its window is
  // closed here while the object still exists.
  DestroyWindow(second.m_hWnd);
}

}  // namespace
