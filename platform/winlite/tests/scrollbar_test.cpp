// scrollbar_test.cpp - a window's scroll bars keep their range, page and position, and are
// shown once a range is set; clicks and drags on them come to the window as scroll requests
#include <gtest/gtest.h>

#include "winfixture.h"
#include "display/headless.h"
#include "winlite/messages.h"
#include "winlite/scrollbar.h"

#include <vector>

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

// The scroll requests and presses the window heard: message, request, thumb position.
struct Heard {
  UINT message;
  int request;
  int position;
  bool operator==(const Heard&) const = default;
};
std::vector<Heard> heard;

LRESULT HearingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HSCROLL || message == WM_VSCROLL) heard.push_back({message, LOWORD(wParam), HIWORD(wParam)});
  if (message == WM_LBUTTONDOWN) heard.push_back({message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// A child with both bars: 284 x 184 pixels of client, the horizontal bar below it (arrows at
// 0..15 and 268..283, thumb at 16..78 for position 0 of 0..999 by pages of 250), the vertical
// one at its right.
class ScrollBarInputTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    heard.clear();
    RegisterClass({"ScrollBarInputTestTop", &PlainProc});
    RegisterClass({"ScrollBarInputTestChild", &HearingProc});
    top_ = CreateWindow("ScrollBarInputTestTop", "scrolled", WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
    window_ = CreateWindow("ScrollBarInputTestChild", "", WS_CHILD | WS_VISIBLE, {20, 10, 320, 210}, top_, 1);
    ASSERT_NE(window_, nullptr);
    const SCROLLINFO across = Everything(0, 999, 250, 0), down = Everything(0, 99, 10, 0);
    SetScrollInfo(window_, SB_HORZ, &across, TRUE);
    SetScrollInfo(window_, SB_VERT, &down, TRUE);
    ASSERT_EQ(GetClientRect(window_).right, 284);
    ASSERT_EQ(GetClientRect(window_).bottom, 184);
    UpdateWindow(top_);
  }
  HWND top_ = nullptr, window_ = nullptr;
};

TEST_F(ScrollBarInputTest, ClicksOnArrowsAndTroughAskForLinesAndPages) {
  const struct {
    POINT at;
    UINT message;
    int request;
  } cases[] = {{{5, 190}, WM_HSCROLL, SB_LINEUP},   {{278, 190}, WM_HSCROLL, SB_LINEDOWN},
               {{200, 190}, WM_HSCROLL, SB_PAGEDOWN}, {{290, 5}, WM_VSCROLL, SB_LINEUP},
               {{290, 178}, WM_VSCROLL, SB_LINEDOWN}, {{290, 100}, WM_VSCROLL, SB_PAGEDOWN}};
  for (const auto& c : cases) {
    heard.clear();
    driver.ClickAt(window_, c.at);
    EXPECT_EQ(heard, (std::vector<Heard>{{c.message, c.request, 0}, {c.message, SB_ENDSCROLL, 0}}))
        << c.at.x << "," << c.at.y;
  }
  // Past the thumb the trough pages back.
  SetScrollPos(window_, SB_HORZ, 750, TRUE);
  heard.clear();
  driver.ClickAt(window_, {30, 190});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), (Heard{WM_HSCROLL, SB_PAGEUP, 750}));
  // The client area keeps its presses.
  heard.clear();
  driver.ClickAt(window_, {100, 100});
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_LBUTTONDOWN, 100, 100}}));
}

TEST_F(ScrollBarInputTest, DraggingTheThumbTracksItAndEndsAtItsPosition) {
  driver.DragFromTo(window_, {40, 190}, {140, 195});
  // Moved 100 of its 189 pixels of travel: 100 * 750 / 189, rounded.
  const std::vector<Heard> dragged{{WM_HSCROLL, SB_THUMBTRACK, 0},
                                   {WM_HSCROLL, SB_THUMBTRACK, 397},
                                   {WM_HSCROLL, SB_THUMBPOSITION, 397},
                                   {WM_HSCROLL, SB_ENDSCROLL, 0}};
  EXPECT_EQ(heard, dragged);
  // Dragged past the end it stops at the last whole page; the pointer may leave the bar.
  heard.clear();
  driver.DragFromTo(window_, {40, 190}, {380, 260});
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[2], (Heard{WM_HSCROLL, SB_THUMBPOSITION, 750}));
  // The drag is over: a press in the client area is the window's again.
  heard.clear();
  driver.ClickAt(window_, {100, 100});
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_LBUTTONDOWN, 100, 100}}));
}

}  // namespace
