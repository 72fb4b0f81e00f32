// progress_test.cpp - the kit's progress control: range, position, text, colours and reset
#include <gtest/gtest.h>

#include "otlite/secprogressctrl.h"
#include "otlitefixture.h"
#include "winlite/window.h"

namespace {

using namespace otlite;

// Takes one progress control through creation, positions inside and outside its range, colours and
// text, and ends with a reset that must clear both position and text.
TEST_F(OtliteTest, TheProgressControlKeepsItsPositionInRangeWithATextAndTwoColours) {
  SECProgressCtrl progress;
  ASSERT_TRUE(progress.Create(winlite::WS_CHILD, {0, 0, 350, 20}, frame_, 202, 0x4200));
  EXPECT_FALSE(progress.IsWindowVisible());
  EXPECT_EQ(progress.GetKitStyle(), 0x4200u);
  progress.SetRange(0, 100);
  // SetPos returns the position it replaces, here the initial 0.
  EXPECT_EQ(progress.SetPos(40), 0);
  EXPECT_EQ(progress.GetPos(), 40);
  // Positions beyond the range stop at its nearer end: 140 becomes 100 and -3 becomes 0.
  progress.SetPos(140);
  EXPECT_EQ(progress.GetPos(), 100);
  progress.SetPos(-3);
  EXPECT_EQ(progress.GetPos(), 0);
  progress.SetBarColor(winlite::RGB(0, 0, 128));
  progress.SetBkColor(winlite::RGB(212, 208, 200));
  EXPECT_EQ(progress.GetBarColor(), winlite::RGB(0, 0, 128));
  EXPECT_EQ(progress.GetBkColor(), winlite::RGB(212, 208, 200));
  // A position and a text are set first, so the reset has something to clear.
  progress.SetPos(55);
  progress.SetWindowText("Acquiring");
  progress.ShowWindow(winlite::SW_SHOW);
  winlite::UpdateWindow(frame_);
  progress.Reset();
  EXPECT_EQ(progress.GetPos(), 0);
  EXPECT_EQ(progress.GetWindowText(), "");
}

}  // namespace
