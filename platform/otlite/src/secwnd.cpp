// secwnd.cpp - the kit's window procedure
#include "otlite/secwnd.h"

#include "winlite/messages.h"
#include "winlite/window.h"

namespace otlite {

// Finds the object attached to the handle and offers it the message, first through OnKitMessage,
// then OnWndMsg. What neither takes, or what arrives with no object attached, goes to the default
// procedure.
LRESULT SECWnd::KitProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = dynamic_cast<SECWnd*>(CWnd::FromHandlePermanent(hwnd));
  LRESULT result = 0;
  if (window && (window->OnKitMessage(message, wParam, lParam, result) || window->OnWndMsg(message, wParam, lParam, result)))
    return result;
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace otlite
