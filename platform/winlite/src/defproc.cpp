// defproc.cpp - what a window does with a message its procedure leaves alone
#include "core.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      if (core::Window* w = core::Find(hwnd)) FillRect(reinterpret_cast<HDC>(wParam), GetClientRect(hwnd), w->background);
      return 1;
    case WM_SYSCOMMAND:
      if (wParam == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      if (wParam == SC_MINIMIZE) ShowWindow(hwnd, SW_MINIMIZE);
      if (wParam == SC_RESTORE) ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCHAR:
      if (wParam == ' ') core::ShowSystemMenu(hwnd);
      return 0;
    case WM_RBUTTONUP: {
      // A right click asks the window clicked for its context menu, at the point on the screen.
      const POINT at = ClientToScreen(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(at.x, at.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      // A child that shows no menu of its own passes the request up to its parent.
      if ((GetStyle(hwnd) & WS_CHILD) && GetParent(hwnd)) return SendMessage(GetParent(hwnd), WM_CONTEXTMENU, wParam, lParam);
      return 0;
    case WM_SETICON:
      return core::SetWindowIcon(hwnd, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
      return core::WindowIcon(hwnd, wParam);
    case WM_SETFONT:
      SetWindowFont(hwnd, reinterpret_cast<const display::Font*>(wParam));
      return 0;
    case core::WM_NCHITTEST:
    case WM_QUERYENDSESSION:
      return 1;
    default:
      return 0;
  }
}

}  // namespace winlite
