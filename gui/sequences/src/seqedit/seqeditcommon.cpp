// seqeditcommon.cpp - what the sequence editor's panels share: the base menu state by the
// system state, the failure display, and the labels that hand their menus to their panel
#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/startupchoice.h"
#include "panelcore/statesources.h"
#include "sequences/seqedit/seqeditpanels.h"

unsigned long seqedit::BaseState() {
  const SystemStateDs* state = CoreSources::mSystemStateDs;
  return state == nullptr || state->GetState() == SysProg ? kShownEnabled : kShownDisabled;
}

void seqedit::ShowFailure(int result, ConditionList& conditions) {
  if (result != 0 && result != panelcore::kLockedByOtherClient && result != panelcore::kCancelledByUser)
    FrontdeskInst::ShowErrorDlg(conditions, result);
}

NDPFld TextLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void TextLabel::CppRegister() { RegisterAs("TextLabel", VyrTextLabel::Class()); }

TextLabel::TextLabel() : TextLabel(Class(), nullptr) {}

TextLabel::TextLabel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<TextLabel, VyrTextLabel>(klass, construct) {}

void TextLabel::NfyPopupMenuUpdate() {
  if (auto* holder = dynamic_cast<VyrPanel*>(GetParent())) holder->NfyPopupMenuUpdate();
  VyrTextLabel::NfyPopupMenuUpdate();
}

unsigned long TextLabel::NfyGetMenuItemState(unsigned short id) {
  auto* holder = dynamic_cast<VyrPanel*>(GetParent());
  return holder ? holder->NfyGetMenuItemState(id) : 0;
}

unsigned int TextLabel::NfyItemHit(unsigned short id) {
  auto* holder = dynamic_cast<VyrPanel*>(GetParent());
  return holder ? holder->NfyItemHit(id) : 0;
}
