// cursor.h - the pointer shape over a top-level window: the arrow or the hourglass
#pragma once
#include "winlite/types.h"

namespace winlite {

constexpr int IDC_ARROW = 0;
constexpr int IDC_WAIT = 1;

// Sets the shape over the window's top-level window (a shape of display::Surface).
void SetWindowCursor(HWND hwnd, int shape);

}  // namespace winlite
