// cscrollview.h - a view window that scrolls a drawing larger than its client area with its
// own scroll bars
#pragma once

#include "mfclite/cwnd.h"

namespace mfclite {

using winlite::DWORD;
using winlite::HDC;

constexpr int MM_TEXT = 1;

// The drawing is total pixels large; the bars show where the client area lies in it. A bar
// is shown only where the drawing is larger than the client area (which the bars then take
// room from). Derived classes draw in
// OnDraw and may take over the scroll requests.
//   view.Create(WS_CHILD | WS_VISIBLE, box, frame, 59648);
//   view.SetScrollSizes(MM_TEXT, {800, 1200}, {400, 300}, {40, 30});
class CScrollView : public CWnd {
 public:
  CScrollView() = default;
  ~CScrollView() override;

  // The view's window; false when it cannot be made.
  bool Create(DWORD style, const RECT& box, HWND parent, int id);
  void DestroyWindow();

  // Sizes in pixels (MM_TEXT); a page or line of 0 is a tenth of the total and of the page.
  void SetScrollSizes(int mapMode, POINT total, POINT page = {}, POINT line = {});
  POINT GetTotalSize() const { return total_; }
  POINT GetPageSize() const { return page_; }
  POINT GetLineSize() const { return line_; }
  POINT GetScrollPosition() const;
  // Scrolls so that the point of the drawing is at the client area's top left, kept within
  // the drawing.
  void ScrollToPosition(POINT position);

  // Draws the view into a paint context already prepared by OnPrepareDC.
  virtual void OnDraw(HDC dc) = 0;
  virtual void OnPrepareDC(HDC) {}
  // A scroll request (winlite's SB_ codes) on a bar: by a line, a page, to the thumb, to the
  // top or the bottom. A bar that is not shown or is disabled ignores it. True when it moved.
  virtual bool OnScroll(int bar, int request, int thumb);
  // Moves the position by delta, kept within [0, limit]; repaints on a change.
  virtual bool OnScrollBy(POINT delta);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The farthest the position may go on a bar: the drawing less the client area.
  int ScrollLimit(int bar) const;
  // Shows the bars the drawing needs and sets their range, page and position.
  void UpdateBars();

 private:
  static LRESULT ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  POINT total_{};
  POINT page_{};
  POINT line_{};
};

}  // namespace mfclite
