// cscrollview_test.cpp - the scroll view shows bars only where its drawing is larger than its
// client area, scrolls by line, page, thumb, top and bottom, and keeps within the drawing
#include <gtest/gtest.h>

#include "display/headless.h"
#include "mfclite/cscrollview.h"
#include "winlite/gdi.h"
#include "winlite/scrollbar.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class CountingView : public mfclite::CScrollView {
 public:
  void OnDraw(HDC) override { ++draws; }
  int draws = 0;
};

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend_);
    RegisterClass({"ScrollViewTestFrame", &DefWindowProc});
    frame_ = CreateWindow("ScrollViewTestFrame", "frame", WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
    ASSERT_TRUE(view_.Create(WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, frame_, 59648));
    view_.SetScrollSizes(mfclite::MM_TEXT, {1000, 80}, {200, 100}, {20, 10});
  }
  void TearDown() override {
    view_.DestroyWindow();
    Shutdown();
  }
  void Scroll(UINT message, int request, int thumb = 0) {
    SendMessage(view_.m_hWnd, message, ScrollRequest(request, thumb), 0);
  }

  display::HeadlessBackend backend_;
  HWND frame_ = nullptr;
  CountingView view_;
};

TEST_F(ScrollViewTest, OnlyTheLargerDirectionHasABar) {
  EXPECT_TRUE(IsScrollBarShown(view_.m_hWnd, SB_HORZ));
  EXPECT_FALSE(IsScrollBarShown(view_.m_hWnd, SB_VERT));
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(view_.m_hWnd, SB_HORZ, &info));
  EXPECT_EQ(info.nMax, 999);
  EXPECT_EQ(info.nPage, 200u);
  // The horizontal bar takes room from the client area.
  EXPECT_EQ(view_.GetClientRect().Height(), 100 - kScrollBarWidth);
}

TEST_F(ScrollViewTest, OneBarCanMakeTheOtherNeeded) {
  view_.SetScrollSizes(mfclite::MM_TEXT, {1000, 90});
  EXPECT_TRUE(IsScrollBarShown(view_.m_hWnd, SB_HORZ));
  EXPECT_TRUE(IsScrollBarShown(view_.m_hWnd, SB_VERT));
  EXPECT_EQ(view_.GetClientRect().Width(), 200 - kScrollBarWidth);
  view_.SetScrollSizes(mfclite::MM_TEXT, {150, 90});
  EXPECT_FALSE(IsScrollBarShown(view_.m_hWnd, SB_HORZ));
  EXPECT_FALSE(IsScrollBarShown(view_.m_hWnd, SB_VERT));
  EXPECT_EQ(view_.GetClientRect().Width(), 200);
}

TEST_F(ScrollViewTest, RequestsMoveWithinTheDrawing) {
  struct Step {
    int request;
    int thumb;
    int expected;
  };
  const Step steps[] = {{SB_LINEDOWN, 0, 20},  {SB_PAGEDOWN, 0, 220}, {SB_LINEUP, 0, 200},
                        {SB_THUMBTRACK, 555, 555}, {SB_BOTTOM, 0, 800}, {SB_PAGEDOWN, 0, 800},
                        {SB_TOP, 0, 0},        {SB_LINEUP, 0, 0}};
  for (const Step& step : steps) {
    Scroll(WM_HSCROLL, step.request, step.thumb);
    EXPECT_EQ(view_.GetScrollPosition().x, step.expected) << "request " << step.request;
  }
}

TEST_F(ScrollViewTest, AMissingOrDisabledBarIgnoresRequests) {
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(view_.GetScrollPosition().y, 0);
  EnableWindow(view_.m_hWnd, false);
  Scroll(WM_HSCROLL, SB_LINEDOWN);
  EXPECT_EQ(view_.GetScrollPosition().x, 0);
}

TEST_F(ScrollViewTest, PaintsThroughOnDraw) {
  UpdateWindow(frame_);
  EXPECT_EQ(view_.draws, 1);
  view_.ScrollToPosition({5000, 50});
  EXPECT_EQ(view_.GetScrollPosition().x, 800);
  EXPECT_EQ(view_.GetScrollPosition().y, 0);
}

}  // namespace
