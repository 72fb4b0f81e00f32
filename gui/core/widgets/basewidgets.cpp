// basewidgets.cpp - construction and kit registration of VyrWgt, VyrPanel and VyrTArea
#include "classmemory.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrwgt.h"

NDRClas* VyrWgt::OiClass = nullptr;
NDPFld VyrWgt::OiFields[] = {{"mPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                             {"mKeysPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                             {"mDoubleClickAction", 0, nd_field::kLong, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
NDRClas* VyrPanel::OiClass = nullptr;
NDPFld VyrPanel::OiFields[] = {{"mPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mKeysPopupMenu", 0, nd_field::kRef, 2, 0, 0},
                               {"mFocusColor", 0, nd_field::kRef, 2, 0, 0},
                               {"mDoubleClickAction", 0, nd_field::kLong, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};
NDRClas* VyrTArea::OiClass = nullptr;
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
  OiClass = NDRClas::CPlusRegister("VyrWgt", OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
}
NDRClas* VyrWgt::Class() {
  if (!OiClass) CppRegister();
  return OiClass;
}
NDRes* VyrWgt::OiNew(const NDResConstruct* c) { return new VyrWgt(Class(), c); }
void* VyrWgt::operator new(std::size_t size) { return VyrClassNew(Class(), size); }
void VyrWgt::operator delete(void* memory) { Class()->OperatorDelete(memory); }
VyrWgt::VyrWgt() : VyrWgt(Class(), nullptr) {}
VyrWgt::VyrWgt(NDRClas* klass, const NDResConstruct* c) : VyrPopupWgt<NDWgt>(klass, c) {}
VyrWgt::VyrWgt(const char* module, const char* name) : VyrPopupWgt<NDWgt>(module, name) {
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
  OiClass = NDRClas::CPlusRegister("VyrPanel", OiNew, NDResDelete, nullptr, NDPanel::Class(), OiFields);
}
NDRClas* VyrPanel::Class() {
  if (!OiClass) CppRegister();
  return OiClass;
}
NDRes* VyrPanel::OiNew(const NDResConstruct* c) { return new VyrPanel(Class(), c); }
void* VyrPanel::operator new(std::size_t size) { return VyrClassNew(Class(), size); }
void VyrPanel::operator delete(void* memory) { Class()->OperatorDelete(memory); }
VyrPanel::VyrPanel() : VyrPanel(Class(), nullptr) {}
VyrPanel::VyrPanel(NDRClas* klass, const NDResConstruct* c) : VyrPopupWgt<NDPanel>(klass, c) {}
VyrPanel::VyrPanel(const char* module, const char* name) : VyrPopupWgt<NDPanel>(module, name) {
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
  OiClass = NDRClas::CPlusRegister("VyrTArea", OiNew, NDResDelete, nullptr, NDTArea::Class(), OiFields);
}
NDRClas* VyrTArea::Class() {
  if (!OiClass) CppRegister();
  return OiClass;
}
NDRes* VyrTArea::OiNew(const NDResConstruct* c) { return new VyrTArea(Class(), c); }
void* VyrTArea::operator new(std::size_t size) { return VyrClassNew(Class(), size); }
void VyrTArea::operator delete(void* memory) { Class()->OperatorDelete(memory); }
VyrTArea::VyrTArea() : VyrTArea(Class(), nullptr) {}
VyrTArea::VyrTArea(NDRClas* klass, const NDResConstruct* c) : VyrPopupWgt<NDTArea>(klass, c) {}
VyrTArea::VyrTArea(const char* module, const char* name) : VyrPopupWgt<NDTArea>(module, name) {
  ApplyLayoutFields(Class());
}
