// menuitem.h - menu items described by a MENUITEMINFO record (state, sub-menu, item data),
// tracked with TrackPopupMenuEx, and the chooser that answers a tracked menu in tests
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "winlite/types.h"

namespace winlite {

constexpr UINT MIIM_STATE = 0x1;
constexpr UINT MIIM_ID = 0x2;
constexpr UINT MIIM_SUBMENU = 0x4;
constexpr UINT MIIM_CHECKMARKS = 0x8;
constexpr UINT MIIM_TYPE = 0x10;
constexpr UINT MIIM_DATA = 0x20;
constexpr UINT MFT_STRING = 0x0;
constexpr UINT MFT_SEPARATOR = 0x800;
constexpr UINT MFT_RADIOCHECK = 0x200;
constexpr UINT MFS_GRAYED = 0x3;
constexpr UINT MFS_CHECKED = 0x8;
constexpr UINT MFS_DEFAULT = 0x1000;
// The record's size field in the form without the item bitmap, as 32-bit Windows code fills it.
constexpr UINT kMenuItemInfoSize = 44;

struct MENUITEMINFO {
  UINT cbSize = kMenuItemInfoSize;
  UINT fMask = 0;
  UINT fType = MFT_STRING;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;
  void* hbmpChecked = nullptr;
  void* hbmpUnchecked = nullptr;
  std::uintptr_t dwItemData = 0;
  char* dwTypeData = nullptr;
  UINT cch = 0;
};

// A menu position past the last item: an item inserted there is appended.
constexpr UINT kMenuEnd = 0xFFFF;

// Inserts an item before the item with the id (byPosition false) or at the position (true);
// appended when there is no such item. Only the fields the mask names are taken. False for an
// unknown menu or a record whose size is not 44. A sub-menu belongs to its menu from then on:
// destroying the menu destroys it.
bool InsertMenuItem(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO* info);
// Inserts at the position a command item with its text and state, or a separator for id 0, as
// InsertMenuItem does.
bool InsertMenuCommand(HMENU menu, UINT position, UINT id, const std::string& text, UINT state = 0);

// An item as a tracked menu shows it.
struct ShownMenuItem {
  std::string text;
  UINT id = 0;
  UINT type = MFT_STRING;
  UINT state = 0;
  std::vector<ShownMenuItem> submenu;
  bool HasSubmenu() const { return !submenu.empty(); }
  bool Grayed() const { return (state & MFS_GRAYED) != 0; }
  bool Checked() const { return (state & MFS_CHECKED) != 0; }
  bool Default() const { return (state & MFS_DEFAULT) != 0; }
};

// Shows the menu at the screen point and returns the chosen id with TPM_RETURNCMD (else posts
// it to the owner as WM_COMMAND); 0 when nothing was chosen. Without a chooser the menu is shown
// in a window, its sub-menus' items listed under their grey titles. The extra parameters of
// Windows' call (an area to avoid) are not taken.
int TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner);

// Answers tracked menus instead of the user: gets the items shown and the screen point, and
// returns the id chosen (0: dismissed). An id that is not an enabled item's chooses nothing.
using MenuChooser = std::function<UINT(const std::vector<ShownMenuItem>& items, POINT at)>;
// Installs the chooser for every thread; returns the one it replaces (empty: menus are shown).
MenuChooser SetMenuChooser(MenuChooser chooser);

}  // namespace winlite
