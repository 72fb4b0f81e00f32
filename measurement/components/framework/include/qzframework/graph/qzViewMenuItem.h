// qzViewMenuItem.h - the items of a graph's "View Settings" menu: radio items for the choices
// of one setting, plain check items for switches
#pragma once

#include "qzPopupMenu.h"
#include "winlite/menuitem.h"

// An item drawn with a bullet when checked, one of a group of exclusive choices.
//   CqzRadioMenuItem<Menus> jitter{"Jitter"};
//   jitter.GetCall().Bind(this, &Menus::OnJitter);
template <class T>
class CqzRadioMenuItem : public NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, T>> {
 public:
  explicit CqzRadioMenuItem(const char* text) : NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, T>>(text) {
    this->info_.fType |= winlite::MFT_RADIOCHECK;
  }
};
