// printpreview_test.cpp - the print preview in a frame on the headless backend: preview mode,
// paging, one and two pages, zoom by tool bar and click, the page bar, closing and printing
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/headless.h"
#include "mfclite/cdialogbar.h"
#include "mfclite/cexception.h"
#include "mfclite/cprintpreviewstate.h"
#include "printing/qzPrintMgr.h"
#include "printing/qzPrintPreviewView.h"
#include "testprintable.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/pointer.h"
#include "winlite/printdoc.h"
#include "winlite/scrollbar.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using View = CqzPrintPreviewView;

// A window procedure has no access to the fixture, so SetUp points this at status_ and TearDown
// clears it. While it is null, messages are not recorded.
std::vector<std::string>* g_statusTexts = nullptr;

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // lParam carries a pointer to the text. It is copied into a string at once, so the record does
  // not depend on the sender's buffer.
  if (message == mfclite::WM_SETMESSAGESTRING && g_statusTexts)
    g_statusTexts->push_back(reinterpret_cast<const char*>(lParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Builds a small main window with a pane and a status bar, and a manager that opens its preview
// inside it. Tests drive the view by messages and check its layout, the pages the object was asked
// to draw and the texts sent to the frame.
class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend_);
    mfclite::AfxSetAppName("Velmora 38605 Measurements");
    g_statusTexts = &status_;
    previousBox_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return IDOK;
    });
    RegisterClass({"PrintPreviewTestFrame", &FrameProc});
    frame_ = CreateWindow("PrintPreviewTestFrame", "frame", WS_VISIBLE, {0, 0, 800, 600}, nullptr, 0);
    // The pane is what preview mode hides and closing brings back; tests read its visibility to
    // tell whether the frame is in preview mode.
    pane_ = CreateWindow("PrintPreviewTestFrame", "", WS_CHILD | WS_VISIBLE, {0, 30, 800, 580}, frame_, 0xE900);
    statusBar_ = CreateWindow("PrintPreviewTestFrame", "", WS_CHILD | WS_VISIBLE, {0, 580, 800, 600}, frame_, 0xE801);
    manager_ = std::make_unique<CqzPrintMgr>();
    manager_->SetMainWindow(frame_);
    manager_->SetPrinter(kPdfPrinter);
  }
  void TearDown() override {
    // The manager goes first, while the window system that holds its windows is still running.
    manager_.reset();
    SetMessageBoxHandler(previousBox_);
    g_statusTexts = nullptr;
    Shutdown();
  }
  View& Open(TestPrintable& object) {
    manager_->AddPrintable(&object);
    // A function that returns a reference cannot use ASSERT, which returns without a value.
    EXPECT_EQ(manager_->PrintPreview(&object), 1);
    View* view = manager_->Preview();
    EXPECT_NE(view, nullptr);
    // Paints at once, so that the layouts, the list of drawn pages and the status text are ready
    // when the test reads them.
    UpdateWindow(frame_);
    return *view;
  }
  // The command is carried out before this returns, but its repaint is not. Tests call
  // UpdateWindow before they look at drawn pages or layouts.
  void Command(View& view, int id) { SendMessage(view.m_hWnd, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  bool Enabled(View& view, int id) { return IsWindowEnabled(view.ToolBar()->GetDlgItem(id)); }
  void Click(View& view, POINT at) { SendMessage(view.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y)); }
  POINT Middle(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

  display::HeadlessBackend backend_;
  TestDriver driver_{backend_};
  std::unique_ptr<CqzPrintMgr> manager_;
  HWND frame_ = nullptr;
  HWND pane_ = nullptr;
  HWND statusBar_ = nullptr;
  std::vector<std::string> status_;
  std::vector<std::string> boxes_;
  MessageBoxHandler previousBox_;
};

TEST_F(PrintPreviewTest, OpensInPreviewModeOnPageOneWithOnePageShown) {
  TestPrintable object("Eye opening", 3);
  View& view = Open(object);
  EXPECT_FALSE(IsWindowVisible(pane_));
  EXPECT_TRUE(IsWindowVisible(statusBar_));
  EXPECT_TRUE(IsWindowVisible(view.m_hWnd));
  EXPECT_EQ(GetParent(view.m_hWnd), frame_);
  EXPECT_EQ(GetDlgCtrlID(view.m_hWnd), View::kViewId);
  const RECT box = GetWindowRect(view.m_hWnd);
  // The view takes the room between its tool bar and the status bar, whose top edge is at 580.
  EXPECT_EQ(box.top, view.ToolBar()->Height());
  EXPECT_EQ(box.bottom, 580);
  EXPECT_EQ(view.CurrentPage(), 1u);
  EXPECT_EQ(view.PagesShown(), 1u);
  EXPECT_EQ(view.Zoom(), 0);
  EXPECT_FALSE(IsScrollBarShown(view.m_hWnd, SB_HORZ));
  // At zoom 0 the whole page fits, so the vertical bar does not scroll but steps through the
  // pages.
  EXPECT_TRUE(IsScrollBarShown(view.m_hWnd, SB_VERT));
  EXPECT_EQ(object.begun, 1);
  EXPECT_EQ(object.printed, (std::vector<unsigned>{1}));
  ASSERT_FALSE(status_.empty());
  EXPECT_EQ(status_.back(), "Page 1");
  // The button names what it will do next, not the present state: "two pages" while one is shown.
  EXPECT_EQ(driver_.Text(view.ToolBar()->GetDlgItem(View::kNumPage)), View::kTwoPage);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PrintPreviewTest, PagesForwardAndBackWithinTheObjectsPages) {
  TestPrintable object("Eye opening", 3);
  View& view = Open(object);
  EXPECT_FALSE(Enabled(view, View::kPrevPage));
  EXPECT_TRUE(Enabled(view, View::kNextPage));
  Command(view, View::kNextPage);
  Command(view, View::kNextPage);
  EXPECT_EQ(view.CurrentPage(), 3u);
  EXPECT_FALSE(Enabled(view, View::kNextPage));
  EXPECT_TRUE(Enabled(view, View::kPrevPage));
  UpdateWindow(frame_);
  EXPECT_EQ(object.printed.back(), 3u);
  EXPECT_EQ(status_.back(), "Page 3");
  // The button is disabled here, but the command is sent straight to the view, which has to refuse
  // to go past page 3 by itself.
  Command(view, View::kNextPage);
  EXPECT_EQ(view.CurrentPage(), 3u);
  Command(view, View::kPrevPage);
  EXPECT_EQ(view.CurrentPage(), 2u);
}

TEST_F(PrintPreviewTest, TwoPagesSideBySideAndBackToOne) {
  TestPrintable object("Eye opening", 3);
  View& view = Open(object);
  Command(view, View::kNumPage);
  EXPECT_EQ(view.PagesShown(), 2u);
  EXPECT_EQ(driver_.Text(view.ToolBar()->GetDlgItem(View::kNumPage)), View::kOnePage);
  // Emptied before the paint, so that it holds just the pages drawn by that paint.
  object.printed.clear();
  UpdateWindow(frame_);
  EXPECT_EQ(object.printed, (std::vector<unsigned>{1, 2}));
  EXPECT_EQ(status_.back(), "Pages 1-2");
  EXPECT_GT(view.Layout(1).screen.left, view.Layout(0).screen.right);
  EXPECT_EQ(view.Layout(1).screen.top, view.Layout(0).screen.top);
  // Next moves on by one page, not by a pair: 1 and 2 become 2 and 3. With the last page in sight
  // it can go no further.
  Command(view, View::kNextPage);
  EXPECT_FALSE(Enabled(view, View::kNextPage));
  // Page 4 does not exist: the second sheet stays empty.
  object.printed.clear();
  UpdateWindow(frame_);
  EXPECT_EQ(object.printed, (std::vector<unsigned>{2, 3}));
  Command(view, View::kNumPage);
  EXPECT_EQ(view.PagesShown(), 1u);
}

TEST_F(PrintPreviewTest, AOnePageObjectCannotPageOrShowTwoPages) {
  TestPrintable object("Bit error ratio", 1);
  View& view = Open(object);
  EXPECT_FALSE(Enabled(view, View::kNextPage));
  EXPECT_FALSE(Enabled(view, View::kPrevPage));
  EXPECT_FALSE(Enabled(view, View::kNumPage));
  EXPECT_TRUE(Enabled(view, View::kZoomIn));
  EXPECT_FALSE(Enabled(view, View::kZoomOut));
  // The bar may be hidden for a single page; if it is shown, it has to stand at page 1.
  EXPECT_FALSE(IsScrollBarShown(view.m_hWnd, SB_VERT) && GetScrollPos(view.m_hWnd, SB_VERT) != 1);
}

TEST_F(PrintPreviewTest, ZoomsInThroughMiddleAndBackOut) {
  TestPrintable object("Eye opening", 2);
  View& view = Open(object);
  // A copy, because the later checks compare the zoomed layout with this fitted one.
  const View::PageLayout out = view.Layout(0);
  // A4 at 72 dpi on a 96 dpi screen: 793 x 1123 pixels, larger than the area.
  EXPECT_EQ(out.unscaled.x, 793);
  // A4 is 595 x 842 points, and 842 * 96 / 72 = 1122.7, rounded to 1123; the width gives 793.3,
  // rounded to 793.
  EXPECT_EQ(out.unscaled.y, 1123);
  // The scale is a fraction n/d; below 1 means that the sheet was shrunk to fit the view.
  EXPECT_LT(out.zoomedOut.n, out.zoomedOut.d);
  EXPECT_FALSE(Enabled(view, View::kZoomOut));
  Command(view, View::kZoomIn);
  EXPECT_EQ(view.Zoom(), 1);
  UpdateWindow(frame_);
  // The middle step lies halfway between the fitted scale and full size. Over the same
  // denominator, 500/1000 would become (500 + 1000) / 2 = 750, that is 750/1000.
  EXPECT_EQ(view.Layout(0).scale.n, (out.zoomedOut.n + out.zoomedOut.d) / 2);
  EXPECT_FALSE(Enabled(view, View::kNumPage));
  EXPECT_TRUE(Enabled(view, View::kZoomOut));
  Command(view, View::kZoomIn);
  EXPECT_EQ(view.Zoom(), 2);
  UpdateWindow(frame_);
  EXPECT_EQ(view.Layout(0).scale.n, 1);
  EXPECT_EQ(view.Layout(0).scale.d, 1);
  EXPECT_FALSE(Enabled(view, View::kZoomIn));
  // Zoomed, the bars scroll the page.
  EXPECT_TRUE(IsScrollBarShown(view.m_hWnd, SB_VERT));
  // The same request that goes to the last page at zoom 0 now moves within the page: the scroll
  // position grows and the current page stays 1.
  SendMessage(view.m_hWnd, WM_VSCROLL, ScrollRequest(SB_BOTTOM), 0);
  EXPECT_GT(view.GetScrollPosition().y, 0);
  EXPECT_EQ(view.CurrentPage(), 1u);
  Command(view, View::kZoomOut);
  Command(view, View::kZoomOut);
  EXPECT_EQ(view.Zoom(), 0);
  EXPECT_FALSE(IsScrollBarShown(view.m_hWnd, SB_HORZ));
  EXPECT_TRUE(IsScrollBarShown(view.m_hWnd, SB_VERT));
  // Back at zoom 0 the bar counts pages again, so it shows page 1 and not the old scroll offset.
  EXPECT_EQ(GetScrollPos(view.m_hWnd, SB_VERT), 1);
}

TEST_F(PrintPreviewTest, AClickOnThePageCyclesTheZoom) {
  TestPrintable object("Eye opening", 3);
  View& view = Open(object);
  Command(view, View::kNumPage);
  UpdateWindow(frame_);
  // The second page of the two, clicked: zoomed on page 2.
  Click(view, Middle(view.Layout(1).screen));
  EXPECT_EQ(view.Zoom(), 1);
  EXPECT_EQ(view.CurrentPage(), 2u);
  // Zooming always works on a single sheet, so the clicked page becomes the current one and the
  // other disappears.
  EXPECT_EQ(view.PagesShown(), 1u);
  UpdateWindow(frame_);
  const POINT scrolled = view.GetScrollPosition();
  const RECT zoomed = view.Layout(0).screen;
  // The layout is measured on the scrolled surface, a click in the window. With a middle at 500
  // and a scroll of 120, the click has to go to 380.
  Click(view, {Middle(zoomed).x - scrolled.x, Middle(zoomed).y - scrolled.y});
  EXPECT_EQ(view.Zoom(), 2);
  UpdateWindow(frame_);
  Click(view, {10 - view.GetScrollPosition().x + view.Layout(0).screen.left, 10 - view.GetScrollPosition().y + view.Layout(0).screen.top});
  EXPECT_EQ(view.Zoom(), 0);
  // The third click closes the circle and also brings back the two pages that were shown before
  // the first.
  EXPECT_EQ(view.PagesShown(), 2u);
  // Outside every page nothing changes.
  UpdateWindow(frame_);
  // This corner lies in the margin around the sheets.
  Click(view, {1, 1});
  EXPECT_EQ(view.Zoom(), 0);
}

TEST_F(PrintPreviewTest, TheMagnifierShowsOverAPageUntilFullZoom) {
  TestPrintable object("Eye opening", 1);
  View& view = Open(object);
  const auto shape = [this] { return backend_.SurfaceOf(backend_.NewestSurface())->CursorShape(); };
  const auto move = [&view](POINT at) { SendMessage(view.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y)); };
  move(Middle(view.Layout(0).screen));
  // The cross is the shape under which the magnifier shows on this backend.
  EXPECT_EQ(shape(), IDC_CROSS);
  move({1, 1});
  EXPECT_EQ(shape(), IDC_ARROW);
  Command(view, View::kZoomIn);
  Command(view, View::kZoomIn);
  UpdateWindow(frame_);
  move({20, 20});
  // At full zoom the arrow stays even over the page; one step back, at the middle zoom, the cross
  // returns.
  EXPECT_EQ(shape(), IDC_ARROW);
  Command(view, View::kZoomOut);
  UpdateWindow(frame_);
  move({20, 20});
  EXPECT_EQ(shape(), IDC_CROSS);
}

TEST_F(PrintPreviewTest, ThePageBarWalksThePages) {
  TestPrintable object("Eye opening", 25);
  View& view = Open(object);
  struct Step {
    int request;
    int thumb;
    unsigned page;
  };
  // Each step starts from the page the one before it reached: 1, 2, 5, 17, 25, 25, 22, 1, 1. A
  // page step moves by three, and both ends hold. The thumb value matters only for
  // SB_THUMBPOSITION.
  const Step steps[] = {{SB_LINEDOWN, 0, 2}, {SB_PAGEDOWN, 0, 5}, {SB_THUMBPOSITION, 17, 17}, {SB_BOTTOM, 0, 25},
                        {SB_LINEDOWN, 0, 25}, {SB_PAGEUP, 0, 22}, {SB_TOP, 0, 1}, {SB_LINEUP, 0, 1}};
  for (const Step& step : steps) {
    SendMessage(view.m_hWnd, WM_VSCROLL, ScrollRequest(step.request, step.thumb), 0);
    EXPECT_EQ(view.CurrentPage(), step.page) << "request " << step.request;
    EXPECT_EQ(GetScrollPos(view.m_hWnd, SB_VERT), static_cast<int>(step.page));
  }
  // The horizontal bar must leave the page alone, even for a request that would turn it on the
  // vertical one.
  SendMessage(view.m_hWnd, WM_HSCROLL, ScrollRequest(SB_LINEDOWN), 0);
  EXPECT_EQ(view.CurrentPage(), 1u);
}

TEST_F(PrintPreviewTest, TooManyPagesForABarHideIt) {
  // 0x8000 is 32768, one more than a signed 16-bit number can hold. The bar is given up from
  // there, but the buttons still turn pages.
  TestPrintable object("Eye opening", 0x8000);
  View& view = Open(object);
  EXPECT_FALSE(IsScrollBarShown(view.m_hWnd, SB_VERT));
  Command(view, View::kNextPage);
  EXPECT_EQ(view.CurrentPage(), 2u);
}

TEST_F(PrintPreviewTest, ClosingLeavesPreviewModeAndEndsThePreview) {
  TestPrintable object("Eye opening", 2);
  View& view = Open(object);
  // Kept apart, because the view is gone by the time the handle is tested.
  const HWND shown = view.m_hWnd;
  Command(view, View::kNextPage);
  Command(view, View::kClose);
  EXPECT_EQ(object.ended, 1);
  EXPECT_TRUE(IsWindowVisible(pane_));
  // Ending the object and showing the pane happen within the command, but the view itself is taken
  // down by a later message, so messages have to be served first.
  driver_.ServeUntil([this] { return manager_->Preview() == nullptr; });
  EXPECT_EQ(manager_->Preview(), nullptr);
  EXPECT_EQ(status_.back(), "Ready");
  EXPECT_FALSE(IsWindow(shown));
  // Closing has to leave the manager ready for another preview of the same object.
  EXPECT_EQ(manager_->PrintPreview(&object), 1);
}

TEST_F(PrintPreviewTest, PrintClosesThePreviewAndPrintsDirectly) {
  TestPrintable object("Eye opening", 2);
  View& view = Open(object);
  // With an unknown printer the job stops at its start, so the test needs no output file and can
  // recognise the job by its box.
  manager_->SetPrinter("No such printer");
  Command(view, View::kPrint);
  // The preview counts as the first beginning, the direct job as the second; both conditions
  // together show that the one gave way to the other.
  driver_.ServeUntil([this, &object] { return manager_->Preview() == nullptr && object.begun == 2; });
  EXPECT_EQ(object.ended, 2);
  // The direct job went to the held printer, which could not start: the prompt, no dialog.
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Failed to start printing."}));
}

TEST_F(PrintPreviewTest, TheManagersMessageOpensThePreviewOfTheCurrentObject) {
  TestPrintable first("Eye opening", 1), second("Jitter", 1);
  manager_->AddPrintable(&first);
  manager_->AddPrintable(&second);
  ASSERT_TRUE(manager_->SelectPrintable(&second));
  // The window is made on the first print or preview, as a hidden child of the main window.
  EXPECT_EQ(manager_->PrintPreview(nullptr), 1);
  const HWND window = manager_->Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetParent(window), frame_);
  EXPECT_EQ(GetDlgCtrlID(window), CqzPrintMgr::kWindowId);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(second.begun, 1);
  EXPECT_EQ(first.begun, 0);
  // One preview at a time.
  EXPECT_EQ(manager_->PrintPreview(&first), 0);
  // Code 53 alone takes the preview down and gives the frame back.
  PostMessage(window, CqzPrintMgr::NotifyMessage(), CqzPrintMgr::kEndPreview, 0);
  driver_.ServeUntil([this] { return manager_->Preview() == nullptr; });
  EXPECT_TRUE(IsWindowVisible(pane_));
  PostMessage(window, CqzPrintMgr::NotifyMessage(), CqzPrintMgr::kOpenPreview, 0);
  driver_.ServeUntil([this] { return manager_->Preview() != nullptr; });
  // The posted message names no object. The count of 2 shows that the second object is still the
  // current one after the refused preview of the first.
  EXPECT_EQ(second.begun, 2);
  EXPECT_FALSE(IsWindowVisible(pane_));
}

TEST_F(PrintPreviewTest, NoObjectOrNoFrameGivesTheMessage) {
  // Nothing is registered, so there is no current object to fall back on. The refusal comes before
  // the frame is changed, or at least leaves its pane visible.
  EXPECT_EQ(manager_->PrintPreview(nullptr), 0);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Unable to invoke print preview window"}));
  EXPECT_TRUE(IsWindowVisible(pane_));
  EXPECT_EQ(manager_->Preview(), nullptr);
}

}  // namespace
