// scrollbar_test.cpp - a window's scroll bars keep their range, page and position, and are
// shown once a range is set
#include <gtest/gtest.h>

#include "winfixture.h"
#include "display/headless.h"
#include "winlite/scrollbar.h"

namespace {

using namespace winlite;

LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

SCROLLINFO Everything(int minimum, int maximum, UINT page, int position) {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = minimum;
  info.nMax = maximum;
  info.nPage = page;
  info.nPos = position;
  return info;
}

class ScrollBarTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"ScrollBarTestWindow", &PlainProc});
    window_ = CreateWindow("ScrollBarTestWindow", "scrolled", WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    ASSERT_NE(window_, nullptr);
  }
  HWND window_ = nullptr;
};

TEST_F(ScrollBarTest, ARangeShowsTheBarAndKeepsThePositionInside) {
  EXPECT_FALSE(IsScrollBarShown(window_, SB_VERT));
  const SCROLLINFO info = Everything(1, 10, 3, 40);
  EXPECT_EQ(SetScrollInfo(window_, SB_VERT, &info, TRUE), 8);
  EXPECT_TRUE(IsScrollBarShown(window_, SB_VERT));
  EXPECT_FALSE(IsScrollBarShown(window_, SB_HORZ));
  SCROLLINFO read;
  read.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(window_, SB_VERT, &read));
  EXPECT_EQ(read.nMin, 1);
  EXPECT_EQ(read.nMax, 10);
  EXPECT_EQ(read.nPage, 3u);
  EXPECT_EQ(read.nPos, 8);
  EXPECT_EQ(SetScrollPos(window_, SB_VERT, -5, FALSE), 8);
  EXPECT_EQ(GetScrollPos(window_, SB_VERT), 1);
}

TEST_F(ScrollBarTest, ShownAndHiddenOnRequest) {
  ASSERT_TRUE(SetScrollRange(window_, SB_HORZ, 0, 100, FALSE));
  EXPECT_TRUE(IsScrollBarShown(window_, SB_HORZ));
  ASSERT_TRUE(ShowScrollBar(window_, SB_HORZ, FALSE));
  EXPECT_FALSE(IsScrollBarShown(window_, SB_HORZ));
  EXPECT_EQ(SetScrollPos(window_, SB_HORZ, 30, FALSE), 0);
  EXPECT_EQ(GetScrollPos(window_, SB_HORZ), 30);
}

TEST_F(ScrollBarTest, ShownBarsTakeRoomFromTheClientAreaAndAreDrawn) {
  EXPECT_EQ(GetClientRect(window_).Width(), 300);
  const SCROLLINFO info = Everything(1, 4, 1, 1);
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  EXPECT_EQ(GetClientRect(window_).Width(), 300 - kScrollBarWidth);
  EXPECT_EQ(GetClientRect(window_).Height(), 200);
  UpdateWindow(window_);
  // The trough, two arrow squares and the thumb, on the right edge.
  int onBar = 0;
  for (const display::RecordedOp& op : backend.SurfaceOf(backend.NewestSurface())->Ops())
    onBar += op.kind == display::RecordedOp::Kind::Fill && op.box.x == 300 - kScrollBarWidth;
  EXPECT_EQ(onBar, 4);
  ShowScrollBar(window_, SB_VERT, FALSE);
  EXPECT_EQ(GetClientRect(window_).Width(), 300);
}

TEST_F(ScrollBarTest, NoWindowNoBar) {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  EXPECT_FALSE(GetScrollInfo(nullptr, SB_VERT, &info));
  EXPECT_FALSE(ShowScrollBar(nullptr, SB_VERT, TRUE));
  EXPECT_FALSE(GetScrollInfo(window_, 7, &info));
  EXPECT_FALSE(IsScrollBarShown(nullptr, SB_VERT));
}

}  // namespace
