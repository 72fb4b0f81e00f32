// window.cpp - creating and destroying windows, the window tree, text and geometry
#include <algorithm>

#include "core.h"
#include "display/backend.h"
#include "display/font.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/menu.h"
#include "winlite/window.h"

namespace winlite {

namespace {

core::Window* Must(HWND hwnd) { return core::Find(hwnd); }

}  // namespace

HWND CreateWindow(const std::string& className, const std::string& text, DWORD style, const RECT& box,
                  HWND parent, int id, LPARAM createParam) {
  core::Registry& reg = core::Reg();
  auto window = std::make_unique<core::Window>();
  {
    std::lock_guard<std::mutex> hold(reg.lock);
    const auto cls = reg.classes.find(className);
    if (cls == reg.classes.end()) return nullptr;
    window->proc = cls->second.proc;
    window->background = cls->second.background;
    window->handle = reinterpret_cast<HWND>(reg.nextHandle++);
  }
  if ((style & WS_CHILD) && !core::Find(parent)) return nullptr;
  window->className = className;
  window->text = text;
  window->style = style;
  window->id = id;
  window->box = box;
  window->parent = parent;
  window->thread = std::this_thread::get_id();
  const HWND hwnd = window->handle;
  if (!(style & WS_CHILD)) {
    display::SurfaceSpec spec;
    spec.id = int(reinterpret_cast<std::uintptr_t>(hwnd));
    spec.box = box.Box();
    spec.title = text;
    spec.role = core::RoleOf(className, style, parent);
    // A dialog keeps its template's layout: even as a program's main window it has no border to
    // size it by.
    spec.sizable = className != WC_DIALOG;
    if (core::Window* owner = core::Find(GetAncestor(parent))) spec.owner = owner->surface.get();
    window->surface = Backend().CreateSurface(spec);
    window->dirty = true;
  }
  {
    std::lock_guard<std::mutex> hold(reg.lock);
    reg.windows[reinterpret_cast<std::uintptr_t>(hwnd)] = std::move(window);
  }
  if (core::Window* p = core::Find(parent); p && (style & WS_CHILD)) p->children.push_back(hwnd);
  if (SendMessage(hwnd, WM_CREATE, 0, createParam) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

bool DestroyWindow(HWND hwnd) {
  core::Window* w = Must(hwnd);
  if (!w) return false;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : std::vector<HWND>(w->children)) DestroyWindow(child);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  if (core::Window* p = core::Find(w->parent)) std::erase(p->children, hwnd);
  core::ThreadQueue& queue = core::OwnQueue();
  std::erase_if(queue.timers, [hwnd](const core::Timer& t) { return t.hwnd == hwnd; });
  core::Registry& reg = core::Reg();
  std::unique_ptr<core::Window> gone;
  {
    std::lock_guard<std::mutex> hold(reg.lock);
    if (reg.focus == hwnd) reg.focus = nullptr;
    if (reg.capture == hwnd) reg.capture = nullptr;
    const auto found = reg.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    gone = std::move(found->second);
    reg.windows.erase(found);
  }
  if (gone->systemMenu) DestroyMenu(gone->systemMenu);
  // Top-level windows owned by it go with it.
  for (HWND other : TopLevelWindows())
    if (GetParent(other) == hwnd) DestroyWindow(other);
  return true;
}

bool IsWindow(HWND hwnd) { return core::Find(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->parent : nullptr;
}

HWND GetAncestor(HWND hwnd) {
  core::Window* w = Must(hwnd);
  while (w && (w->style & WS_CHILD)) w = core::Find(w->parent);
  return w ? w->handle : nullptr;
}

std::vector<HWND> GetChildren(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->children : std::vector<HWND>{};
}

void BringWindowToTop(HWND hwnd) {
  core::Window* w = Must(hwnd);
  core::Window* p = w && (w->style & WS_CHILD) ? core::Find(w->parent) : nullptr;
  if (!p) return;
  // Later children lie above earlier ones.
  std::erase(p->children, hwnd);
  p->children.push_back(hwnd);
  InvalidateRect(hwnd);
}

void SendWindowToBottom(HWND hwnd) {
  core::Window* w = Must(hwnd);
  core::Window* p = w && (w->style & WS_CHILD) ? core::Find(w->parent) : nullptr;
  if (!p) return;
  std::erase(p->children, hwnd);
  p->children.insert(p->children.begin(), hwnd);
  InvalidateRect(w->parent);
}

HWND GetDlgItem(HWND parent, int id) {
  for (HWND child : GetChildren(parent))
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->id : 0;
}

std::string GetClassName(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->className : std::string();
}

DWORD GetStyle(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->style : 0;
}

void SetStyle(HWND hwnd, DWORD style) {
  if (core::Window* w = Must(hwnd)) {
    w->style = style;
    InvalidateRect(hwnd);
  }
}

std::vector<HWND> TopLevelWindows() {
  core::Registry& reg = core::Reg();
  std::lock_guard<std::mutex> hold(reg.lock);
  std::vector<HWND> out;
  for (const auto& [handle, w] : reg.windows)
    if (!(w->style & WS_CHILD)) out.push_back(w->handle);
  return out;
}

HWND FindWindow(const std::string& title) {
  for (HWND hwnd : TopLevelWindows())
    if (GetWindowText(hwnd) == title) return hwnd;
  return nullptr;
}

void SetWindowText(HWND hwnd, const std::string& text) {
  core::Window* w = Must(hwnd);
  if (!w || w->text == text) return;
  w->text = text;
  if (w->surface) w->surface->SetTitle(text);
  SendMessage(hwnd, WM_SETTEXT, 0, 0);
  InvalidateRect(hwnd);
}

std::string GetWindowText(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->text : std::string();
}

bool SetDlgItemText(HWND dialog, int id, const std::string& text) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SetWindowText(item, text);
  return true;
}

std::string GetDlgItemText(HWND dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

RECT GetWindowRect(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->box : RECT{};
}

RECT GetClientRect(HWND hwnd) {
  const RECT box = GetWindowRect(hwnd);
  const POINT bars = core::ScrollBarSpace(hwnd);
  return {0, 0, std::max(0, box.Width() - bars.x), std::max(0, box.Height() - bars.y)};
}

void MoveWindow(HWND hwnd, const RECT& box) {
  core::Window* w = Must(hwnd);
  if (!w) return;
  w->box = box;
  if (w->surface) w->surface->SetGeometry(box.Box());
  SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(box.Width(), box.Height()));
  InvalidateRect(hwnd);
}

namespace core {

void Configured(HWND top, const RECT& box) {
  Window* w = Find(top);
  if (!w || (w->style & WS_CHILD)) return;
  const bool resized = w->box.Width() != box.Width() || w->box.Height() != box.Height();
  if (w->framePlacing) {
    w->framePlacing = false;
    w->frameOffset = {box.left - w->box.left, box.top - w->box.top};
  }
  w->box = box;
  if (!resized) return;
  SendMessage(top, WM_SIZE, 0, MAKELPARAM(box.Width(), box.Height()));
  InvalidateRect(top);
}

}  // namespace core

POINT ClientToTopLevel(HWND hwnd, POINT p) {
  for (core::Window* w = Must(hwnd); w && (w->style & WS_CHILD); w = core::Find(w->parent)) {
    p.x += w->box.left;
    p.y += w->box.top;
  }
  return p;
}

POINT ClientToScreen(HWND hwnd, POINT p) {
  p = ClientToTopLevel(hwnd, p);
  const RECT top = GetWindowRect(GetAncestor(hwnd));
  return {p.x + top.left, p.y + top.top};
}

bool ShowWindow(HWND hwnd, int command) {
  core::Window* w = Must(hwnd);
  if (!w) return false;
  const bool was = (w->style & WS_VISIBLE) != 0;
  if (command == SW_HIDE)
    w->style &= ~WS_VISIBLE;
  else
    w->style |= WS_VISIBLE;
  if (command == SW_MINIMIZE || command == SW_RESTORE || command == SW_SHOWNORMAL) {
    w->minimized = command == SW_MINIMIZE;
    if (w->surface) w->surface->SetMinimized(w->minimized);
  }
  if (w->surface && command != SW_HIDE && !w->shownOnce) w->shownOnce = w->framePlacing = true;
  if (w->surface) w->surface->SetVisible(command != SW_HIDE);
  if (was != (command != SW_HIDE)) SendMessage(hwnd, WM_SHOWWINDOW, command != SW_HIDE, 0);
  InvalidateRect(hwnd);
  return was;
}

bool IsWindowVisible(HWND hwnd) {
  for (core::Window* w = Must(hwnd); w; w = (w->style & WS_CHILD) ? core::Find(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  return Must(hwnd) != nullptr;
}

bool IsIconic(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w && w->minimized;
}

void EnableWindow(HWND hwnd, bool enable) {
  core::Window* w = Must(hwnd);
  if (!w || enable == !(w->style & WS_DISABLED)) return;
  w->style = enable ? w->style & ~WS_DISABLED : w->style | WS_DISABLED;
  SendMessage(hwnd, WM_ENABLE, enable, 0);
  InvalidateRect(hwnd);
}

bool IsWindowEnabled(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w && !(w->style & WS_DISABLED);
}

HWND SetFocus(HWND hwnd) {
  core::Registry& reg = core::Reg();
  const HWND previous = reg.focus;
  if (previous == hwnd || (hwnd && !IsWindow(hwnd))) return previous;
  reg.focus = hwnd;
  if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, WPARAM(hwnd), 0);
  if (hwnd) SendMessage(hwnd, WM_SETFOCUS, WPARAM(previous), 0);
  return previous;
}

HWND GetFocus() { return core::Reg().focus; }

HWND GetActiveWindow() {
  const HWND focus = GetFocus();
  return focus ? GetAncestor(focus) : nullptr;
}

void SetCapture(HWND hwnd) { core::Reg().capture = hwnd; }
void ReleaseCapture() { core::Reg().capture = nullptr; }
HWND GetCapture() { return core::Reg().capture; }

void SetWindowFont(HWND hwnd, const display::Font* font) {
  if (core::Window* w = Must(hwnd)) w->font = font;
}

const display::Font* GetWindowFont(HWND hwnd) {
  for (core::Window* w = Must(hwnd); w; w = core::Find(w->parent))
    if (w->font) return w->font;
  return nullptr;
}

int core::LineHeight(HWND hwnd) {
  const display::Font* font = GetWindowFont(hwnd);
  return font ? font->Height() : 13;
}

void SetWindowData(HWND hwnd, void* data) {
  if (core::Window* w = Must(hwnd)) w->data = data;
}

void* GetWindowData(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->data : nullptr;
}

void SetWindowState(HWND hwnd, WindowState* state) {
  if (core::Window* w = Must(hwnd)) w->state.reset(state);
}

WindowState* GetWindowState(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->state.get() : nullptr;
}

void InvalidateRect(HWND hwnd) {
  if (core::Window* top = Must(GetAncestor(hwnd))) top->dirty = true;
}

display::Surface* GetSurface(HWND hwnd) {
  core::Window* w = Must(hwnd);
  return w ? w->surface.get() : nullptr;
}

void MessageBeep() { Backend().Beep(); }

}  // namespace winlite
