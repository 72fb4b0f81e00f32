// visiblestyle.h - whether a bar is switched on, whatever its frame shows
#pragma once

#include "winlite/window.h"

namespace otlite {

// The window's own WS_VISIBLE: a bar of a frame not yet shown still counts as shown.
inline bool HasVisibleStyle(winlite::HWND hwnd) { return (winlite::GetStyle(hwnd) & winlite::WS_VISIBLE) != 0; }

}  // namespace otlite
