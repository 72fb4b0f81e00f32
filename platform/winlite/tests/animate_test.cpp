// animate_test.cpp - the animation control: opening a clip, playing, stopping
#include <gtest/gtest.h>

#include "winfixture.h"
#include "winlite/controls/animate.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

TEST_F(WinTest, AnAnimationPlaysItsOpenedClipUntilStoppedAndCountsItsPlayRequests) {
  RegisterAnimateControl();
  RegisterAnimateControl();
  RegisterClass({"AnimateHost", DefWindowProc});
  HWND host = CreateWindow("AnimateHost", "Host", WS_CAPTION, {0, 0, 200, 100}, nullptr, 0);
  HWND clip = CreateWindow(ANIMATE_CLASS, "", WS_CHILD | ACS_TRANSPARENT, {0, 0, 120, 20}, host, 202);
  ASSERT_NE(clip, nullptr);
  // Nothing to play before a clip is open.
  EXPECT_EQ(SendMessage(clip, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, -1)), FALSE);
  EXPECT_EQ(SendMessage(clip, ACM_OPEN, 0, 203), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_PLAY, 0, MAKELPARAM(0, -1)), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), FALSE);
  EXPECT_EQ(SendMessage(clip, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, -1)), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_GETPLAYCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessage(clip, ACM_STOP, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), FALSE);
  UpdateWindow(host);
}

}  // namespace
