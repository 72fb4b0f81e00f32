// placement.h - a top-level window's placement: how it shows (normal, minimised, maximised) and
// its normal box, as programs keep it between runs
#pragma once

#include "winlite/types.h"

namespace winlite {

constexpr UINT SW_SHOWMINIMIZED = 2;
constexpr UINT SW_SHOWMAXIMIZED = 3;
constexpr UINT SW_SHOWMINNOACTIVE = 7;

struct WINDOWPLACEMENT {
  UINT length = 44;
  UINT flags = 0;
  UINT showCmd = SW_SHOWNORMAL;
  POINT ptMinPosition{-1, -1};
  POINT ptMaxPosition{-1, -1};
  RECT rcNormalPosition{};
};

// The show command (SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED or SW_SHOWNORMAL), the box the window has
// when shown normally and the positions last set; false for no window.
bool GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// Moves the window to the normal box and shows it as the command says; a maximised window covers
// the first screen and keeps the normal box for later. False for no window.
bool SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
// Maximised by its placement.
bool IsZoomed(HWND hwnd);
// The first screen's box, where maximised windows, centred dialogs and start-up pictures go;
// `fallback` when the display has no screen.
RECT GetFirstScreenRect(const RECT& fallback);

}  // namespace winlite
