// cprintpreviewstate_test.cpp - preview mode hides the frame's panes and bars but the status
// bar and brings them back; the preview context draws the printer's page scaled on screen
#include <gtest/gtest.h>

#include "display/headless.h"
#include "mfclite/cpreviewdc.h"
#include "mfclite/cprintpreviewstate.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class PreviewModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend_);
    RegisterClass({"PreviewModeTestWindow", &DefWindowProc});
    frame_ = Make(nullptr, WS_VISIBLE, {0, 0, 600, 400}, 0);
    toolBar_ = Make(frame_, WS_CHILD | WS_VISIBLE, {0, 0, 600, 30}, 0xE800);
    pane_ = Make(frame_, WS_CHILD | WS_VISIBLE, {0, 30, 600, 380}, 59648);
    hiddenBar_ = Make(frame_, WS_CHILD, {0, 30, 100, 380}, 32781);
    statusBar_ = Make(frame_, WS_CHILD | WS_VISIBLE, {0, 380, 600, 400}, 0xE801);
  }
  void TearDown() override { Shutdown(); }
  HWND Make(HWND parent, DWORD style, const RECT& box, int id) {
    return CreateWindow("PreviewModeTestWindow", "", style, box, parent, id);
  }

  display::HeadlessBackend backend_;
  HWND frame_ = nullptr;
  HWND toolBar_ = nullptr;
  HWND pane_ = nullptr;
  HWND hiddenBar_ = nullptr;
  HWND statusBar_ = nullptr;
};

TEST_F(PreviewModeTest, HidesAllButTheStatusBarAndBringsThemBack) {
  mfclite::CPrintPreviewState state;
  EXPECT_FALSE(mfclite::IsInPreviewMode(frame_));
  mfclite::EnterPreviewMode(frame_, state);
  EXPECT_TRUE(mfclite::IsInPreviewMode(frame_));
  EXPECT_FALSE(mfclite::IsInPreviewMode(pane_));
  EXPECT_FALSE(IsWindowVisible(toolBar_));
  EXPECT_FALSE(IsWindowVisible(pane_));
  EXPECT_TRUE(IsWindowVisible(statusBar_));
  mfclite::LeavePreviewMode(frame_, state);
  EXPECT_FALSE(mfclite::IsInPreviewMode(frame_));
  EXPECT_TRUE(IsWindowVisible(toolBar_));
  EXPECT_TRUE(IsWindowVisible(pane_));
  EXPECT_FALSE(IsWindowVisible(hiddenBar_));
  EXPECT_TRUE(state.hidden.empty());
}

TEST_F(PreviewModeTest, TheViewFillsTheAreaBetweenToolBarAndStatusBar) {
  mfclite::CPrintPreviewState state;
  mfclite::EnterPreviewMode(frame_, state);
  const HWND bar = Make(frame_, WS_CHILD | WS_VISIBLE, {0, 0, 10, 24}, 59394);
  const HWND view = Make(frame_, WS_CHILD | WS_VISIBLE, {}, 59648);
  mfclite::RecalcPreviewLayout(frame_, state, bar, view);
  EXPECT_EQ(GetWindowRect(bar).Width(), 600);
  const RECT box = GetWindowRect(view);
  EXPECT_EQ(box.top, 24);
  EXPECT_EQ(box.bottom, 380);
  EXPECT_EQ(box.Width(), 600);
  mfclite::LeavePreviewMode(frame_, state);
}

TEST_F(PreviewModeTest, ThePreviewContextDrawsThePrinterPageOnScreen) {
  const HDC printer = CreatePrinterDC(600, 600, -1, 4800, 6400);
  const HDC screen = CreateMetaFileDC();
  {
    mfclite::CPreviewDC preview;
    EXPECT_FALSE(preview.SetAttribDC(nullptr));
    ASSERT_TRUE(preview.SetAttribDC(printer));
    EXPECT_EQ(GetDeviceCaps(preview.m_hDC, HORZRES), 4800);
    EXPECT_EQ(preview.m_hAttribDC, printer);
    preview.SetOutputDC(screen, {8, 8, 608, 808});
    preview.SetScaleRatio(1, 8);
    preview.SetTopLeftOffset({9, 9});
    FillRect(preview.m_hDC, {800, 1600, 1600, 2400}, display::Color::Rgb(255, 0, 0));
    preview.ReleaseOutputDC();
    FillRect(preview.m_hDC, {0, 0, 10, 10}, display::Color::Rgb(255, 0, 0));
  }
  const auto& ops = *RecordedOps(screen);
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].box, (display::Rect{109, 209, 100, 100}));
  EXPECT_EQ(ops[2].kind, display::RecordedOp::Kind::Unclip);
  DeleteDC(screen);
  DeleteDC(printer);
}

}  // namespace
