// pumpfor.cpp - a message loop that ends after a time
#include "winlite/pumpfor.h"

#include "winlite/messages.h"

namespace winlite {

namespace {

// Far from the ids controls and dialogs use for their own timers.
constexpr std::uintptr_t kPumpTimer = 0x7A5E0001;

}  // namespace

void PumpMessagesFor(HWND window, int ms) {
  SetTimer(window, kPumpTimer, ms);
  MSG msg{};
  for (;;) {
    if (!GetMessage(msg)) {
      PostQuitMessage(int(msg.wParam));
      break;
    }
    if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == kPumpTimer) break;
    DispatchMessage(msg);
  }
  KillTimer(window, kPumpTimer);
}

}  // namespace winlite
