// systemmenu.cpp - a top-level window's system menu, shown by Alt+Space
#include "core.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

HMENU GetSystemMenu(HWND hwnd, bool revert) {
  core::Window* w = core::Find(GetAncestor(hwnd));
  if (!w) return nullptr;
  if (revert) {
    if (w->systemMenu) DestroyMenu(w->systemMenu);
    w->systemMenu = nullptr;
    return nullptr;
  }
  if (!w->systemMenu) {
    const HMENU menu = CreatePopupMenu();
    InsertMenuCommand(menu, kMenuEnd, UINT(SC_RESTORE), "&Restore");
    InsertMenuCommand(menu, kMenuEnd, UINT(SC_MINIMIZE), "Mi&nimize");
    InsertMenuCommand(menu, kMenuEnd, 0, "");
    InsertMenuCommand(menu, kMenuEnd, UINT(SC_CLOSE), "&Close");
    w->systemMenu = menu;
  }
  return w->systemMenu;
}

namespace core {

void ShowSystemMenu(HWND hwnd) {
  const HWND top = GetAncestor(hwnd);
  const HMENU menu = GetSystemMenu(top, false);
  if (!menu) return;
  const RECT box = GetWindowRect(top);
  const int chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD, box.left, box.top, top);
  if (chosen != 0) SendMessage(top, WM_SYSCOMMAND, WPARAM(chosen), 0);
}

}  // namespace core

}  // namespace winlite
