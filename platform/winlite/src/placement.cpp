// placement.cpp - a top-level window's placement
#include "winlite/placement.h"

#include "core.h"
#include "display/backend.h"
#include "display/services.h"

namespace winlite {

bool GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  core::Window* w = core::Find(hwnd);
  if (!w || !placement) return false;
  placement->flags = 0;
  placement->showCmd = w->minimized ? SW_SHOWMINIMIZED : w->zoomed ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  // Where the window was placed: the frame the desktop drew around its client area.
  const RECT normal = w->zoomed ? w->normalBox : w->box;
  placement->rcNormalPosition = {normal.left - w->frameOffset.x, normal.top - w->frameOffset.y,
                                 normal.right - w->frameOffset.x, normal.bottom - w->frameOffset.y};
  placement->ptMinPosition = w->minPosition;
  placement->ptMaxPosition = w->maxPosition;
  return true;
}

bool SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  core::Window* w = core::Find(hwnd);
  if (!w || !placement) return false;
  w->minPosition = placement->ptMinPosition;
  w->maxPosition = placement->ptMaxPosition;
  // Before its first showing the window is placed by its frame; once shown, by its client area.
  const RECT& normal = placement->rcNormalPosition;
  w->normalBox = {normal.left + w->frameOffset.x, normal.top + w->frameOffset.y, normal.right + w->frameOffset.x,
                  normal.bottom + w->frameOffset.y};
  switch (placement->showCmd) {
    case SW_HIDE:
      w->zoomed = false;
      MoveWindow(hwnd, w->normalBox);
      ShowWindow(hwnd, SW_HIDE);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      w->zoomed = false;
      MoveWindow(hwnd, w->normalBox);
      ShowWindow(hwnd, SW_MINIMIZE);
      break;
    case SW_SHOWMAXIMIZED: {
      ShowWindow(hwnd, SW_RESTORE);
      MoveWindow(hwnd, GetFirstScreenRect(placement->rcNormalPosition));
      w->zoomed = true;
      break;
    }
    default:
      w->zoomed = false;
      MoveWindow(hwnd, w->normalBox);
      ShowWindow(hwnd, SW_SHOWNORMAL);
      break;
  }
  return true;
}

bool IsZoomed(HWND hwnd) {
  core::Window* w = core::Find(hwnd);
  return w && w->zoomed;
}

RECT GetFirstScreenRect(const RECT& fallback) {
  const display::Screens& screens = Backend().GetScreens();
  if (screens.Count() == 0) return fallback;
  const display::Rect screen = screens.Extent(0);
  return {screen.x, screen.y, screen.x + screen.w, screen.y + screen.h};
}

}  // namespace winlite
