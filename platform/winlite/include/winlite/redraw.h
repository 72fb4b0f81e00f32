// redraw.h - RedrawWindow: invalidating a window and painting it at once, by flags
#pragma once
#include "winlite/types.h"

namespace winlite {

constexpr UINT RDW_INVALIDATE = 0x1;
constexpr UINT RDW_UPDATENOW = 0x100;

// RDW_INVALIDATE marks the window for painting, RDW_UPDATENOW paints it at once; the area and
// region arguments of Windows' call are not taken (the whole window is meant). False for a
// window that does not exist.
bool RedrawWindow(HWND hwnd, UINT flags);

}  // namespace winlite
