// secwnd.h - the kit's own windows: one window procedure that hands their messages to the object
#pragma once

#include "mfclite/cwnd.h"

namespace otlite {

using winlite::DWORD;
using winlite::HWND;
using winlite::LPARAM;
using winlite::LRESULT;
using winlite::POINT;
using winlite::RECT;
using winlite::UINT;
using winlite::WPARAM;

// A window class of the kit registers KitProc; the window's messages go to OnKitMessage, then
// to the object's map, then to the default processing.
class SECWnd : public mfclite::CWnd {
 protected:
  static LRESULT KitProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // True when the message was handled, its result in result.
  virtual bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

}  // namespace otlite
