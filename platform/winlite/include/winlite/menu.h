// menu.h - popup menus: built in code or from a menu resource, tracked in a window of their own
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_POPUPMENU[] = "#32768";

constexpr UINT MF_STRING = 0x0;
constexpr UINT MF_GRAYED = 0x1;
constexpr UINT MF_CHECKED = 0x8;  // shown with a tick before its text
constexpr UINT MF_SEPARATOR = 0x800;
constexpr UINT TPM_LEFTALIGN = 0x0;
constexpr UINT TPM_RIGHTBUTTON = 0x2;
constexpr UINT TPM_RETURNCMD = 0x100;

HMENU CreatePopupMenu();
bool AppendMenu(HMENU menu, UINT flags, int id, const std::string& text);
bool IsMenu(HMENU menu);
// Destroys the menu and the sub-menus its items hold (menuitem.h).
bool DestroyMenu(HMENU menu);

// A menu resource: its pop-ups in order, each a title and its items; an item of id 0 is a
// separator.
struct MenuResourceItem {
  std::string text;
  int id = 0;
};
struct MenuResourcePopup {
  std::string title;
  std::vector<MenuResourceItem> items;
};
using MenuResource = std::vector<MenuResourcePopup>;
// The resource's pop-up at position as a popup menu of its own, which the caller destroys; null
// past the last pop-up.
HMENU LoadPopupMenu(const MenuResource& resource, std::size_t position);

// Shows the menu with its top-left corner at the screen point and waits until an item is
// clicked (with the left button, or the right with TPM_RIGHTBUTTON), Esc is pressed or the
// mouse is pressed outside. The chosen id is returned with TPM_RETURNCMD, else sent to owner
// as WM_COMMAND; 0 when nothing was chosen.
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);
// How the last menu this thread tracked was left: -1 by the Left key, 1 by Right, 0 otherwise
// (chosen or dismissed). A menu bar then opens the neighbouring title's menu.
int MenuLeftBy();
// Places on the screen (a menu bar's other titles) by which the next menu this thread tracks is
// left: the pointer moved onto one while the menu is open closes it, choosing nothing, and
// MenuLeftFor then gives that place's index; -1 when the menu was left otherwise.
void SetMenuExits(std::vector<RECT> exits);
int MenuLeftFor();

// The system menu of the window's top-level window: Restore, Minimize and Close at first; a
// program adds its own items with InsertMenuCommand (menuitem.h). Alt+Space shows it, and the
// item chosen comes to the window as WM_SYSCOMMAND with its id. With revert the menu goes back
// to its first items (null result).
HMENU GetSystemMenu(HWND hwnd, bool revert);

}  // namespace winlite
