// scrollbar.h - a window's own scroll bars: range, page, position and whether each is shown;
// the window hears of the user's scrolling through WM_HSCROLL and WM_VSCROLL
#pragma once

#include "winlite/types.h"

namespace winlite {

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
// The request in the low word of the scroll messages' wParam; the thumb's position in the high.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

constexpr UINT SIF_RANGE = 0x1;
constexpr UINT SIF_PAGE = 0x2;
constexpr UINT SIF_POS = 0x4;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// The width of a vertical bar (and the height of a horizontal one), in pixels.
constexpr int kScrollBarWidth = 16;

// Sets the parts fMask names; the position is kept within [nMin, nMax - nPage + 1]. Returns
// the position; 0 for a window that does not exist. A bar is shown once its range is set.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
// Fills the parts fMask names; FALSE for a window that does not exist.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw);
// Returns the previous position.
int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
bool IsScrollBarShown(HWND hwnd, int bar);

// wParam of a scroll message: the request and the thumb's position.
inline WPARAM ScrollRequest(int request, int position = 0) {
  return static_cast<WPARAM>((static_cast<unsigned>(position) << 16) | (static_cast<unsigned>(request) & 0xFFFFu));
}

}  // namespace winlite
