// foreground.h - bringing a program's own top-level windows to the front of the desktop
#pragma once

#include "winlite/types.h"

namespace winlite {

// Puts the top-level window of hwnd above the other windows of the desktop and gives it the
// input; false when hwnd is not a window.
bool SetForegroundWindow(HWND hwnd);

// From any thread, without waiting: the GUI thread, when it next looks at its messages,
// restores and raises every visible top-level window of the program, oldest first, and makes
// the one that holds the keyboard focus (else the newest) the foreground window last. Does
// nothing while the window layer is not started.
void BringOwnWindowsToTop();

}  // namespace winlite
