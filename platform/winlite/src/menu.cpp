// menu.cpp - popup menus and the window that tracks one
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core.h"
#include "display/font.h"
#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

constexpr int kAcceleratorGap = 24;  // between the longest label and its accelerator column

struct MenuItem {
  UINT flags;
  int id;
  std::string text;
};

struct Menus {
  std::mutex lock;
  std::map<std::uintptr_t, std::vector<MenuItem>> menus;
  std::uintptr_t next = 1;
};

Menus& AllMenus() {
  static Menus menus;
  return menus;
}

std::vector<MenuItem>* ItemsOf(HMENU menu) {
  Menus& all = AllMenus();
  std::lock_guard<std::mutex> hold(all.lock);
  const auto found = all.menus.find(reinterpret_cast<std::uintptr_t>(menu));
  return found == all.menus.end() ? nullptr : &found->second;
}

// The tracking window's state: the items, the choice, whether a button went down inside.
struct TrackState : WindowState {
  std::vector<MenuItem> items;
  bool rightButton = false;
  bool pressedInside = false;
  bool done = false;
  bool sideKeys = true;
  int chosen = 0;
  int hot = -1;
  int leftBy = 0;
  std::vector<RECT> exits;  // screen places that close the menu when the pointer moves onto one
  int leftFor = -1;
};

thread_local int lastLeftBy = 0;
thread_local std::vector<RECT> nextExits;
thread_local int lastLeftFor = -1;

constexpr int kSeparatorHeight = 8;

int ItemHeight(const MenuItem& item) { return item.flags & MF_SEPARATOR ? kSeparatorHeight : DialogFont()->Height() + 6; }

int ItemAt(const TrackState& state, POINT p) {
  int top = 3;
  for (std::size_t i = 0; i < state.items.size(); ++i) {
    const int h = ItemHeight(state.items[i]);
    if (p.y >= top && p.y < top + h) return int(i);
    top += h;
  }
  return -1;
}

void Finish(TrackState& state, int chosen) {
  state.done = true;
  state.chosen = chosen;
}

bool Choosable(const MenuItem& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED)); }

void ChooseItem(TrackState& state, std::size_t index) {
  if (Choosable(state.items[index])) Finish(state, state.items[index].id);
}

void Choose(HWND hwnd, TrackState& state, POINT p) {
  const int index = GetClientRect(hwnd).Contains(p) ? ItemAt(state, p) : -1;
  if (index < 0) return Finish(state, 0);
  ChooseItem(state, std::size_t(index));
}

// The arrow keys move the highlight to the next item that can be chosen, stopping at the ends.
void MoveHot(HWND hwnd, TrackState& state, int by) {
  const int count = int(state.items.size());
  for (int i = state.hot + by; i >= 0 && i < count; i += by) {
    if (!Choosable(state.items[std::size_t(i)])) continue;
    state.hot = i;
    InvalidateRect(hwnd);
    return;
  }
}

LRESULT TrackProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TrackState* state = StateOf<TrackState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (!GetClientRect(hwnd).Contains(at)) Finish(*state, 0);
      state->pressedInside = true;
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // The release of the button that opened the menu chooses nothing.
      if (state->pressedInside && (message == WM_LBUTTONUP || state->rightButton)) Choose(hwnd, *state, at);
      return 0;
    case WM_MOUSEMOVE:
      if (ItemAt(*state, at) != state->hot) {
        state->hot = ItemAt(*state, at);
        InvalidateRect(hwnd);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) Finish(*state, 0);
      if ((wParam == VK_LEFT || wParam == VK_RIGHT) && state->sideKeys) {
        state->leftBy = wParam == VK_LEFT ? -1 : 1;
        Finish(*state, 0);
      }
      if (wParam == VK_UP || wParam == VK_DOWN) MoveHot(hwnd, *state, wParam == VK_UP ? -1 : 1);
      if (wParam == VK_RETURN && state->hot >= 0) ChooseItem(*state, std::size_t(state->hot));
      return 0;
    case WM_PAINT: {
      HDC dc = BeginPaint(hwnd);
      const RECT box = GetClientRect(hwnd);
      DrawEdge(dc, box, EDGE_RAISED);
      int top = 3;
      for (std::size_t i = 0; i < state->items.size(); ++i) {
        const MenuItem& item = state->items[i];
        const int h = ItemHeight(item);
        if (item.flags & MF_SEPARATOR) {
          DrawEdge(dc, {4, top + 3, box.right - 4, top + 5}, 0xA);
        } else {
          const bool hot = int(i) == state->hot && !(item.flags & MF_GRAYED);
          if (hot) FillRect(dc, {3, top, box.right - 3, top + h}, GetSysColor(COLOR_HIGHLIGHT));
          dc->SetTextColor(GetSysColor(item.flags & MF_GRAYED ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
          if (item.flags & MF_CHECKED) DrawCheckMark(dc, {8, top + (h - 7) / 2}, dc->TextColor());
          const std::size_t tab = item.text.find('\t');
          DrawText(dc, item.text.substr(0, tab), {20, top, box.right - 8, top + h}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
          if (tab != std::string::npos)
            DrawText(dc, item.text.substr(tab + 1), {20, top, box.right - 16, top + h},
                     DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        top += h;
      }
      EndPaint(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterMenus() { RegisterClass({WC_POPUPMENU, TrackProc, GetSysColor(COLOR_BTNFACE)}); }

}  // namespace core

HMENU CreatePopupMenu() {
  Menus& all = AllMenus();
  std::lock_guard<std::mutex> hold(all.lock);
  const std::uintptr_t id = all.next++;
  all.menus[id];
  return reinterpret_cast<HMENU>(id);
}

bool AppendMenu(HMENU menu, UINT flags, int id, const std::string& text) {
  std::vector<MenuItem>* items = ItemsOf(menu);
  if (!items) return false;
  items->push_back({flags, id, text});
  return true;
}

HMENU LoadPopupMenu(const MenuResource& resource, std::size_t position) {
  if (position >= resource.size()) return nullptr;
  const HMENU menu = CreatePopupMenu();
  for (const MenuResourceItem& item : resource[position].items)
    AppendMenu(menu, item.id == 0 ? MF_SEPARATOR : MF_STRING, item.id, item.text);
  return menu;
}

bool IsMenu(HMENU menu) { return ItemsOf(menu) != nullptr; }

bool DestroyMenu(HMENU menu) {
  core::ForgetMenuItems(menu);
  Menus& all = AllMenus();
  std::lock_guard<std::mutex> hold(all.lock);
  return all.menus.erase(reinterpret_cast<std::uintptr_t>(menu)) != 0;
}

namespace core {

int TrackMenu(HMENU menu, UINT flags, POINT at, HWND owner, int minWidth, int hot, bool sideKeys) {
  const int x = at.x, y = at.y;
  lastLeftBy = 0;
  lastLeftFor = -1;
  std::vector<RECT> exits;
  exits.swap(nextExits);
  std::vector<MenuItem>* items = ItemsOf(menu);
  if (!items || items->empty()) return 0;
  auto* state = new TrackState;
  state->exits = std::move(exits);
  state->items = *items;
  state->hot = hot >= 0 && hot < int(items->size()) ? hot : -1;
  state->rightButton = (flags & TPM_RIGHTBUTTON) != 0;
  state->sideKeys = sideKeys;
  // Labels line up on the left, the accelerator texts after a tab on the right.
  int labels = 0;
  int accelerators = 0;
  int height = 6;
  for (const MenuItem& item : state->items) {
    const std::size_t tab = item.text.find('\t');
    labels = std::max(labels, GetTextExtent(DialogFont(), item.text.substr(0, tab)).x);
    if (tab != std::string::npos)
      accelerators = std::max(accelerators, GetTextExtent(DialogFont(), item.text.substr(tab + 1)).x + kAcceleratorGap);
    height += ItemHeight(item);
  }
  const int width = std::max(labels + accelerators + 48, minWidth);
  const HWND hwnd = CreateWindow(WC_POPUPMENU, "", WS_POPUP, {x, y, x + width, y + height}, owner, 0);
  if (!hwnd) {
    delete state;
    return 0;
  }
  SetWindowState(hwnd, state);
  SetWindowFont(hwnd, DialogFont());
  ShowWindow(hwnd, SW_SHOW);
  SetCapture(hwnd);
  const HWND focusBefore = SetFocus(hwnd);
  MSG msg;
  while (IsWindow(hwnd) && !state->done) {
    if (!GetMessage(msg)) {
      PostQuitMessage(int(msg.wParam));
      break;
    }
    // A move onto one of the menu's exits, wherever the desktop sent it, leaves the menu.
    if (msg.message == WM_MOUSEMOVE && IsWindow(msg.hwnd)) {
      const POINT screen = ClientToScreen(msg.hwnd, {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
      const auto exit = std::find_if(state->exits.begin(), state->exits.end(),
                                     [&](const RECT& place) { return place.Contains(screen); });
      if (exit != state->exits.end()) {
        state->leftFor = int(exit - state->exits.begin());
        Finish(*state, 0);
        continue;
      }
    }
    // Input of every window goes to the menu while it is open.
    if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_RBUTTONUP && msg.hwnd != hwnd) {
      const POINT screen = ClientToScreen(msg.hwnd, {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
      const RECT box = GetWindowRect(hwnd);
      msg.lParam = MAKELPARAM(screen.x - box.left, screen.y - box.top);
      msg.hwnd = hwnd;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) msg.hwnd = hwnd;
    DispatchMessage(msg);
  }
  const int chosen = IsWindow(hwnd) ? state->chosen : 0;
  lastLeftBy = IsWindow(hwnd) ? state->leftBy : 0;
  lastLeftFor = IsWindow(hwnd) ? state->leftFor : -1;
  if (GetCapture() == hwnd) ReleaseCapture();
  DestroyWindow(hwnd);
  if (IsWindow(focusBefore)) SetFocus(focusBefore);
  if (chosen != 0 && !(flags & TPM_RETURNCMD)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return chosen;
}

}  // namespace core

int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
  return core::TrackMenu(menu, flags, {x, y}, owner, 0, -1);
}

int MenuLeftBy() { return lastLeftBy; }

void SetMenuExits(std::vector<RECT> exits) { nextExits = std::move(exits); }

int MenuLeftFor() { return lastLeftFor; }

namespace core {

void AnsweredByChooser() {
  lastLeftBy = 0;
  lastLeftFor = -1;
  nextExits.clear();
}

}  // namespace core

}  // namespace winlite
