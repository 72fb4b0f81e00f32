// subclass.h - replacing a window's procedure (subclassing) and calling a saved procedure
#pragma once
#include <cstdint>

#include "winlite/types.h"

namespace winlite {

constexpr int GWL_WNDPROC = -4;
using LONG_PTR = std::intptr_t;

// GWL_WNDPROC: installs value as the window's procedure and returns the previous one; every
// message the window gets from then on reaches the new procedure. 0 for another index or an
// invalid window (nothing changes).
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
// Calls a saved procedure for the window; 0 when proc is null.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winlite
