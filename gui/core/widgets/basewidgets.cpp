// basewidgets.cpp - construction and kit registration of VyrWgt, VyrPanel and VyrTArea
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrwgt.h"

NDPFld VyrWgt::OiFields[] = {{"mPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                             {"mKeysPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                             {"mDoubleClickAction", 0, nd_field::kLong, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
NDPFld VyrPanel::OiFields[] = {{"mPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mKeysPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mFocusColor", 0, nd_field::kRef, 2, 0, 0},
                               {"mDoubleClickAction", 0, nd_field::kLong, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
NDPFld VyrTArea::OiFields[] = {{"mPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mKeysPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mFocusColor", 0, nd_field::kRef, 2, 0, 0},
                               {"mDoubleClickAction", 0, nd_field::kLong, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

// VyrWgt

void VyrWgt::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrWgt, mPopupMenu);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrWgt, mKeysPopupMenu);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrWgt, mDoubleClickAction);
  RegisterAs("VyrWgt", NDWgt::Class());
}
VyrWgt::VyrWgt() : VyrWgt(Class(), nullptr) {}
VyrWgt::VyrWgt(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrWgt, VyrPopupWgt<NDWgt>>(klass, c) {}
VyrWgt::VyrWgt(const char* module, const char* name) : VyrKitClass<VyrWgt, VyrPopupWgt<NDWgt>>(module, name) {
  ApplyLayoutFields(Class());
}

void VyrWgt::SetPopupMenu(NDMnu* menu) {
  delete GetPopupMenu();
  HoldPopupMenu(menu);
}

// VyrPanel

void VyrPanel::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrPanel, mPopupMenu);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrPanel, mKeysPopupMenu);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrPanel, mFocusColor);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrPanel, mDoubleClickAction);
  RegisterAs("VyrPanel", NDPanel::Class());
}
VyrPanel::VyrPanel() : VyrPanel(Class(), nullptr) {}
VyrPanel::VyrPanel(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrPanel, VyrPopupWgt<NDPanel>>(klass, c) {}
VyrPanel::VyrPanel(const char* module, const char* name) : VyrKitClass<VyrPanel, VyrPopupWgt<NDPanel>>(module, name) {
  ApplyLayoutFields(Class());
}

NDWgt* VyrPanel::GetCompoWgtOnLoc(NDPoint16* loc, unsigned int deep) {
  if (!loc) return nullptr;
  for (int i = GetWgtCount() - 1; i >= 0; --i) {
    NDWgt* wgt = GetWgt(i);
    if (!wgt->GetBox().Contains(*loc)) continue;
    auto* panel = dynamic_cast<VyrPanel*>(wgt);
    if (!deep || !panel) return wgt;
    NDPoint16 inner{std::int16_t(loc->x - wgt->GetBox().ori.x), std::int16_t(loc->y - wgt->GetBox().ori.y)};
    NDWgt* found = panel->GetCompoWgtOnLoc(&inner, deep);
    return found ? found : wgt;
  }
  return nullptr;
}

// VyrTArea

void VyrTArea::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrTArea, mPopupMenu);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrTArea, mKeysPopupMenu);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrTArea, mFocusColor);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrTArea, mDoubleClickAction);
  RegisterAs("VyrTArea", NDTArea::Class());
}
VyrTArea::VyrTArea() : VyrTArea(Class(), nullptr) {}
VyrTArea::VyrTArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrTArea, VyrPopupWgt<NDTArea>>(klass, c) {}
VyrTArea::VyrTArea(const char* module, const char* name) : VyrKitClass<VyrTArea, VyrPopupWgt<NDTArea>>(module, name) {
  ApplyLayoutFields(Class());
}
