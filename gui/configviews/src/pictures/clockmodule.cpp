// clockmodule.cpp - the clock module picture: its buttons open the clock group's system settings
#include "configviews/clockmodule.h"

#include "configviews/connparameters.h"
#include "configviews/focusroute.h"

void VyrClockModule::NfyInit() {
  VyrModule::NfyInit();
  if (auto* title = dynamic_cast<VyrTArea*>(GetNamedWgt("VyrModuleTitleTemplate"))) title->SetFocusColor(nullptr);
  for (int i = 0; i < 4; ++i) {
    mButtons[i] = dynamic_cast<VyrSystemParameters*>(GetNamedWgt(kButtons[i]));
    if (mButtons[i] == nullptr) continue;
    mButtons[i]->SetClockGroup(mClockGroup);
    mButtons[i]->SetStartPage(i);
  }
}

unsigned long VyrClockModule::NfyGetMenuItemState(unsigned short item) {
  VyrSystemParameters* button = FocusedAmong(this, mButtons);
  return button != nullptr ? button->NfyGetMenuItemState(item) : 0;
}

unsigned int VyrClockModule::NfyItemHit(unsigned short item) {
  VyrSystemParameters* button = FocusedAmong(this, mButtons);
  return button != nullptr ? button->NfyItemHit(item) : 0;
}
