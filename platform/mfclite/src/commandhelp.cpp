// commandhelp.cpp - the help request passed from the focus window up to its frame
#include "mfclite/commandhelp.h"

#include "winlite/messages.h"
#include "winlite/window.h"

namespace mfclite {

bool SendCommandHelp(winlite::HWND from, winlite::HWND top) {
  for (winlite::HWND window = from; window; window = window == top ? nullptr : winlite::GetParent(window))
    if (winlite::SendMessage(window, WM_COMMANDHELP, 0, 0) != 0) return true;
  return false;
}

}  // namespace mfclite
