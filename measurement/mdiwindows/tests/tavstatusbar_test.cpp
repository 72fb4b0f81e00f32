// tavstatusbar_test.cpp - the program's status bar: the system-state pane, the pane items, the
// progress position and the busy animation
#include <gtest/gtest.h>

#include <string>

#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureView.h"
#include "statusbarfixture.h"
#include "winlite/controls/animate.h"
#include "winlite/gdi.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Checks the status bar through what its panes and controls show after calls on the bar or changes
// in the state it follows. The fixture gives each test a fresh bar with four panes: pane 1 holds
// the status text, progress and animation, pane 2 the measurement and pane 3 the system state. The
// system state and the workspace model live outside the fixture, so tests that change them put
// them back.
TEST_F(StatusBarTest, TheBarRegistersItselfAndStartsWithFourEmptyPanes) {
  EXPECT_EQ(GetStatusBar(), bar_.get());
  EXPECT_EQ(bar_->ItemCount(), 4);
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(bar_->Item(index).Index(), index);
    EXPECT_EQ(bar_->GetPaneText(index), "");
  }
  bar_.reset();
  EXPECT_FALSE(HasStatusBar());
}

// The furthest stage reached gives the text, and no flag at all gives INVALID. Only Ready and
// Running have an icon, so the last case also proves that the icon of the case before is taken
// away.
TEST_F(StatusBarTest, ThePaneOfTheSystemStateFollowsEveryChangeOfItsFourFlags) {
  CqzSystemState* state = GetSystemState();
  const struct {
    bool initialized, connected, ready, running;
    const char* text;
    bool icon;
    const char* tip;
  } cases[] = {
      {true, false, false, false, "Initalized", false, "System Initalized"},
      {true, true, false, false, "Connected", false, "System Connected"},
      {true, true, true, false, "Ready", true, "System Ready"},
      {true, true, true, true, "Running", true, "System Running"},
      {false, false, false, false, "INVALID", false, "System INVALID"},
  };
  for (const auto& c : cases) {
    // Each flag on its own: whichever changes last rewrites the pane.
    state->m_initialized.SetValue(c.initialized);
    // From the first case to the second only this flag changes, false to true, and the pane must
    // go from the first text to "Connected".
    state->m_connected.SetValue(c.connected);
    state->m_ready.SetValue(c.ready);
    state->m_running.SetValue(c.running);
    EXPECT_EQ(bar_->GetPaneText(3), c.text);
    EXPECT_EQ(bar_->GetTipText(3), c.tip);
    EXPECT_EQ(bar_->GetIcon(3) != nullptr, c.icon) << c.text;
  }
  // Running wins over ready, and the icons differ.
  state->m_initialized.SetValue(true);
  state->m_connected.SetValue(true);
  state->m_ready.SetValue(true);
  state->m_running.SetValue(true);
  const winlite::HBITMAP running = bar_->GetIcon(3);
  state->m_running.SetValue(false);
  EXPECT_EQ(bar_->GetPaneText(3), "Ready");
  EXPECT_NE(bar_->GetIcon(3), running);
  // The fixture does not reset the system state, so the flags are cleared here, or they would
  // carry over into the next test's bar.
  for (auto* flag : {&state->m_running, &state->m_ready, &state->m_connected, &state->m_initialized}) flag->SetValue(false);
}

TEST_F(StatusBarTest, AnIconIdNamingNoIconFailsTheItemAndKeepsTheIconButTextAndTipAreSet) {
  CqzStatusBar::CqzStatusBarItem& pane = bar_->Item(2);
  // 163 is one of the two bitmaps that SetUp registers; 9999 is not, so the second Set fails.
  ASSERT_TRUE(pane.Set("Eye1", 163, "Measurement Eye1"));
  const winlite::HBITMAP icon = bar_->GetIcon(2);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(pane.Set("Eye2", 9999, "Measurement Eye2"));
  EXPECT_EQ(bar_->GetPaneText(2), "Eye2");
  EXPECT_EQ(bar_->GetTipText(2), "Measurement Eye2");
  EXPECT_EQ(bar_->GetIcon(2), icon);
}

TEST_F(StatusBarTest, TheMeasurementPaneIsEmptiedWhenNoMeasurementIsActive) {
  // The bar follows the workspace that exists when it is made, as the main frame's does.
  CqzWorkspaceModel* model = GetWorkspaceModel();
  // The bar from SetUp was made before this test asked for the model, so a new one takes its
  // place.
  MakeBar();
  ASSERT_TRUE(bar_->Item(2).Set("Eye1", 163, "Measurement Eye1"));
  // While a measurement is active its view writes the pane; when none is, the pane is emptied,
  // icon and tip too.
  {
    CqzMeasureView measurement;
    model->SetActiveItem(&measurement);
    EXPECT_EQ(bar_->GetPaneText(2), "Eye1");
    // The measurement is a local object, so it must stop being the active item before its block
    // ends.
    model->SetActiveItem(nullptr);
  }
  EXPECT_EQ(bar_->GetPaneText(2), "");
  EXPECT_EQ(bar_->GetTipText(2), "");
  EXPECT_EQ(bar_->GetIcon(2), nullptr);
  // The bar follows the model, so it goes first. The reset in TearDown then finds nothing left to
  // do.
  bar_.reset();
  CqzWorkspaceModel::ReleaseInstance();
}

// Only values above 100 wrap, to the remainder of a division by 100: 101 shows 1, 250 shows 50 and
// 200 shows 0, while 100 itself stays a full bar.
TEST_F(StatusBarTest, ProgressBelowZeroShowsZeroAndAboveOneHundredWraps) {
  const struct {
    int percent, shown;
  } cases[] = {{-5, 0}, {0, 0}, {37, 37}, {100, 100}, {101, 1}, {250, 50}, {200, 0}};
  for (const auto& c : cases) {
    bar_->SetProgress(c.percent);
    EXPECT_EQ(bar_->m_progress.GetPos(), c.shown) << c.percent;
  }
}

TEST_F(StatusBarTest, TheProgressControlSitsHiddenOverPaneOneInTheCaptionAndFaceColours) {
  EXPECT_FALSE(bar_->m_progress.IsWindowVisible());
  EXPECT_FALSE(bar_->m_animation.IsWindowVisible());
  EXPECT_EQ(bar_->m_progress.GetKitStyle(), 0x4200u);
  EXPECT_EQ(bar_->m_progress.GetRangeHigh(), 100);
  const winlite::RECT box = bar_->m_progress.GetWindowRect();
  EXPECT_EQ(box.Width(), 350);
  // The control starts at the pane's left edge and, at 350, is narrower than the 480 the fixture
  // gives the pane.
  EXPECT_EQ(box.left, bar_->GetItemRect(1).left);
  // A dark blue bar over the button face: a full bar is no black block.
  EXPECT_EQ(bar_->m_progress.GetBarColor(), winlite::ColorRef(winlite::GetSysColor(winlite::COLOR_ACTIVECAPTION)));
  EXPECT_NE(bar_->m_progress.GetBarColor(), 0u);
  EXPECT_EQ(bar_->m_progress.GetBkColor(), winlite::ColorRef(winlite::GetSysColor(winlite::COLOR_BTNFACE)));
  bar_->ShowProgress(true);
  bar_->SetProgressText("Acquiring");
  EXPECT_TRUE(bar_->m_progress.IsWindowVisible());
  EXPECT_EQ(bar_->m_progress.GetWindowText(), "Acquiring");
  // Showing what already shows changes nothing.
  bar_->ShowProgress(true);
  EXPECT_EQ(bar_->m_progress.GetWindowText(), "Acquiring");
  // Hiding also clears the text, so an old "Acquiring" cannot show up the next time.
  bar_->ShowProgress(false);
  EXPECT_EQ(bar_->m_progress.GetWindowText(), "");
}

TEST_F(StatusBarTest, TheBusyAnimationStartsOnceAtTheRightEndOfItsPaneAndStaysThereWhenTheBarResizes) {
  bar_->SetStatusText("Waiting");
  EXPECT_EQ(bar_->GetPaneText(1), "Waiting");
  bar_->ShowProgressBar();
  const winlite::RECT pane = bar_->GetItemRect(1);
  const winlite::RECT first = bar_->m_animation.GetWindowRect();
  // The right edges meet and the width is 120, so the animation starts 120 left of the pane's end.
  EXPECT_EQ(first.right, pane.right);
  EXPECT_EQ(first.Width(), 120);
  EXPECT_TRUE(bar_->m_animation.IsWindowVisible());
  EXPECT_EQ(bar_->m_animation.SendMessage(winlite::ACM_ISPLAYING), TRUE);
  EXPECT_EQ(bar_->m_animation.SendMessage(winlite::ACM_GETPLAYCOUNT), 2);
  // Starting the animation empties the pane, so "Waiting" is gone.
  EXPECT_EQ(bar_->GetPaneText(1), "");

  winlite::MoveWindow(frame_, {0, 0, 700, 500});
  bar_->RecalcLayout();
  // A second call while the animation plays must not start it again: the play count stays at 2 and
  // the left edge stays put, although the frame is now 700 wide, not 900.
  bar_->ShowProgressBar();
  EXPECT_EQ(bar_->m_animation.SendMessage(winlite::ACM_GETPLAYCOUNT), 2);
  EXPECT_EQ(bar_->m_animation.GetWindowRect().left, first.left);

  bar_->StopAnimation();
  EXPECT_EQ(bar_->m_animation.SendMessage(winlite::ACM_ISPLAYING), FALSE);
  // Stopping and hiding are separate calls, each checked by itself.
  bar_->ShowAnimation(false);
  EXPECT_FALSE(bar_->m_animation.IsWindowVisible());
}

}  // namespace
