// probes.h - base widgets that answer menu-item states from a table and record the items run
#pragma once
#include <map>
#include <vector>

#include "oikit/ndresources.h"
#include "panelcore/vyrwgt.h"

template <class Base>
class MenuProbe : public Base {
public:
  unsigned long NfyGetMenuItemState(unsigned short id) override {
    const auto it = states.find(id);
    asked.push_back(id);
    return it == states.end() ? 0 : it->second;
  }
  unsigned int NfyItemHit(unsigned short id) override {
    hits.push_back(id);
    return 0;
  }
  std::map<unsigned short, unsigned long> states;
  std::vector<unsigned short> asked;
  std::vector<unsigned short> hits;
};

// A menu of three items (ids 11, 12, 13) with a separator after the first. In the open menu
// the items lie at y 1, 28 and 48, 20 pixels high.
inline void FillMenu(NDMnu& menu) {
  menu.InsertItem(0, 11, "First");
  menu.InsertItem(1, 0, "");
  menu.InsertItem(2, 12, "Second");
  menu.InsertItem(3, 13, "Third");
}

constexpr int kSecondItemY = 38;
