// paintreentry_test.cpp - a window that asks for an update from inside its own paint is not
// painted again inside that paint, but on the next turn
#include "winfixture.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

int paints = 0;
HWND statusLine = nullptr;

// Each paint updates another window of its frame, as a print preview sets the status text.
LRESULT UpdatingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  ++paints;
  UpdateWindow(statusLine);
  return 0;
}

TEST_F(WinTest, AnUpdateAskedForDuringAPaintWaitsForTheNextTurn) {
  ASSERT_TRUE(RegisterClass({"UpdatingPaint", &UpdatingProc}));
  const HWND frame = CreateWindow("Button", "Frame", WS_CAPTION | WS_VISIBLE, {10, 10, 300, 200}, nullptr, 0);
  CreateWindow("UpdatingPaint", "", WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, frame, 1);
  statusLine = CreateWindow("Static", "Ready", WS_CHILD | WS_VISIBLE, {0, 180, 300, 20}, frame, 2);
  paints = 0;
  UpdateWindow(frame);
  EXPECT_EQ(paints, 1);
  UpdateWindow(frame);
  EXPECT_EQ(paints, 2);
  DestroyWindow(frame);
}

}  // namespace
