// animate_pump_test.cpp - the animation control's clip, auto-play and frames, and the message loop
// that ends after a time
#include <gtest/gtest.h>

#include "winfixture.h"
#include "winlite/animate.h"
#include "winlite/messages.h"
#include "winlite/pumpfor.h"

namespace {

using namespace winlite;

class AnimateTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterAnimateControl();
    RegisterAnimateControl();
    top = CreateWindow(ANIMATE_CLASS, "", WS_POPUP, RECT{0, 0, 60, 60}, nullptr, 0);
    control = CreateWindow(ANIMATE_CLASS, "", WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT,
                           RECT{0, 0, 40, 40}, top, 5107);
  }
  int Frame() { return int(SendMessage(control, ACM_GETFRAME, 0, 0)); }

  HWND top = nullptr;
  HWND control = nullptr;
};

TEST_F(AnimateTest, OpeningShowsTheFirstFrameStillUnlessAutoPlayIsSet) {
  EXPECT_TRUE(Animate_Open(control, 5108));
  EXPECT_EQ(SendMessage(control, ACM_GETCLIP, 0, 0), 5108);
  EXPECT_EQ(SendMessage(control, ACM_ISPLAYING, 0, 0), 0);
  PumpMessagesFor(top, 500);
  EXPECT_EQ(Frame(), 0);

  SetStyle(control, GetStyle(control) | ACS_AUTOPLAY);
  Animate_Open(control, 5108);
  EXPECT_EQ(SendMessage(control, ACM_ISPLAYING, 0, 0), 1);
  PumpMessagesFor(top, 250);
  EXPECT_EQ(Frame(), 2);

  SetStyle(control, GetStyle(control) & ~ACS_AUTOPLAY);
  Animate_Open(control, 5108);
  EXPECT_EQ(SendMessage(control, ACM_ISPLAYING, 0, 0), 0);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(SendMessage(control, ACM_PLAY, 0, 0), 1);
  EXPECT_EQ(SendMessage(control, ACM_STOP, 0, 0), 1);
  EXPECT_EQ(SendMessage(control, ACM_ISPLAYING, 0, 0), 0);
}

TEST_F(AnimateTest, ThePumpEndsAfterItsTimeAndDispatchesMeanwhile) {
  int before = 0;
  PostMessage(control, ACM_PLAY, 0, 0);
  Animate_Open(control, 5108);
  before = Frame();
  PumpMessagesFor(top, 950);
  // The posted play was dispatched; nine ticks of 100 ms went by.
  EXPECT_EQ(Frame(), (before + 9) % 8);
  PostQuitMessage(3);
  PumpMessagesFor(top, 100);
  MSG msg{};
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
