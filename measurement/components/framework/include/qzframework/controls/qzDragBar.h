// qzDragBar.h - the bar the user drags to share a window between two panes. Not a window: while
// the left button is held, Track runs its own message loop with the mouse captured, draws the
// bar as an inverted halftone band and confines the pointer to a rectangle.
//   CqzDragBar bar;
//   bar.SetHitSlop(2);
//   RECT start{0, 300, width, 300};
//   bar.SetRect(CqzDragBar::kHorizontal, start);
//   if (bar.Track(window, click, &clip)) newTop = bar.GetRect().top;
#pragma once
#include "winlite/types.h"

class CqzDragBar {
public:
  static constexpr int kVertical = 0;    // moved left and right
  static constexpr int kHorizontal = 1;  // moved up and down

  void SetThickness(int pixels) { width_ = height_ = pixels; }
  void SetHitSlop(int pixels) { hitSlop_ = pixels; }
  // Sets the bar's thickness into rect (its bottom for a horizontal bar, else its right) and
  // places the bar there.
  void SetRect(int orientation, winlite::RECT& rect);
  winlite::RECT GetRect() const { return bar_; }
  // Whether the point lies on the bar widened by the hit slop across it.
  bool HitTest(winlite::POINT point) const;
  void MoveTo(winlite::POINT point);
  bool IsVertical() const { return orientation_ == kVertical; }
  bool IsHorizontal() const { return orientation_ == kHorizontal; }
  bool IsTracking() const { return tracking_; }

  // Inverts the frame of thickness size inside rect through the halftone pattern; with a last
  // rectangle the frame drawn there is inverted back first, so only the difference changes.
  static void DrawDragRect(winlite::HDC dc, const winlite::RECT& rect, winlite::POINT size,
                           const winlite::RECT* lastRect, winlite::POINT lastSize);

  // Drags the bar from point (client coordinates of window) until the left button goes up or the
  // window loses the capture; clip (client coordinates) confines the pointer meanwhile. False
  // when the point misses the bar or another window holds the capture. A press and release
  // without a move leaves the bar in place. WM_QUIT ends the drag and is posted again. True
  // when the bar ended at another place.
  bool Track(winlite::HWND window, winlite::POINT point, const winlite::RECT* clip = nullptr);

private:
  bool tracking_ = false;
  winlite::RECT last_{};
  winlite::RECT bar_{};
  int width_ = 4;
  int height_ = 4;
  int orientation_ = kHorizontal;
  int hitSlop_ = 0;
};
