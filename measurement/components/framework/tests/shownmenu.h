// shownmenu.h - tracked menus answered by a script in place of the user: every tracked menu
// picks the item with the scripted text (none: dismissed) and keeps the items it showed
//   ScriptedMenus menus;           // answers menus until it goes
//   menus.Choose("1s Errors");
//   menu.Track(window, point, true);
//   ScriptedMenus::Texts(menus.Shown())  // {"View Settings", "-", ...}
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "winlite/menuitem.h"

class ScriptedMenus {
 public:
  ScriptedMenus() {
    winlite::SetMenuChooser([this](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
      shown_ = items;
      const winlite::ShownMenuItem* item = Find(items, choice_);
      return item ? item->id : 0u;
    });
  }
  ~ScriptedMenus() { winlite::SetMenuChooser(nullptr); }
  ScriptedMenus(const ScriptedMenus&) = delete;
  ScriptedMenus& operator=(const ScriptedMenus&) = delete;

  void Choose(std::string text) { choice_ = std::move(text); }
  const std::vector<winlite::ShownMenuItem>& Shown() const { return shown_; }
  // The item with the text at any depth; null when there is none.
  const winlite::ShownMenuItem* Find(const std::string& text) const { return Find(shown_, text); }

  static const winlite::ShownMenuItem* Find(const std::vector<winlite::ShownMenuItem>& items, const std::string& text) {
    for (const winlite::ShownMenuItem& item : items) {
      if (item.text == text) return &item;
      if (const winlite::ShownMenuItem* inner = Find(item.submenu, text)) return inner;
    }
    return nullptr;
  }
  // The captions in order, "-" for a separator.
  static std::vector<std::string> Texts(const std::vector<winlite::ShownMenuItem>& items) {
    std::vector<std::string> texts;
    for (const winlite::ShownMenuItem& item : items) texts.push_back(item.type & winlite::MFT_SEPARATOR ? "-" : item.text);
    return texts;
  }

 private:
  std::vector<winlite::ShownMenuItem> shown_;
  std::string choice_;
};
