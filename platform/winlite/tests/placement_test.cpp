// placement_test.cpp - a top-level window's placement: normal, minimised and maximised, and
// where the desktop's frame put it
#include <gtest/gtest.h>

#include "display/headless.h"
#include "winfixture.h"
#include "winlite/placement.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

TEST_F(WinTest, APlacementShowsTheWindowNormalMinimisedOrMaximisedAndKeepsItsNormalBox) {
  RegisterClass({"PlacedFrame", DefWindowProc});
  HWND frame = CreateWindow("PlacedFrame", "Placed", WS_CAPTION, {10, 20, 410, 320}, nullptr, 0);
  WINDOWPLACEMENT placement;
  ASSERT_TRUE(GetWindowPlacement(frame, &placement));
  EXPECT_EQ(placement.showCmd, SW_SHOWNORMAL);
  EXPECT_EQ(placement.rcNormalPosition.left, 10);
  EXPECT_EQ(placement.rcNormalPosition.bottom, 320);

  placement.rcNormalPosition = {50, 60, 650, 460};
  placement.showCmd = SW_SHOWMAXIMIZED;
  placement.ptMaxPosition = {-8, -8};
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_EQ(GetWindowRect(frame).Width(), 1920);
  WINDOWPLACEMENT read;
  ASSERT_TRUE(GetWindowPlacement(frame, &read));
  EXPECT_EQ(read.showCmd, SW_SHOWMAXIMIZED);
  EXPECT_EQ(read.rcNormalPosition.left, 50);
  EXPECT_EQ(read.ptMaxPosition.x, -8);

  placement.showCmd = SW_SHOWMINIMIZED;
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_TRUE(IsIconic(frame));
  EXPECT_FALSE(IsZoomed(frame));
  ASSERT_TRUE(GetWindowPlacement(frame, &read));
  EXPECT_EQ(read.showCmd, SW_SHOWMINIMIZED);
  EXPECT_EQ(read.rcNormalPosition.right, 650);

  placement.showCmd = SW_SHOWNORMAL;
  ASSERT_TRUE(SetWindowPlacement(frame, &placement));
  EXPECT_FALSE(IsIconic(frame));
  EXPECT_EQ(GetWindowRect(frame).left, 50);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_FALSE(GetWindowPlacement(nullptr, &read));
}

// A window shown the first time is placed by the frame the desktop draws around it, which puts
// the client area further in; its placement is where its frame went, so that the next start,
// placing a new window by that placement, shows it where it was, start after start.
TEST_F(WinTest, APlacementIsWhereTheFrameWentSoThatItStaysPutAcrossStarts) {
  RegisterClass({"PlacedFrame", DefWindowProc});
  constexpr int kBorder = 3, kTitleBar = 22;
  WINDOWPLACEMENT placement;
  placement.showCmd = SW_SHOWNORMAL;
  placement.rcNormalPosition = {50, 60, 650, 460};
  for (int start = 1; start <= 3; ++start) {
    const HWND frame = CreateWindow("PlacedFrame", "Placed", WS_CAPTION, {0, 0, 300, 200}, nullptr, 0);
    ASSERT_TRUE(SetWindowPlacement(frame, &placement));
    const RECT placed = GetWindowRect(frame);
    EXPECT_EQ(placed.left, 50) << start;
    EXPECT_EQ(placed.top, 60) << start;
    display::InputEvent configured;
    configured.kind = display::InputEvent::Kind::Configure;
    configured.surface = int(reinterpret_cast<std::uintptr_t>(frame));
    configured.box = {placed.left + kBorder, placed.top + kTitleBar, placed.Width(), placed.Height()};
    backend.Queue().Inject(configured);
    driver.WaitIdle();
    EXPECT_EQ(GetWindowRect(frame).top, 60 + kTitleBar) << start << ": the client area below the title bar";
    ASSERT_TRUE(GetWindowPlacement(frame, &placement));
    EXPECT_EQ(placement.rcNormalPosition.left, 50) << start;
    EXPECT_EQ(placement.rcNormalPosition.top, 60) << start;
    EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 600) << start;
    // Placed again while shown, the frame goes to the placement as well.
    ASSERT_TRUE(SetWindowPlacement(frame, &placement));
    EXPECT_EQ(GetWindowRect(frame).top, 60 + kTitleBar) << start;
    DestroyWindow(frame);
  }
}

}  // namespace
