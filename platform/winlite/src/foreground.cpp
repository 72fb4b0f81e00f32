// foreground.cpp - raising top-level windows through their surfaces
#include "winlite/foreground.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "display/backend.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

void RaiseVisibleTopLevelWindows() {
  std::vector<HWND> windows = TopLevelWindows();
  std::erase_if(windows, [](HWND hwnd) { return !IsWindowVisible(hwnd); });
  // The window the user worked in last ends on top.
  const HWND active = GetActiveWindow();
  const auto found = std::find(windows.begin(), windows.end(), active);
  // Moves just the active window to the end and keeps the order of the rest: A, B, C with A active
  // becomes B, C, A.
  if (found != windows.end()) std::rotate(found, found + 1, windows.end());
  for (HWND hwnd : windows) {
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
  }
}

}  // namespace

bool SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return false;
  // A child window raises the surface of its top-level ancestor. Without a surface nothing is
  // raised, yet the result is still true.
  if (display::Surface* surface = GetSurface(GetAncestor(hwnd))) surface->Raise();
  return true;
}

void BringOwnWindowsToTop() {
  const std::thread::id gui = GuiThread();
  // A default id names no thread, so there is nowhere to post the work.
  if (gui == std::thread::id()) return;
  PostToThread(gui, RaiseVisibleTopLevelWindows);
}

}  // namespace winlite
