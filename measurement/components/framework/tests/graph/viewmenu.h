// viewmenu.h - a component graph's "View Settings" submenu driven by the texts of its items: the
// item found, its check and grey state, the item chosen through the graph's popup menu, and a
// table of choices each of which writes an attribute and checks its item
//   ChooseFromViewMenu(graph, "Log Scale");
//   ExpectEachViewChoiceWritesAndChecks(graph, attributes, {{"Log Scale", ReadLogScale, 1}});
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qzPopupMenu.h"
#include "winlite/menuitem.h"

// The item of the graph's "View Settings" submenu with the text, null where there is none.
template <class GraphClass>
NqzTools::CqzPopupMenuItemStateImpl* ViewMenuItem(GraphClass& graph, const char* text) {
  for (NqzTools::IqzPopupMenuItem* item : graph.GetMenus().GetViewMenu().Items()) {
    auto* state = dynamic_cast<NqzTools::CqzPopupMenuItemStateImpl*>(item);
    if (state && std::string(state->GetText()) == text) return state;
  }
  return nullptr;
}

inline bool ItemStateHas(NqzTools::CqzPopupMenuItemStateImpl* item, winlite::UINT state) {
  return item->GetItemInfo(winlite::MIIM_STATE)->fState & state;
}

// Chooses the submenu's item through the root popup menu, as a click on it does.
template <class GraphClass>
void ChooseFromViewMenu(GraphClass& graph, const char* text) {
  NqzTools::CqzNestablePopupMenu& root = graph.GetPopupMenu();
  ASSERT_NE(ViewMenuItem(graph, text), nullptr) << text;
  ASSERT_TRUE(root.OnCommand(ViewMenuItem(graph, text)->GetId())) << text;
}

// A view menu item and the attribute value choosing it writes.
template <class Attributes>
struct ViewMenuChoice {
  const char* item;
  std::int32_t (*read)(Attributes&);
  std::int32_t expected;
};

// The root menu starts with "View Settings"; each choice writes its value and, the menu built
// again, its item is checked.
template <class GraphClass, class Attributes>
void ExpectEachViewChoiceWritesAndChecks(GraphClass& graph, Attributes& attributes,
                                         const std::vector<ViewMenuChoice<Attributes>>& choices) {
  NqzTools::CqzNestablePopupMenu& root = graph.GetPopupMenu();
  ASSERT_GT(root.Items().size(), 1u);
  EXPECT_EQ(root.Items()[0], &graph.GetMenus().GetViewMenu());
  for (const ViewMenuChoice<Attributes>& c : choices) {
    ChooseFromViewMenu(graph, c.item);
    EXPECT_EQ(c.read(attributes), c.expected) << c.item;
    graph.GetPopupMenu();
    EXPECT_TRUE(ItemStateHas(ViewMenuItem(graph, c.item), winlite::MFS_CHECKED)) << c.item;
  }
}
