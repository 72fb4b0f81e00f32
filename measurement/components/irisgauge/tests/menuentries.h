// menuentries.h - what a popup menu holds, item by item, as a test reads it: caption ("-" for a
// separator), states and command id; the menu of a terminal that takes no part
#pragma once

#include <gtest/gtest.h>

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

// The popup menu of the terminal once it takes no part in the calculation: its title and the texts
// of its entries as given.
template <class Terminal>
NqzTools::CqzNestablePopupMenu* ExpectTheMenuOfAnIdleTerminal(Terminal& terminal, const char* title,
                                                              const std::vector<std::string>& texts) {
  terminal.SetInvolved(false);
  NqzTools::CqzNestablePopupMenu* menu = terminal.PopupMenu();
  EXPECT_STREQ(menu->GetText(), title);
  EXPECT_EQ(MenuTexts(MenuEntries(menu)), texts);
  return menu;
}
