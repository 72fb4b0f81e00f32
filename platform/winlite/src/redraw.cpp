// redraw.cpp - invalidating and painting a window by flags
#include "winlite/redraw.h"

#include "winlite/window.h"

namespace winlite {

bool RedrawWindow(HWND hwnd, UINT flags) {
  if (!IsWindow(hwnd)) return false;
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  return true;
}

}  // namespace winlite
