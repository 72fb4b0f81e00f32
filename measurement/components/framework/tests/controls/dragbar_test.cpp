// dragbar_test.cpp - the drag bar: hit test, band drawing and erasing, and drags of scripted
// mouse messages (no move, moves, keys, lost capture, the pointer clip, a quit request)
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qzframework/controls/qzDragBar.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "../winlitefixture.h"

namespace NqzTools::wintest {
namespace {

using winlite::MAKELPARAM;
using winlite::POINT;
using winlite::RECT;

// Scripts drags for the drag bar and checks its hit test and band drawing. Track reads the message
// queue itself, so a fixture test posts its messages first and then calls Track, which works
// through them until a release, a lost capture or a quit request ends the drag. A second window,
// reached by two private messages, looks at or changes the pointer state in mid-drag and leaves
// what it saw in clipSeen and clipInForce. The plain tests need no window: they call the bar's
// geometry and drawing directly.
constexpr winlite::UINT kProbeClip = winlite::WM_USER + 2;
constexpr winlite::UINT kProbeTakeCapture = winlite::WM_USER + 3;

// Written by ProbeProc, which has no access to the fixture. SetUp clears only the flag, so
// clipInForce means something only once clipSeen is true.
bool clipSeen = false;
RECT clipInForce{};

// A second window: tells whether the pointer is clipped, or takes the capture.
winlite::LRESULT ProbeProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  // Track dispatches this message, so the clip is read while the drag still holds it; after Track
  // returns there is none to read.
  if (message == kProbeClip) clipSeen = winlite::GetClipCursor(&clipInForce);
  if (message == kProbeTakeCapture) winlite::SetCapture(hwnd);
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

class DragBarTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    winlite::RegisterClass({"DragBarProbe", ProbeProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    probe_ = winlite::CreateWindow("DragBarProbe", "", winlite::WS_POPUP, {0, 0, 10, 10}, nullptr, 0);
    RECT start{0, 300, 400, 0};
    // SetRect fills in the far edge: with the default thickness of 4 the bar spans y 300 up to,
    // but not including, 304.
    bar_.SetRect(CqzDragBar::kHorizontal, start);
    clipSeen = false;
  }
  void TearDown() override {
    // Capture and clip outlast a test body, and two tests end with the probe holding the capture,
    // so both are given up before the base class tears down.
    winlite::ReleaseCapture();
    winlite::ClipCursor(nullptr);
    WindowTest::TearDown();
  }
  // Posted, not sent: the message must wait in the queue until Track fetches it. Coordinates are
  // in window_'s client area.
  void Mouse(winlite::UINT message, int x, int y) { winlite::PostMessage(window_, message, 0, MAKELPARAM(x, y)); }
  winlite::HWND probe_ = nullptr;
  CqzDragBar bar_;
};

TEST(DragBar, HitTestWidensTheBarAcrossItByTheSlop) {
  CqzDragBar bar;
  // A slop of 1 widens the bar only across its length: y 100 to 103 becomes 99 to 104, while x 50
  // and x -1 still miss because the ends are not widened.
  bar.SetHitSlop(1);
  RECT horizontal{0, 100, 50, 0};
  bar.SetRect(CqzDragBar::kHorizontal, horizontal);
  EXPECT_EQ(horizontal.bottom, 104);
  EXPECT_TRUE(bar.IsHorizontal());
  const struct {
    int x, y;
    bool hit;
  } rows[] = {{10, 98, false}, {10, 99, true}, {10, 104, true}, {10, 105, false}, {50, 101, false}, {-1, 101, false}};
  for (const auto& r : rows) EXPECT_EQ(bar.HitTest({r.x, r.y}), r.hit) << r.x << "," << r.y;

  bar.SetThickness(6);
  RECT vertical{20, 0, 0, 80};
  bar.SetRect(CqzDragBar::kVertical, vertical);
  EXPECT_EQ(vertical.right, 26);
  EXPECT_TRUE(bar.IsVertical());
  EXPECT_TRUE(bar.HitTest({19, 40}));
  EXPECT_TRUE(bar.HitTest({26, 40}));
  EXPECT_FALSE(bar.HitTest({27, 40}));
  // A vertical bar takes only the x of the point: left becomes 50, right 56 with the thickness of
  // 6, and the y of 7 is dropped.
  bar.MoveTo({50, 7});
  EXPECT_EQ(bar.GetRect().left, 50);
  EXPECT_EQ(bar.GetRect().right, 56);
  EXPECT_EQ(bar.GetRect().top, 0);
}

TEST(DragBar, TheBandInvertsOnlyWhereOldAndNewDifferAndErasesCleanly) {
  winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  winlite::BITMAPINFO info{};
  // A positive height makes the bitmap bottom-up, so the pixel helper flips y. A row is 20 * 3 =
  // 60 bytes, already a multiple of 4 and so unpadded: (0, 5) is at byte (19 - 5) * 60 = 840.
  info.bmiHeader = {sizeof(winlite::BITMAPINFOHEADER), 20, 20, 1, 24, winlite::BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  winlite::HBITMAP dib = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  winlite::SelectObject(dc, dib);
  const std::size_t bytes = 20 * 20 * 3;
  std::vector<unsigned char> blank(bytes, 0);
  const auto pixel = [&](int x, int y) { return static_cast<unsigned char*>(bits)[(19 - y) * 60 + x * 3]; };

  // Edges 4 thick fill a band 4 high completely, so here the frame is a solid bar.
  const POINT size{4, 4};
  const RECT first{0, 5, 20, 9}, second{0, 7, 20, 11};
  CqzDragBar::DrawDragRect(dc, first, size, nullptr, size);
  EXPECT_EQ(pixel(0, 5), 0xFF);  // odd x + y: inverted
  EXPECT_EQ(pixel(1, 5), 0x00);  // even: the pattern leaves it
  EXPECT_EQ(pixel(0, 9), 0x00);  // below the band
  // The old band covers rows 5 to 8 and the new one rows 7 to 10. Rows 5 and 6 are inverted back,
  // 9 and 10 are inverted, and the shared 7 and 8 are not touched.
  CqzDragBar::DrawDragRect(dc, second, size, &first, size);
  EXPECT_EQ(pixel(0, 5), 0x00);  // only under the old band
  EXPECT_EQ(pixel(0, 7), 0xFF);  // under both: still inverted once
  EXPECT_EQ(pixel(0, 9), 0xFF);  // only under the new band
  // Inverting the same pixels twice restores them, so drawing the band again with no old rectangle
  // erases it.
  CqzDragBar::DrawDragRect(dc, second, size, nullptr, size);
  EXPECT_EQ(std::memcmp(bits, blank.data(), bytes), 0);

  // A frame thinner than its rectangle inverts its edges only, each pixel once.
  const RECT box{2, 2, 18, 18};
  CqzDragBar::DrawDragRect(dc, box, {2, 2}, nullptr, {2, 2});
  EXPECT_EQ(pixel(3, 2), 0xFF);
  EXPECT_EQ(pixel(2, 3), 0xFF);
  // x + y is 19, odd, so the pattern would invert this pixel if the inside were filled; a pixel
  // with an even sum would prove nothing.
  EXPECT_EQ(pixel(9, 10), 0x00);  // inside the frame
  CqzDragBar::DrawDragRect(dc, box, {2, 2}, nullptr, {2, 2});
  EXPECT_EQ(std::memcmp(bits, blank.data(), bytes), 0);
  // The context goes first, because a bitmap still selected into one cannot be deleted.
  winlite::DeleteDC(dc);
  winlite::DeleteObject(dib);
}

TEST_F(DragBarTest, APressAndReleaseWithoutAMoveLeavesTheBar) {
  // The release is 38 below the press, yet with no move before it its position is not used.
  Mouse(winlite::WM_LBUTTONUP, 10, 340);
  EXPECT_FALSE(bar_.Track(window_, {10, 302}));
  EXPECT_EQ(bar_.GetRect().top, 300);
  EXPECT_EQ(winlite::GetCapture(), nullptr);
  EXPECT_FALSE(bar_.IsTracking());
}

TEST_F(DragBarTest, MovesSetTheBarKeysDoNothingAndOtherMessagesAreDispatched) {
  Mouse(winlite::WM_MOUSEMOVE, 10, 250);
  winlite::PostMessage(window_, winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);
  winlite::PostMessage(window_, winlite::WM_USER + 9, 0, 0);
  winlite::PostMessage(probe_, kProbeClip, 0, 0);
  Mouse(winlite::WM_MOUSEMOVE, 10, -5);  // signed coordinates
  // After a move the release position does count: the bar ends at 200, not at the last move's -5.
  // The top takes the pointer's y itself, so the grab 1 below the top does not give 199.
  Mouse(winlite::WM_LBUTTONUP, 10, 200);
  const RECT clip{0, 50, 400, 350};
  EXPECT_TRUE(bar_.Track(window_, {10, 301}, &clip));
  EXPECT_EQ(bar_.GetRect().top, 200);
  EXPECT_EQ(bar_.GetRect().bottom, 204);

  std::vector<winlite::UINT> reached;
  for (const winlite::MSG& m : OwnMessages()) reached.push_back(m.message);
  EXPECT_EQ(reached, (std::vector<winlite::UINT>{winlite::WM_USER + 9}));  // not the key, not the mouse
  ASSERT_TRUE(clipSeen);
  // Track is given the clip in client coordinates, but the pointer clip is in screen coordinates,
  // hence the conversion before comparing.
  const POINT topLeft = winlite::ClientToScreen(window_, {0, 50});
  EXPECT_EQ(clipInForce.left, topLeft.x);
  EXPECT_EQ(clipInForce.top, topLeft.y);
  EXPECT_EQ(clipInForce.bottom - clipInForce.top, 300);
  RECT after{};
  EXPECT_FALSE(winlite::GetClipCursor(&after));
  EXPECT_EQ(winlite::GetCapture(), nullptr);
}

TEST_F(DragBarTest, LosingTheCaptureEndsTheDragWhereTheBarWas) {
  Mouse(winlite::WM_MOUSEMOVE, 10, 150);
  winlite::PostMessage(probe_, kProbeTakeCapture, 0, 0);
  Mouse(winlite::WM_MOUSEMOVE, 10, 20);  // after the capture left: not followed
  // True although the drag was cut short, since the bar had already moved to 150.
  EXPECT_TRUE(bar_.Track(window_, {10, 300}));
  EXPECT_EQ(bar_.GetRect().top, 150);
  EXPECT_EQ(winlite::GetCapture(), probe_);  // not released from its new owner
}

TEST_F(DragBarTest, AQuitRequestEndsTheDragAndStaysForTheProgram) {
  Mouse(winlite::WM_MOUSEMOVE, 10, 260);
  winlite::PostQuitMessage(3);
  EXPECT_TRUE(bar_.Track(window_, {10, 300}));
  EXPECT_EQ(bar_.GetRect().top, 260);
  winlite::MSG msg;
  // GetMessage returns false only for a quit message, so the request and its exit code 3 are still
  // there for the program's own loop.
  EXPECT_FALSE(winlite::GetMessage(msg));
  EXPECT_EQ(msg.message, winlite::WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DragBarTest, NoDragOffTheBarOrWhileAnotherWindowHoldsTheCapture) {
  EXPECT_FALSE(bar_.Track(window_, {10, 310}));
  winlite::SetCapture(probe_);
  // The point is on the bar this time, so the held capture alone causes the refusal. No message is
  // queued: Track must return without waiting for one.
  EXPECT_FALSE(bar_.Track(window_, {10, 301}));
  EXPECT_EQ(winlite::GetCapture(), probe_);
  EXPECT_EQ(bar_.GetRect().top, 300);
}

}  // namespace
}  // namespace NqzTools::wintest
