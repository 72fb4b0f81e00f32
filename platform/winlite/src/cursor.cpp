// cursor.cpp - the pointer shape of a window's surface
#include "winlite/cursor.h"

#include "display/backend.h"
#include "winlite/window.h"

namespace winlite {

void SetWindowCursor(HWND hwnd, int shape) {
  if (display::Surface* surface = GetSurface(GetAncestor(hwnd))) surface->SetCursorShape(shape);
}

}  // namespace winlite
