// procwatch_window_probe.cpp - a window program that registers and listens for requests to come forward
//
// Opens the given top-level windows (one title per argument, shown, the first one focused) on
// the recording backend, registers, listens when registered, and prints the result of Register,
// its text and "--end--". After each request it has handled it prints "raised" and the titles
// of every window raised so far, in the order of the raises. It ends normally when its
// standard input closes.
#include "procwatch/bring_to_top.h"
#include "procwatch/process_info.h"

#include "display/headless.h"
#include "winlite/foreground.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

namespace {

display::HeadlessBackend backend;

void PrintRaised() {
  std::string line = "raised";
  for (int id : backend.Raised()) {
    line += ' ';
    line += winlite::GetWindowText(reinterpret_cast<winlite::HWND>(static_cast<std::uintptr_t>(id)));
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Runs on the watcher thread: the raise and then the report queue up for the GUI thread.
void BringAndReport() {
  winlite::BringOwnWindowsToTop();
  winlite::PostToThread(winlite::GuiThread(), PrintRaised);
}

}  // namespace

int main(int argc, char** argv) {
  winlite::Startup(backend);
  winlite::RegisterClass({"ProbeWindow", winlite::DefWindowProc});
  for (int i = 1; i < argc; ++i) {
    const winlite::HWND window = winlite::CreateWindow("ProbeWindow", argv[i], winlite::WS_CAPTION | winlite::WS_VISIBLE,
                                              {10 * i, 10 * i, 200, 100}, nullptr, 0);
    if (i == 1) winlite::SetFocus(window);
  }
  const int result = ProcessInfo::Register();
  // Listening before the report, so that a start the test makes next finds the listener.
  const bool listening = result == 0 && ListenForBringWindowsToTop(BringAndReport);
  std::printf("%d\n%s\n--end--\n", result, ProcessInfo::GetErrorStr(result));
  std::fflush(stdout);
  if (listening) {
    const std::thread::id gui = winlite::GuiThread();
    std::thread input([gui] {
      while (std::getchar() != EOF) {
      }
      winlite::PostToThread(gui, [] { winlite::PostQuitMessage(0); });
    });
    winlite::MSG msg;
    while (winlite::GetMessage(msg)) winlite::DispatchMessage(msg);
    input.join();
  }
  winlite::Shutdown();
  return 0;
}
