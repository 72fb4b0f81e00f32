// scrollbar.cpp - the scroll bars' state, kept with the window
#include "winlite/scrollbar.h"

#include <algorithm>

#include "core.h"
#include "display/canvas.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

core::ScrollBar* BarOf(HWND hwnd, int bar) {
  core::Window* w = core::Find(hwnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return &w->bars[bar];
}

// The last position that still shows a whole page: the end of the thumb's travel.
int LastPosition(const core::ScrollBar& bar) {
  const int pageSpan = bar.page > 0 ? static_cast<int>(bar.page) - 1 : 0;
  return std::max(bar.minimum, bar.maximum - pageSpan);
}

void KeepPosition(core::ScrollBar& bar) { bar.position = std::clamp(bar.position, bar.minimum, LastPosition(bar)); }

void Repaint(HWND hwnd, BOOL redraw) {
  if (redraw) InvalidateRect(hwnd);
}

// The thumb's place along a track of the length: its start and its length.
std::pair<int, int> Thumb(const core::ScrollBar& bar, int track) {
  const int span = bar.maximum - bar.minimum + 1;
  const int page = bar.page > 0 ? static_cast<int>(bar.page) : 1;
  const int length = std::clamp(track * page / std::max(span, 1), std::min(8, track), track);
  const int steps = std::max(1, span - page);
  return {(track - length) * (bar.position - bar.minimum) / steps, length};
}

// One bar in its box: the trough, the two arrow squares and the thumb.
void PaintBar(display::Canvas& canvas, const core::ScrollBar& bar, const display::Rect& box, bool vertical) {
  canvas.SetFill({display::Fill::Kind::Solid, GetSysColor(COLOR_SCROLLBAR)});
  canvas.FillRect(box);
  const int square = vertical ? box.w : box.h;
  const int track = std::max(0, (vertical ? box.h : box.w) - 2 * square);
  const auto [start, length] = Thumb(bar, track);
  const display::Rect parts[] = {
      {box.x, box.y, square, square},
      vertical ? display::Rect{box.x, box.y + box.h - square, square, square}
               : display::Rect{box.x + box.w - square, box.y, square, square},
      vertical ? display::Rect{box.x, box.y + square + start, square, length}
               : display::Rect{box.x + square + start, box.y, length, square}};
  canvas.SetPen({display::PenKind::Solid, 1, GetSysColor(COLOR_BTNSHADOW)});
  for (const display::Rect& part : parts) {
    canvas.SetFill({display::Fill::Kind::Solid, GetSysColor(COLOR_BTNFACE)});
    canvas.FillRect(part);
    canvas.FrameRect(part);
  }
}

// Where along a bar of the length, from its start, the pointer is: the request it makes.
int RequestAt(const core::ScrollBar& bar, int along, int length, int square) {
  if (along < square) return SB_LINEUP;
  if (along >= length - square) return SB_LINEDOWN;
  const auto [start, thumb] = Thumb(bar, std::max(0, length - 2 * square));
  const int inTrack = along - square;
  if (inTrack < start) return SB_PAGEUP;
  if (inTrack >= start + thumb) return SB_PAGEDOWN;
  return SB_THUMBTRACK;
}

// The position the dragged thumb's start at inTrack stands for.
int DraggedPosition(const core::ScrollBar& bar, int inTrack, int track) {
  const auto [start, thumb] = Thumb(bar, track);
  const int travel = track - thumb, steps = LastPosition(bar) - bar.minimum;
  if (travel <= 0 || steps <= 0) return bar.minimum;
  const int moved = std::clamp(inTrack - bar.grab, 0, travel);
  return bar.minimum + (moved * steps + travel / 2) / travel;
}

}  // namespace

namespace core {

bool ScrollBarInput(HWND hwnd, UINT message, POINT p, MSG& msg) {
  Window* w = Find(hwnd);
  if (!w) return false;
  const RECT client = GetClientRect(hwnd);
  for (int which : {SB_HORZ, SB_VERT}) {
    ScrollBar& bar = w->bars[which];
    const bool vertical = which == SB_VERT;
    const UINT scroll = vertical ? WM_VSCROLL : WM_HSCROLL;
    const int length = vertical ? client.bottom : client.right, square = kScrollBarWidth;
    const int along = vertical ? p.y : p.x;
    const int track = std::max(0, length - 2 * square);
    if (bar.dragging) {
      if (message == WM_MOUSEMOVE) {
        msg = {hwnd, scroll, ScrollRequest(SB_THUMBTRACK, DraggedPosition(bar, along - square, track)), 0};
        return true;
      }
      if (message != WM_LBUTTONUP) return false;
      bar.dragging = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      msg = {hwnd, scroll, ScrollRequest(SB_THUMBPOSITION, DraggedPosition(bar, along - square, track)), 0};
      PostMessage(hwnd, scroll, ScrollRequest(SB_ENDSCROLL), 0);
      return true;
    }
    const bool onBar = bar.shown && (vertical ? p.x >= client.right && p.y < client.bottom
                                              : p.y >= client.bottom && p.x < client.right);
    if (!onBar) continue;
    if (message == WM_LBUTTONUP) {
      msg = {hwnd, scroll, ScrollRequest(SB_ENDSCROLL), 0};
      return true;
    }
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int request = RequestAt(bar, along, length, square);
    if (request == SB_THUMBTRACK) {
      // The thumb follows the pointer from where it was taken until the button is let go.
      bar.dragging = true;
      bar.grab = along - square - Thumb(bar, track).first;
      SetCapture(hwnd);
    }
    msg = {hwnd, scroll, ScrollRequest(request, bar.position), 0};
    return true;
  }
  return false;
}

POINT ScrollBarSpace(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (!w) return {};
  return {w->bars[SB_VERT].shown ? kScrollBarWidth : 0, w->bars[SB_HORZ].shown ? kScrollBarWidth : 0};
}

void PaintScrollBars(HWND hwnd, display::Canvas& canvas, const display::Rect& clip) {
  const Window* w = Find(hwnd);
  if (!w || (!w->bars[SB_VERT].shown && !w->bars[SB_HORZ].shown)) return;
  const POINT origin = ClientToTopLevel(hwnd, {0, 0});
  const RECT client = GetClientRect(hwnd);
  canvas.SetOrigin({0, 0});
  canvas.SetClip(display::Rect{origin.x, origin.y, w->box.Width(), w->box.Height()}.Intersected(clip));
  if (w->bars[SB_VERT].shown)
    PaintBar(canvas, w->bars[SB_VERT], {origin.x + client.right, origin.y, kScrollBarWidth, client.bottom}, true);
  if (w->bars[SB_HORZ].shown)
    PaintBar(canvas, w->bars[SB_HORZ], {origin.x, origin.y + client.bottom, client.right, kScrollBarWidth}, false);
  canvas.ClearClip();
}

}  // namespace core

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  core::ScrollBar* state = BarOf(hwnd, bar);
  if (!state || !info) return 0;
  if (info->fMask & SIF_RANGE) {
    state->minimum = info->nMin;
    state->maximum = std::max(info->nMin, info->nMax);
    state->shown = true;
  }
  if (info->fMask & SIF_PAGE) state->page = info->nPage;
  if (info->fMask & SIF_POS) state->position = info->nPos;
  KeepPosition(*state);
  Repaint(hwnd, redraw);
  return state->position;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  const core::ScrollBar* state = BarOf(hwnd, bar);
  if (!state || !info) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = state->minimum;
    info->nMax = state->maximum;
  }
  if (info->fMask & SIF_PAGE) info->nPage = state->page;
  if (info->fMask & SIF_POS) info->nPos = info->nTrackPos = state->position;
  return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minimum;
  info.nMax = maximum;
  return BarOf(hwnd, bar) ? (SetScrollInfo(hwnd, bar, &info, redraw), TRUE) : FALSE;
}

int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
  const int previous = GetScrollPos(hwnd, bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  const core::ScrollBar* state = BarOf(hwnd, bar);
  return state ? state->position : 0;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  core::ScrollBar* state = BarOf(hwnd, bar);
  if (!state) return FALSE;
  state->shown = show != FALSE;
  InvalidateRect(hwnd);
  return TRUE;
}

bool IsScrollBarShown(HWND hwnd, int bar) {
  const core::ScrollBar* state = BarOf(hwnd, bar);
  return state && state->shown;
}

}  // namespace winlite
