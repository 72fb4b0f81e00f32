// flash_spy_test.cpp - a window flashed on its timer, and the spy that sees its messages
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "winfixture.h"
#include "winlite/flashwindow.h"
#include "winlite/messages.h"
#include "winlite/messagespy.h"

namespace {

using namespace winlite;

LRESULT FlashingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    FlashWindow(hwnd, true);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WinTest, TheTimerFlashesTheWindowOnTheBackendClockAndTheSpySeesItsMessages) {
  ASSERT_TRUE(RegisterClass({"Flashing", FlashingProc}));
  HWND window = CreateWindow("Flashing", "Look here", WS_VISIBLE, {10, 10, 200, 100}, nullptr, 0);
  ASSERT_NE(window, nullptr);
  std::vector<MSG> seen;
  SetMessageSpy([&](const MSG& msg) {
    if (msg.hwnd == window && msg.message >= WM_APP) seen.push_back(msg);
    if (msg.hwnd == window && msg.message == WM_TIMER) seen.push_back(msg);
  });
  backend.Fake().Set(1000);
  SetTimer(window, 2, 500);
  SendMessage(window, WM_APP + 1, 11, 12);
  PostMessage(window, WM_APP + 2, 21, 22);
  MSG msg;
  while (GetFlashRecord(window).inversions < 3 && GetMessage(msg)) DispatchMessage(msg);
  FlashRecord record = GetFlashRecord(window);
  EXPECT_EQ(record.firstMs, 1500);
  EXPECT_EQ(record.lastMs, 2500);  // every 500 ms of the fake clock
  EXPECT_TRUE(record.flashed);
  EXPECT_EQ(record.restoredMs, -1);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].message, WM_APP + 1);
  EXPECT_EQ(seen[0].wParam, 11u);
  EXPECT_EQ(seen[1].message, WM_APP + 2);
  EXPECT_EQ(seen[1].lParam, 22);
  EXPECT_EQ(seen[2].message, WM_TIMER);
  EXPECT_EQ(seen[2].wParam, 2u);

  // Back to the usual look; the record outlives the window; the spy is gone.
  KillTimer(window, 2);
  SetMessageSpy(nullptr);
  EXPECT_TRUE(FlashWindow(window, false));
  EXPECT_FALSE(FlashWindow(window, false));
  SendMessage(window, WM_APP + 3, 0, 0);
  EXPECT_EQ(seen.size(), 5u);
  DestroyWindow(window);
  record = GetFlashRecord(window);
  EXPECT_EQ(record.inversions, 3);
  EXPECT_FALSE(record.flashed);
  EXPECT_EQ(record.restoredMs, 2500);
  EXPECT_FALSE(FlashWindow(window, true));
  EXPECT_EQ(GetFlashRecord(window).inversions, 3);
}

}  // namespace
