// scrollbar.cpp - the scroll bars' state, kept with the window
#include "winlite/scrollbar.h"

#include <algorithm>

#include "core.h"

namespace winlite {

namespace {

core::ScrollBar* BarOf(HWND hwnd, int bar) {
  core::Window* w = core::Find(hwnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return &w->bars[bar];
}

// The last position that still shows a whole page.
void KeepPosition(core::ScrollBar& bar) {
  const int pageSpan = bar.page > 0 ? static_cast<int>(bar.page) - 1 : 0;
  const int last = std::max(bar.minimum, bar.maximum - pageSpan);
  bar.position = std::clamp(bar.position, bar.minimum, last);
}

void Repaint(HWND hwnd, BOOL redraw) {
  if (redraw) InvalidateRect(hwnd);
}

}  // namespace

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
