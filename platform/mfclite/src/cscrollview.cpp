// cscrollview.cpp - the scroll view's window, bars and scrolling
#include "mfclite/cscrollview.h"

#include <algorithm>

#include "winlite/gdi.h"
#include "winlite/scrollbar.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

// Runs a window that shows part of a larger drawing. ViewProc passes messages to the attached
// object, WindowProc turns scroll messages into OnScroll, and OnScroll and ScrollToPosition both
// end in OnScrollBy, which limits the move and asks for a repaint. The position is kept in the
// window's scroll bars, not in the object. Create the window before SetScrollSizes, since working
// out the bars needs its size.
constexpr char kScrollViewClass[] = "MfcLiteScrollView";

int Axis(POINT p, int bar) { return bar == winlite::SB_HORZ ? p.x : p.y; }

}  // namespace

CScrollView::~CScrollView() { DestroyWindow(); }

LRESULT CScrollView::ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // While CreateWindow runs the handle is not attached yet, so messages sent then go to the
  // default handling.
  if (CWnd* view = FromHandlePermanent(hwnd)) return view->WindowProc(message, wParam, lParam);
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

bool CScrollView::Create(DWORD style, const RECT& box, HWND parent, int id) {
  winlite::RegisterClass({kScrollViewClass, &CScrollView::ViewProc});
  const HWND hwnd = winlite::CreateWindow(kScrollViewClass, "", style, box, parent, id);
  return hwnd != nullptr && Attach(hwnd);
}

void CScrollView::DestroyWindow() {
  const HWND hwnd = m_hWnd;
  // Detached before the window is destroyed, so messages sent during destruction no longer reach
  // an object that may itself be in its destructor. The handle is saved first for the calls below.
  Detach();
  if (winlite::IsWindow(hwnd)) winlite::DestroyWindow(hwnd);
}

void CScrollView::SetScrollSizes(int, POINT total, POINT page, POINT line) {
  total_ = total;
  // A step that is not positive is derived: a total of 2000 gives a page of 200, and a line is
  // then a tenth of the page, 20. The mapping mode passed as the first argument is not used.
  page_ = {page.x > 0 ? page.x : total.x / 10, page.y > 0 ? page.y : total.y / 10};
  line_ = {line.x > 0 ? line.x : page_.x / 10, line.y > 0 ? line.y : page_.y / 10};
  UpdateBars();
}

POINT CScrollView::GetScrollPosition() const {
  return {winlite::GetScrollPos(m_hWnd, winlite::SB_HORZ), winlite::GetScrollPos(m_hWnd, winlite::SB_VERT)};
}

void CScrollView::ScrollToPosition(POINT position) {
  const POINT now = GetScrollPosition();
  // Going through the difference lets this share the limits and the repaint of OnScrollBy.
  OnScrollBy({position.x - now.x, position.y - now.y});
}

int CScrollView::ScrollLimit(int bar) const {
  const RECT client = winlite::GetClientRect(m_hWnd);
  const int shown = bar == winlite::SB_HORZ ? client.Width() : client.Height();
  // The furthest position: a drawing of 1000 in a client area of 300 can move by 700. One that
  // fits gives 0 rather than a negative limit.
  return std::max(0, Axis(total_, bar) - shown);
}

void CScrollView::UpdateBars() {
  // Which bars the drawing needs, as in a client area without bars; one bar shown takes room
  // that may make the other needed too.
  const RECT whole = winlite::GetWindowRect(m_hWnd);
  bool across = total_.x > whole.Width();
  bool down = total_.y > whole.Height();
  // If a bar were 16 wide, a drawing of 390 by 500 in a window of 400 by 300 would need the
  // vertical bar at once, and then the horizontal one too, because 390 is more than 384.
  across = across || (down && total_.x > whole.Width() - winlite::kScrollBarWidth);
  down = down || (across && total_.y > whole.Height() - winlite::kScrollBarWidth);
  // Both bars are set before the loop, because ScrollLimit measures the client area that they
  // leave.
  winlite::ShowScrollBar(m_hWnd, winlite::SB_HORZ, across);
  winlite::ShowScrollBar(m_hWnd, winlite::SB_VERT, down);
  for (int bar : {winlite::SB_HORZ, winlite::SB_VERT}) {
    const int limit = ScrollLimit(bar);
    if (!winlite::IsScrollBarShown(m_hWnd, bar)) {
      // Without a bar the user could not scroll back, so the drawing returns to its start on this
      // axis.
      winlite::SetScrollPos(m_hWnd, bar, 0, FALSE);
      continue;
    }
    // The whole drawing as the range, the client area as the page: the thumb shows how much
    // of the drawing is in view.
    winlite::SCROLLINFO info;
    info.fMask = winlite::SIF_ALL;
    // For a drawing of 1000 and a client area of 300, nMax is 999 and nPage 300. The last position
    // is then 999 - 300 + 1 = 700, the same as the limit.
    info.nMax = Axis(total_, bar) - 1;
    info.nPage = static_cast<UINT>(Axis(total_, bar) - limit);
    // A larger window lowers the limit, so a position now beyond it is pulled back.
    info.nPos = std::min(winlite::GetScrollPos(m_hWnd, bar), limit);
    winlite::SetScrollInfo(m_hWnd, bar, &info, TRUE);
  }
}

bool CScrollView::OnScroll(int bar, int request, int thumb) {
  if (!winlite::IsScrollBarShown(m_hWnd, bar) || !winlite::IsWindowEnabled(m_hWnd)) return false;
  const int now = winlite::GetScrollPos(m_hWnd, bar);
  // The target may lie outside the range, since OnScrollBy clamps it: from 690 a line of 20 asks
  // for 710 and stops at a limit of 700.
  int target = now;
  switch (request) {
    case winlite::SB_LINEUP: target = now - Axis(line_, bar); break;
    case winlite::SB_LINEDOWN: target = now + Axis(line_, bar); break;
    case winlite::SB_PAGEUP: target = now - Axis(page_, bar); break;
    case winlite::SB_PAGEDOWN: target = now + Axis(page_, bar); break;
    case winlite::SB_THUMBPOSITION:
    case winlite::SB_THUMBTRACK: target = thumb; break;
    case winlite::SB_TOP: target = 0; break;
    case winlite::SB_BOTTOM: target = ScrollLimit(bar); break;
    default: return false;
  }
  const POINT delta = bar == winlite::SB_HORZ ? POINT{target - now, 0} : POINT{0, target - now};
  return OnScrollBy(delta);
}

bool CScrollView::OnScrollBy(POINT delta) {
  const POINT now = GetScrollPosition();
  const POINT target = {std::clamp(now.x + delta.x, 0, ScrollLimit(winlite::SB_HORZ)),
                        std::clamp(now.y + delta.y, 0, ScrollLimit(winlite::SB_VERT))};
  // At the edge nothing moves, so there is no repaint and the false result tells the caller that
  // the request had no effect.
  if (target.x == now.x && target.y == now.y) return false;
  winlite::SetScrollPos(m_hWnd, winlite::SB_HORZ, target.x, FALSE);
  winlite::SetScrollPos(m_hWnd, winlite::SB_VERT, target.y, FALSE);
  Invalidate();
  return true;
}

LRESULT CScrollView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Handlers registered for the message come first; one that takes it replaces the handling below,
  // including painting and scrolling.
  if (OnWndMsg(message, wParam, lParam, result)) return result;
  switch (message) {
    case winlite::WM_PAINT:
      if (HDC dc = winlite::BeginPaint(m_hWnd)) {
        OnPrepareDC(dc);
        OnDraw(dc);
      }
      return 0;
    case winlite::WM_HSCROLL:
    case winlite::WM_VSCROLL:
      OnScroll(message == winlite::WM_HSCROLL ? winlite::SB_HORZ : winlite::SB_VERT, winlite::LOWORD(wParam),
               winlite::HIWORD(wParam));
      return 0;
    case winlite::WM_SIZE:
      // A new size changes the limits and perhaps which bars are needed. The message still goes on
      // to the default handling.
      UpdateBars();
      break;
    default:
      break;
  }
  return DefWindowProc(message, wParam, lParam);
}

}  // namespace mfclite
