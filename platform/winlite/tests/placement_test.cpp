// placement_test.cpp - a top-level window's placement: normal, minimised and maximised
#include <gtest/gtest.h>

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

}  // namespace
