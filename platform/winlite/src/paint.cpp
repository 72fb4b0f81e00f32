// paint.cpp - painting a top-level window's tree on its surface
#include "core.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace core {

namespace {

void PaintTree(HWND hwnd, display::Canvas& canvas, const display::Rect& clip) {
  Window* w = Find(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return;
  const POINT origin = ClientToTopLevel(hwnd, {0, 0});
  const RECT client = GetClientRect(hwnd);
  const display::Rect mine = display::Rect{origin.x, origin.y, client.Width(), client.Height()}.Intersected(clip);
  if (mine.Empty()) return;
  canvas.SetOrigin({0, 0});
  canvas.SetClip(mine);
  DC dc(canvas, origin, GetWindowFont(hwnd));
  SetPaintContext(hwnd, &dc);
  SendMessage(hwnd, WM_ERASEBKGND, WPARAM(&dc), 0);
  SendMessage(hwnd, WM_PAINT, 0, 0);
  SetPaintContext(hwnd, nullptr);
  PaintScrollBars(hwnd, canvas, clip);
  for (HWND child : GetChildren(hwnd)) PaintTree(child, canvas, mine);
  canvas.SetOrigin({0, 0});
  canvas.ClearClip();
}

}  // namespace

bool PaintDirty() {
  bool painted = false;
  for (HWND hwnd : TopLevelWindows()) {
    Window* w = Find(hwnd);
    // A window that asks for an update while it paints (a status text sent from a WM_PAINT)
    // stays dirty and is painted again afterwards, not inside its own paint.
    if (!w || !w->dirty || w->painting || w->thread != std::this_thread::get_id() || !w->surface) continue;
    w->dirty = false;
    if (!(w->style & WS_VISIBLE)) continue;
    w->painting = true;
    display::Canvas& canvas = w->surface->BeginPaint();
    PaintTree(hwnd, canvas, {0, 0, w->box.Width(), w->box.Height()});
    w->surface->EndPaint();
    if (Window* still = Find(hwnd)) still->painting = false;
    painted = true;
  }
  return painted;
}

}  // namespace core

void UpdateWindow(HWND hwnd) {
  InvalidateRect(hwnd);
  core::PaintDirty();
}

}  // namespace winlite
