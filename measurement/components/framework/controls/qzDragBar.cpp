// qzDragBar.cpp - the drag bar's hit test, band drawing and drag loop
#include "qzframework/controls/qzDragBar.h"

#include <algorithm>

#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/patinvert.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

namespace {

// Inverts the frame of thickness size inside rect: the whole rect when the frame fills it, else
// its four bands, each pixel once.
void InvertFrame(winlite::HDC dc, const winlite::RECT& rect, winlite::POINT size) {
  // Once twice the thickness reaches the width or height, opposite bands would meet or overlap,
  // and a pixel inverted twice comes back unchanged. A rect 4 wide with size.x 4 has 4 <= 8, so it
  // is inverted in one piece.
  if (rect.Width() <= 2 * size.x || rect.Height() <= 2 * size.y) {
    winlite::PatInvertHalftone(dc, rect);
    return;
  }
  winlite::PatInvertHalftone(dc, {rect.left, rect.top, rect.right, rect.top + size.y});
  winlite::PatInvertHalftone(dc, {rect.left, rect.bottom - size.y, rect.right, rect.bottom});
  // The side bands stop size.y short of the top and bottom so that the corners, already inverted
  // above, are not inverted back.
  winlite::PatInvertHalftone(dc, {rect.left, rect.top + size.y, rect.left + size.x, rect.bottom - size.y});
  winlite::PatInvertHalftone(dc, {rect.right - size.x, rect.top + size.y, rect.right, rect.bottom - size.y});
}

bool SameRect(const winlite::RECT& a, const winlite::RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Keeps the top left corner and the length, and writes the bar's own thickness into the caller's
// rect as well.
void CqzDragBar::SetRect(int orientation, winlite::RECT& rect) {
  if (orientation == kHorizontal)
    rect.bottom = rect.top + height_;
  else
    rect.right = rect.left + width_;
  orientation_ = orientation;
  last_ = bar_ = rect;
}

// Only the thin direction is widened: a vertical bar from x 100 to 104 with hitSlop_ 2 takes x
// from 98 to 105.
bool CqzDragBar::HitTest(winlite::POINT point) const {
  winlite::RECT hit = bar_;
  if (IsVertical()) {
    hit.left -= hitSlop_;
    hit.right += hitSlop_;
  } else {
    hit.top -= hitSlop_;
    hit.bottom += hitSlop_;
  }
  const int left = std::min(hit.left, hit.right), right = std::max(hit.left, hit.right);
  const int top = std::min(hit.top, hit.bottom), bottom = std::max(hit.top, hit.bottom);
  return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

// The left or top edge lands on the pointer itself, wherever the bar was grabbed. No limit is
// applied here; in Track the clip rect holds the cursor instead.
void CqzDragBar::MoveTo(winlite::POINT point) {
  if (IsVertical()) {
    bar_.left = point.x;
    bar_.right = point.x + width_;
  } else {
    bar_.top = point.y;
    bar_.bottom = point.y + height_;
  }
}

void CqzDragBar::DrawDragRect(winlite::HDC dc, const winlite::RECT& rect, winlite::POINT size,
                              const winlite::RECT* lastRect, winlite::POINT lastSize) {
  // Inversion undoes itself: inverting the old frame and then the new one leaves inverted
  // exactly where the two frames differ.
  if (lastRect) InvertFrame(dc, *lastRect, lastSize);
  InvertFrame(dc, rect, size);
}

bool CqzDragBar::Track(winlite::HWND window, winlite::POINT point, const winlite::RECT* clip) {
  if (winlite::GetCapture() || !HitTest(point)) return false;
  tracking_ = true;
  winlite::SetCapture(window);
  // Pending painting must be done before the first inversion: painting over an inverted band would
  // make the next inversion leave a mark instead of removing one.
  winlite::UpdateWindow(window);
  const winlite::RECT saved = bar_;
  winlite::HDC dc = winlite::GetDC(window);
  if (clip) {
    const winlite::POINT topLeft = winlite::ClientToScreen(window, {clip->left, clip->top});
    const winlite::POINT bottomRight = winlite::ClientToScreen(window, {clip->right, clip->bottom});
    const winlite::RECT screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    winlite::ClipCursor(&screen);
  }
  const winlite::POINT size{width_, height_};
  DrawDragRect(dc, bar_, size, nullptr, size);
  last_ = bar_;

  bool moved = false;
  bool quit = false;
  int quitCode = 0;
  winlite::MSG msg;
  for (;;) {
    if (!winlite::GetMessage(msg)) {
      // A program asked to end during a drag still ends: the drag stops and the request stays.
      quit = true;
      quitCode = int(msg.wParam);
      break;
    }
    if (winlite::GetCapture() != window) break;
    if (msg.message == winlite::WM_KEYDOWN) continue;  // no key cancels the drag
    if (msg.message == winlite::WM_MOUSEMOVE || msg.message == winlite::WM_LBUTTONUP) {
      const bool done = msg.message == winlite::WM_LBUTTONUP;
      // A release alone does not count as a move, though it still runs MoveTo. A vertical bar at
      // 100 clicked at 102 goes to 102 here and is put back to 100 below, so Track returns false.
      moved = moved || !done;
      MoveTo({winlite::GET_X_LPARAM(msg.lParam), winlite::GET_Y_LPARAM(msg.lParam)});
      DrawDragRect(dc, bar_, size, &last_, size);
      last_ = bar_;
      if (done) break;
      continue;
    }
    winlite::DispatchMessage(msg);
  }

  // One more inversion at the last drawn place erases the band. It must come before bar_ is put
  // back to saved, or it would invert the wrong place.
  DrawDragRect(dc, bar_, size, nullptr, size);
  winlite::ReleaseDC(window, dc);
  if (winlite::GetCapture() == window) winlite::ReleaseCapture();
  if (!moved) bar_ = saved;
  if (clip) winlite::ClipCursor(nullptr);
  tracking_ = false;
  if (quit) winlite::PostQuitMessage(quitCode);
  return !SameRect(bar_, saved);
}
