// connparameters.cpp - the connector and system parameter areas: the parameter command, the
// connector's own popup menu and its connection marker
#include "configviews/connparameters.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrpopup.h"

namespace {

ParameterEditorOpener sOpener = nullptr;

}  // namespace

unsigned int OpenEditor(const char* scope, const Dstring& path, int resourceType, int startPage, EditorReuse reuse) {
  ConditionList conditions;
  FWBlocker blocker(scope, conditions);
  if (blocker.Block() == 0) OpenParameterEditor(path.c_str(), resourceType, startPage, reuse);
  return 1;
}

void SetParameterEditorOpener(ParameterEditorOpener opener) { sOpener = opener; }

void OpenParameterEditor(const char* commandPath, int resourceType, int startPage, EditorReuse reuse) {
  if (sOpener == nullptr) return;
  NDMsw::SetWaitCursor(1);
  sOpener(commandPath, resourceType, startPage, reuse);
  NDMsw::SetWaitCursor(0);
}

unsigned long ParameterItemState(unsigned short item) {
  return item == kParameterItem ? vyr_item_state::kAvailable : 0;
}

// VyrConnParameters

NDPFld VyrConnParameters::OiFields[] = {{"mClockGroup", 0, nd_field::kShort, 2, 0, 0},
                                        {"mModule", 0, nd_field::kShort, 2, 0, 0},
                                        {"mConn", 0, nd_field::kShort, 2, 0, 0},
                                        {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrConnParameters::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrConnParameters, mClockGroup);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrConnParameters, mModule);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrConnParameters, mConn);
  RegisterAs("VyrConnParameters", VyrTArea::Class());
}
VyrConnParameters::VyrConnParameters() : VyrConnParameters(Class(), nullptr) {}
VyrConnParameters::VyrConnParameters(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrConnParameters, VyrTArea>(klass, c) {}
VyrConnParameters::~VyrConnParameters() { ShowConnection(0); }

unsigned long VyrConnParameters::NfyGetMenuItemState(unsigned short item) { return ParameterItemState(item); }

unsigned int VyrConnParameters::NfyItemHit(unsigned short item) {
  if (item != kParameterItem) return 0;
  Dstring path;
  path.sprintf(":%s:CGR%u:MOD%u:CONN%u", FrontdeskInst::GetAppHandle().c_str(), unsigned(mClockGroup),
               unsigned(mModule), unsigned(mConn));
  return OpenEditor("VyrConnParameters::NfyItemHit", path, 0, 0);
}

void VyrConnParameters::NfyInit() {
  VyrTArea::NfyInit();
  // A copy of the menu whose first line names this connector.
  if (GetPopupMenu() == nullptr) return;
  ClonePopupMenu();
  NDMnu* menu = GetPopupMenu();
  if (menu == nullptr) return;
  mOwnMenu = true;
  if (menu->Items().empty()) return;
  std::string label;
  NDStrR::Format(label, menu->Items()[0].label.c_str(), {GetLabel()});
  menu->Items()[0].label = label;
}

void VyrConnParameters::NfyEnd() {
  if (mOwnMenu) {
    NDMnu* menu = GetPopupMenu();
    HoldPopupMenu(nullptr);
    delete menu;
    mOwnMenu = false;
  }
  VyrTArea::NfyEnd();
}

void VyrConnParameters::ShowConnection(unsigned int show) {
  if (show != 0 && mMarker == nullptr) {
    NDRes* made = NDRes::LoadDetach("ModuleArea", "ShowConnectWgt");
    mMarker = dynamic_cast<NDWgt*>(made);
    if (mMarker == nullptr || GetParent() == nullptr) {
      NDResDelete(made);
      mMarker = nullptr;
      return;
    }
    mMarker->SetBox(&GetBox());
    // The marker lies over the label: it shows the connector's name on its highlight.
    if (auto* text = dynamic_cast<NDTArea*>(mMarker)) text->SetLabel(GetLabel());
    GetParent()->AddWgtAtIndex(mMarker, GetParent()->GetWgtCount());
    mMarker->Invalidate();
  } else if (show == 0 && mMarker != nullptr) {
    // The marker's own panel: while the picture is deleted the area has left it already.
    if (NDPanel* holder = mMarker->GetParent()) holder->RemoveWgt(mMarker);
    NDResDelete(mMarker);
    mMarker = nullptr;
    Invalidate();
  }
}

// VyrSystemParameters

NDPFld VyrSystemParameters::OiFields[] = {{"mClockGroup", 0, nd_field::kShort, 2, 0, 0},
                                          {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrSystemParameters::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrSystemParameters, mClockGroup);
  RegisterAs("VyrSystemParameters", VyrTArea::Class());
}
VyrSystemParameters::VyrSystemParameters() : VyrSystemParameters(Class(), nullptr) {}
VyrSystemParameters::VyrSystemParameters(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrSystemParameters, VyrTArea>(klass, c) {}

unsigned long VyrSystemParameters::NfyGetMenuItemState(unsigned short item) { return ParameterItemState(item); }

unsigned int VyrSystemParameters::NfyItemHit(unsigned short item) {
  if (item != kParameterItem) return 0;
  Dstring path;
  path.sprintf(":%s:CGR%u", FrontdeskInst::GetAppHandle().c_str(), unsigned(mClockGroup));
  return OpenEditor("VyrSystemParameters::NfyItemHit", path, 1, mStartPage, EditorReuse::SameType);
}
