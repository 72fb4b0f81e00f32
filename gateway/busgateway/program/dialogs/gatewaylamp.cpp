// gatewaylamp.cpp - the indicator lamp control
#include "busgateway/gatewaylamp.h"

#include "display/geometry.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace gateway {

namespace {

struct LampState : winlite::WindowState {
  bool on = false;
};

display::Color LampColor(winlite::HWND hwnd, bool on) {
  const bool error = (winlite::GetStyle(hwnd) & kLampError) != 0;
  if (!on) return display::Color::Rgb(96, 96, 96);
  return error ? display::Color::Rgb(220, 32, 32) : display::Color::Rgb(32, 200, 32);
}

winlite::LRESULT LampProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (message == winlite::WM_CREATE) {
    winlite::SetWindowState(hwnd, new LampState);
    return 0;
  }
  LampState* state = winlite::StateOf<LampState>(hwnd);
  if (state == nullptr) return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case kLampSet:
      state->on = wParam != 0;
      winlite::InvalidateRect(hwnd);
      return 0;
    case kLampGet:
      return state->on ? 1 : 0;
    case winlite::WM_PAINT: {
      winlite::HDC dc = winlite::BeginPaint(hwnd);
      const winlite::RECT box = winlite::GetClientRect(hwnd);
      winlite::FillRect(dc, box, winlite::GetSysColor(winlite::COLOR_BTNFACE));
      const winlite::RECT lamp{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
      winlite::FillRect(dc, lamp, LampColor(hwnd, state->on));
      winlite::DrawEdge(dc, lamp, winlite::EDGE_SUNKEN);
      winlite::EndPaint(hwnd);
      return 0;
    }
    default:
      return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterGatewayLamp() {
  winlite::RegisterClass({kLampClass, LampProc, winlite::GetSysColor(winlite::COLOR_BTNFACE)});
}

}  // namespace gateway
