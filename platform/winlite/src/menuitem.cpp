// menuitem.cpp - items with states and sub-menus beside the plain popup menus, and tracking them
#include "winlite/menuitem.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "core.h"
#include "winlite/menu.h"
#include "winlite/messages.h"

namespace winlite {

namespace {

struct Item {
  ShownMenuItem shown;
  HMENU submenu = nullptr;
};

struct ItemMenus {
  std::mutex lock;
  std::map<HMENU, std::vector<Item>> menus;
  MenuChooser chooser;
};

ItemMenus& AllItemMenus() {
  static ItemMenus menus;
  return menus;
}

std::vector<ShownMenuItem> Shown(HMENU menu, int depth = 0) {
  std::vector<Item> items;
  {
    ItemMenus& all = AllItemMenus();
    std::lock_guard<std::mutex> hold(all.lock);
    const auto found = all.menus.find(menu);
    if (found != all.menus.end()) items = found->second;
  }
  std::vector<ShownMenuItem> shown;
  for (Item& item : items) {
    // A menu that holds itself is shown once.
    if (item.submenu && depth < 16) item.shown.submenu = Shown(item.submenu, depth + 1);
    shown.push_back(std::move(item.shown));
  }
  return shown;
}

// Whether the id is an enabled item's (not a separator's or a sub-menu's) anywhere in the tree.
bool Choosable(const std::vector<ShownMenuItem>& items, UINT id) {
  for (const ShownMenuItem& item : items) {
    if (item.HasSubmenu() ? Choosable(item.submenu, id)
                          : item.id == id && item.type != MFT_SEPARATOR && !item.Grayed())
      return true;
  }
  return false;
}

void Flatten(HMENU into, const std::vector<ShownMenuItem>& items, const std::string& indent) {
  for (const ShownMenuItem& item : items) {
    if (item.type & MFT_SEPARATOR) {
      AppendMenu(into, MF_SEPARATOR, 0, "");
    } else if (item.HasSubmenu()) {
      AppendMenu(into, MF_GRAYED, 0, indent + item.text + " >");
      Flatten(into, item.submenu, indent + "   ");
    } else {
      AppendMenu(into, (item.Grayed() ? MF_GRAYED : MF_STRING) | (item.Checked() ? MF_CHECKED : 0), int(item.id),
                 indent + item.text);
    }
  }
}

}  // namespace

namespace core {

void ForgetMenuItems(HMENU menu) {
  std::vector<Item> items;
  {
    ItemMenus& all = AllItemMenus();
    std::lock_guard<std::mutex> hold(all.lock);
    const auto found = all.menus.find(menu);
    if (found == all.menus.end()) return;
    items = std::move(found->second);
    all.menus.erase(found);
  }
  for (const Item& item : items)
    if (item.submenu && item.submenu != menu) DestroyMenu(item.submenu);
}

}  // namespace core

bool InsertMenuItem(HMENU menu, UINT position, bool byPosition, const MENUITEMINFO* info) {
  if (!info || info->cbSize != kMenuItemInfoSize || !IsMenu(menu)) return false;
  Item item;
  const UINT mask = info->fMask;
  if (mask & MIIM_TYPE) {
    item.shown.type = info->fType;
    if (!(info->fType & MFT_SEPARATOR) && info->dwTypeData) item.shown.text = info->dwTypeData;
  }
  if (mask & MIIM_STATE) item.shown.state = info->fState;
  if (mask & MIIM_ID) item.shown.id = info->wID;
  if (mask & MIIM_SUBMENU) item.submenu = info->hSubMenu;
  ItemMenus& all = AllItemMenus();
  std::lock_guard<std::mutex> hold(all.lock);
  std::vector<Item>& items = all.menus[menu];
  auto at = items.end();
  if (byPosition) {
    if (position < items.size()) at = items.begin() + position;
  } else {
    at = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.shown.id == position; });
  }
  items.insert(at, std::move(item));
  return true;
}

bool InsertMenuCommand(HMENU menu, UINT position, UINT id, const std::string& text, UINT state) {
  std::string shown = text;
  MENUITEMINFO info;
  info.fMask = MIIM_ID | MIIM_TYPE | MIIM_STATE;
  info.fType = id == 0 ? MFT_SEPARATOR : MFT_STRING;
  info.fState = id == 0 ? 0 : state;
  info.wID = id;
  info.dwTypeData = shown.data();
  return InsertMenuItem(menu, position, true, &info);
}

MenuChooser SetMenuChooser(MenuChooser chooser) {
  ItemMenus& all = AllItemMenus();
  std::lock_guard<std::mutex> hold(all.lock);
  std::swap(all.chooser, chooser);
  return chooser;
}

int TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner) {
  if (!IsMenu(menu)) return 0;
  const std::vector<ShownMenuItem> items = Shown(menu);
  MenuChooser chooser;
  {
    ItemMenus& all = AllItemMenus();
    std::lock_guard<std::mutex> hold(all.lock);
    chooser = all.chooser;
  }
  if (!chooser) {
    const HMENU flat = CreatePopupMenu();
    Flatten(flat, items, "");
    const int chosen = TrackPopupMenu(flat, flags, x, y, owner);
    DestroyMenu(flat);
    return chosen;
  }
  core::AnsweredByChooser();
  const UINT answer = chooser(items, {x, y});
  const int chosen = Choosable(items, answer) ? int(answer) : 0;
  if (chosen != 0 && !(flags & TPM_RETURNCMD)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return chosen;
}

}  // namespace winlite
