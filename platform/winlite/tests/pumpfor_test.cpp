// pumpfor_test.cpp - the message loop that ends after a time, and the animation control's
// auto-play on opening
#include <gtest/gtest.h>

#include "winfixture.h"
#include "winlite/controls/animate.h"
#include "winlite/messages.h"
#include "winlite/pumpfor.h"

namespace {

using namespace winlite;

// Checks that PumpMessagesFor dispatches messages for a set time and then returns, and that an
// animation control starts on opening only with the auto-play style. TickingProc adds 1 for a
// timer tick and 100 for the posted message, so a single sum shows how many of each arrived. The
// counter is static and has to be reset before use.
int& Ticks() {
  static int ticks = 0;
  return ticks;
}

LRESULT TickingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == 7) ++Ticks();
  if (message == WM_APP) Ticks() += 100;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WinTest, ThePumpDispatchesUntilItsTimeHasPassed) {
  Ticks() = 0;
  RegisterClass({"PumpHost", TickingProc});
  HWND host = CreateWindow("PumpHost", "", WS_POPUP, {0, 0, 50, 50}, nullptr, 0);
  SetTimer(host, 7, 100);
  PostMessage(host, WM_APP, 0, 0);
  // 950 lies midway between the ninth tick at 900 and the tenth at 1000, so the count does not
  // hang on an edge: 100 + 9 = 109.
  PumpMessagesFor(host, 950);
  // The posted message and nine ticks of 100 ms.
  EXPECT_EQ(Ticks(), 109);
  KillTimer(host, 7);
  PostQuitMessage(3);
  // The pump must not swallow a pending quit: the GetMessage after it still returns false and
  // carries exit code 3.
  PumpMessagesFor(host, 100);
  MSG msg{};
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(WinTest, AnAutoPlayAnimationPlaysFromOpeningAndAStillOneWaits) {
  RegisterAnimateControl();
  RegisterClass({"AnimateAutoHost", DefWindowProc});
  HWND host = CreateWindow("AnimateAutoHost", "", WS_POPUP, {0, 0, 100, 100}, nullptr, 0);
  HWND clip = CreateWindow(ANIMATE_CLASS, "", WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, {0, 0, 40, 40}, host, 5107);
  EXPECT_EQ(SendMessage(clip, ACM_OPEN, 0, 5108), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_GETCLIP, 0, 0), 5108);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), FALSE);
  SetStyle(clip, GetStyle(clip) | ACS_AUTOPLAY);
  // The clip is opened again after each style change, since auto-play takes effect on opening.
  // Reopening without the style also brings the play count back to 0.
  SendMessage(clip, ACM_OPEN, 0, 5108);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(clip, ACM_GETPLAYCOUNT, 0, 0), 1);
  SetStyle(clip, GetStyle(clip) & ~ACS_AUTOPLAY);
  SendMessage(clip, ACM_OPEN, 0, 5108);
  EXPECT_EQ(SendMessage(clip, ACM_ISPLAYING, 0, 0), FALSE);
  EXPECT_EQ(SendMessage(clip, ACM_GETPLAYCOUNT, 0, 0), 0);
}

}  // namespace
