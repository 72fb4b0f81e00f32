// qzGLMarkerMenu.h - the context menu of a graph's markers: "Color...", "Hide" and "Reset", each
// calling its owner's OnColor, OnHide and OnReset
//   CqzGLMarkerMenu<CqzMarkerMouseEvent> menu_{"Markers"};
//   menu_.AddTo(this, event);
#pragma once

#include "qzPopupMenu.h"
#include "qzframework/graph/qzGLEventContext.h"

template <class Owner>
class CqzGLMarkerMenu {
 public:
  explicit CqzGLMarkerMenu(const char* title) : menu_(title) {}

  // The items bound to the owner (an owner may be copied, so they are bound each time) and the
  // refilled menu added to the event's menu.
  void AddTo(Owner* owner, NqzTools::IqzGLEventContext& event) {
    colour_.GetCall().Bind(owner, &Owner::OnColor);
    hide_.GetCall().Bind(owner, &Owner::OnHide);
    reset_.GetCall().Bind(owner, &Owner::OnReset);
    menu_.RemoveAllItems();
    for (NqzTools::IqzPopupMenuItem* item : {&colour_, &hide_, &reset_}) menu_.AddItem(item);
    event.GetPopupMenu().AddItem(&menu_);
  }
  NqzTools::CqzNestablePopupMenu& Menu() { return menu_; }

 private:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, Owner>>;

  NqzTools::CqzNestablePopupMenu menu_;
  Item colour_{"&Color..."};
  Item hide_{"&Hide"};
  Item reset_{"&Reset"};
};
