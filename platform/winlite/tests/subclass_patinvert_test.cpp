// subclass_patinvert_test.cpp - replacing a window's procedure, the last message of a window, and
// the halftone inversion of a memory context
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/patinvert.h"
#include "winlite/subclass.h"

namespace {

using namespace winlite;

// Exercises three parts of the window layer: handing a window's messages to a substitute
// procedure, the order of the messages that end a window, and the halftone inversion of a bitmap.
// Both procedures log message numbers into file-wide vectors, so a test can tell who saw what and
// in which order. The substitute logs first and then forwards through the saved pointer, which
// must be set before another message arrives. The inversion test needs no window and reads the
// bitmap's bytes directly.
std::vector<UINT> ownMessages;
std::vector<UINT> spiedMessages;

LRESULT OwnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ownMessages.push_back(message);
  if (message == WM_USER) return 7;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

WNDPROC savedProc = nullptr;
LRESULT SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  spiedMessages.push_back(message);
  // The added 100 marks replies that came through here: for WM_USER the window's own 7 comes back
  // as 107, which proves that both procedures ran.
  return CallWindowProc(savedProc, hwnd, message, wParam, lParam) + (message == WM_USER ? 100 : 0);
}

class SubclassTest : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"SubclassWindow", OwnProc, GetSysColor(COLOR_WINDOW)});
    window_ = CreateWindow("SubclassWindow", "", WS_POPUP, {0, 0, 100, 100}, nullptr, 0);
    // The logs outlive a test, and creating the window may already have sent messages, so they are
    // emptied last.
    ownMessages.clear();
    spiedMessages.clear();
  }
  HWND window_ = nullptr;
};

TEST_F(SubclassTest, AReplacedProcedureSeesEveryMessageAndPassesItOn) {
  savedProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(window_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)));
  EXPECT_EQ(savedProc, &OwnProc);
  EXPECT_EQ(GetWindowLongPtr(window_, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&SpyProc));
  EXPECT_EQ(SendMessage(window_, WM_USER, 0, 0), 107);
  PostMessage(window_, WM_USER + 1, 0, 0);
  // A posted message only waits in the queue, so the logs would lack WM_USER + 1 without this.
  ProcessPending();
  EXPECT_EQ(spiedMessages, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  EXPECT_EQ(ownMessages, (std::vector<UINT>{WM_USER, WM_USER + 1}));

  // Given back, the window's own procedure alone answers again.
  SetWindowLongPtr(window_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc));
  EXPECT_EQ(SendMessage(window_, WM_USER, 0, 0), 7);
  EXPECT_EQ(spiedMessages.size(), 2u);

  // Other indices and dead windows change nothing.
  EXPECT_EQ(SetWindowLongPtr(window_, 0, 1), 0);
  EXPECT_EQ(CallWindowProc(nullptr, window_, WM_USER, 0, 0), 0);
  DestroyWindow(window_);
  EXPECT_EQ(SetWindowLongPtr(window_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)), 0);
}

TEST_F(SubclassTest, AWindowsLastMessageComesAfterItsChildrenAreGone) {
  HWND child = CreateWindow("SubclassWindow", "", WS_CHILD, {0, 0, 10, 10}, window_, 1);
  ownMessages.clear();
  DestroyWindow(window_);
  EXPECT_FALSE(IsWindow(child));
  // Parent and child share one procedure and so one log. A parent that finished before its child
  // was gone would give WM_DESTROY, WM_NCDESTROY, WM_DESTROY, WM_NCDESTROY instead.
  EXPECT_EQ(ownMessages, (std::vector<UINT>{WM_DESTROY, WM_DESTROY, WM_NCDESTROY, WM_NCDESTROY}));
}

TEST(PatInvert, InvertsEverySecondPixelAndTwiceRestores) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  // A positive height of 3 makes the rows bottom-up. Four pixels of 3 bytes fill 12 bytes, already
  // a multiple of 4, so a row has no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 3, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, dib);
  const int rowBytes = 12;
  // Pixel (x, y) of the bottom-up rows.
  const auto at = [&](int x, int y) { return static_cast<BYTE*>(bits)[(2 - y) * rowBytes + x * 3]; };
  ASSERT_TRUE(PatInvertHalftone(dc, {1, 0, 10, 2}));  // clipped to the bitmap
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      // Right and bottom edges are exclusive, so the clipped box covers x 1 to 3 and y 0 to 1. The
      // odd sums in it are (1,0), (3,0) and (2,1).
      const bool inverted = x >= 1 && y < 2 && (x + y) % 2 == 1;
      EXPECT_EQ(at(x, y), inverted ? 0xFF : 0x00) << x << "," << y;
    }
  PatInvertHalftone(dc, {1, 0, 10, 2});
  std::vector<BYTE> zero(size_t(rowBytes) * 3, 0);
  EXPECT_EQ(std::memcmp(bits, zero.data(), zero.size()), 0);

  EXPECT_FALSE(PatInvertHalftone(nullptr, {0, 0, 1, 1}));
  HDC empty = CreateCompatibleDC(nullptr);
  EXPECT_FALSE(PatInvertHalftone(empty, {0, 0, 1, 1}));
  DeleteDC(empty);
  // The context goes first because the bitmap is still selected into it.
  DeleteDC(dc);
  DeleteObject(dib);
}

}  // namespace
