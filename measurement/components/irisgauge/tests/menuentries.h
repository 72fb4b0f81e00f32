// menuentries.h - what a popup menu holds, item by item, as a test reads it: caption ("-" for a
// separator), states and command id
#pragma once

#include <string>
#include <vector>

#include "qzPopupMenu.h"
#include "winlite/menuitem.h"

struct MenuEntry {
  std::string text;
  bool grayed;
  bool checked;
  bool isDefault;
  unsigned id;
};

inline std::vector<MenuEntry> MenuEntries(NqzTools::CqzNestablePopupMenu* menu) {
  std::vector<MenuEntry> entries;
  for (NqzTools::IqzPopupMenuItem* item : menu->Items()) {
    const winlite::MENUITEMINFO* info = item->GetItemInfo(winlite::MIIM_STATE | winlite::MIIM_TYPE | winlite::MIIM_ID);
    auto* stated = dynamic_cast<NqzTools::CqzPopupMenuItemStateImpl*>(item);
    entries.push_back({info->fType == winlite::MFT_SEPARATOR ? "-" : stated ? stated->GetText() : "?",
                       (info->fState & winlite::MFS_GRAYED) != 0, (info->fState & winlite::MFS_CHECKED) != 0,
                       (info->fState & winlite::MFS_DEFAULT) != 0, item->GetId()});
  }
  return entries;
}

inline std::vector<std::string> MenuTexts(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> texts;
  for (const MenuEntry& entry : entries) texts.push_back(entry.text);
  return texts;
}
