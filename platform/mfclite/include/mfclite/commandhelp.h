// commandhelp.h - the framework's help request for the window that has the focus (F1)
#pragma once

#include "winlite/types.h"

namespace mfclite {

// Asks a window for its help; lParam carries a help context when the sender has one (0: the
// window's own). A window that opened its help answers nonzero.
constexpr winlite::UINT WM_COMMANDHELP = 0x0365;

// Sends WM_COMMANDHELP to the window, then to each of its parents up to and including top, until
// one answers it; false when none did (the caller then opens its default help).
//   if (!mfclite::SendCommandHelp(GetFocus(), frame)) OpenDefaultHelp();
bool SendCommandHelp(winlite::HWND from, winlite::HWND top);

}  // namespace mfclite
