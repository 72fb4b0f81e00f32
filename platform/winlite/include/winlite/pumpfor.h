// pumpfor.h - handling a thread's messages for a given time, as a busy operation that keeps its
// window alive does
#pragma once

#include "winlite/types.h"

namespace winlite {

// Gets and dispatches the thread's messages until ms have passed on the backend's clock (a timer
// of the window marks the end); a WM_QUIT met meanwhile is posted again.
void PumpMessagesFor(HWND window, int ms);

}  // namespace winlite
