// subclass.cpp - replacing a window's procedure and calling a saved one
#include "winlite/subclass.h"

#include "core.h"

namespace winlite {

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  core::Window* w = core::Find(hwnd);
  if (!w || index != GWL_WNDPROC) return 0;
  const auto previous = reinterpret_cast<LONG_PTR>(w->proc);
  w->proc = reinterpret_cast<WNDPROC>(value);
  return previous;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  core::Window* w = core::Find(hwnd);
  if (!w || index != GWL_WNDPROC) return 0;
  return reinterpret_cast<LONG_PTR>(w->proc);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

}  // namespace winlite
