// frontendconnector.cpp - the connector icon: kind and connectable state choose the icon,
// optical connectors are yellow, a click gives the connector's parameter area the focus, opens
// the species dialog or drags the connector into the scheme
#include "configviews/frontendconnector.h"

#include "basetypes/conditionlist.h"
#include "configviews/connectordrag.h"
#include "configviews/connparameters.h"
#include "configviews/modulearearesources.h"
#include "configviews/programmingstate.h"
#include "configviews/speciesedit.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/fwblocker.h"
#include "parser/chanlist.h"

namespace {

// Resource order of the icon fields; per kind the connectable icon, then the other one. A
// connector made without a resource takes the icons of "ModuleArea" named without the "m".
const char* const kConnectorIconFields[14] = {
    "mIconEMPTY",  "mIconEMPTY_NC",  "mIconAnaNorm", "mIconAnaNorm_NC", "mIconAnaAux",
    "mIconAnaAux_NC", "mIconAnaMain", "mIconAnaMain_NC", "mIconGenNorm", "mIconGenNorm_NC",
    "mIconGenAux", "mIconGenAux_NC", "mIconGenMain", "mIconGenMain_NC"};

// The field index of each kind's connectable icon.
int IconIndex(FECType frontend) {
  switch (frontend) {
    case FECNone: return 0;
    case FECGenNorm: return 8;
    case FECGenMain: return 12;
    case FECGenAux: return 10;
    case FECAnaNorm: return 2;
    case FECAnaMain: return 6;
    case FECAnaAux: return 4;
  }
  return -1;
}

}  // namespace

NDPFld VyrFrontendConnector::OiFields[15] = {};

void VyrFrontendConnector::CppRegister() {
  for (int i = 0; i < 14; ++i)
    OiFields[i] = {kConnectorIconFields[i], ND_FIELD_OFFSET(VyrFrontendConnector, mIcons) + long(i * sizeof(NDRes*)),
                   nd_field::kRef, 2, 0, 0};
  OiFields[14] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
  RegisterAs("VyrFrontendConnector", NDIArea::Class());
}
VyrFrontendConnector::VyrFrontendConnector() : VyrFrontendConnector(Class(), nullptr) {}
VyrFrontendConnector::VyrFrontendConnector(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrFrontendConnector, NDIArea>(klass, c) {
  for (int i = 0; i < 14; ++i) mIcons[i] = ModuleAreaIcon(kConnectorIconFields[i] + 1);
  const NDRect16 box{{0, 0}, {16, 16}};
  SetBox(&box);
}

void VyrFrontendConnector::SetFrontend(int frontend) {
  mFrontend = static_cast<FECType>(frontend);
  ShowIcon();
}

void VyrFrontendConnector::SetConnectable(unsigned int connectable) {
  mConnectable = connectable;
  ShowIcon();
}

void VyrFrontendConnector::ShowIcon() {
  const int index = IconIndex(mFrontend);
  SetIcon(index < 0 ? nullptr : dynamic_cast<NDIcon*>(mIcons[index + (mConnectable ? 0 : 1)]));
  Invalidate();
}

void VyrFrontendConnector::SetSpeciesState(CONNSPECIES state) {
  mSpeciesState = state;
  if (state != CONN_OPTICAL) return;
  static NDColor yellow(NDColor::Stock("Yellow"));
  SetFgColor(&yellow);
}

unsigned VyrFrontendConnector::IsConnectable(const Dstring& portDirection) const {
  if (!mConnectable) return 0;
  if (mFrontend >= FECGenNorm && mFrontend <= FECGenAux) return portDirection == "INPUT_PORT";
  if (mFrontend >= FECAnaNorm && mFrontend <= FECAnaAux) return portDirection == "OUTPUT_PORT";
  return 0;
}

void VyrFrontendConnector::GetConnList(ChanList& list) const {
  list.Clear();
  list.Append(mConnName, nullptr);
}

void VyrFrontendConnector::NfyMouseClick(NDEventRec* event) {
  NDIArea::NfyMouseClick(event);
  ConditionList conditions;
  FWBlocker blocker("VyrFrontendConnector::NfyMouseClick", conditions);
  if (blocker.Block() != 0 || mParameters == nullptr) return;
  mParameters->SetFocus();
  if (!InstrumentIsProgramming()) return;
  const int group = mParameters->GetClockGroup(), module = mParameters->GetModule(), conn = mParameters->GetConn();
  const auto editSpecies = [&] {
    NDWaitCursor wait;
    SpeciesSpeciesEdit::LoadProcess(group, module, conn, mSpeciesState);
  };
  if (!IsMouseHandled() && mSpecies == CONN_SELECTABLE) {
    if (event->button == 1 && event->clicks >= 2) {
      MouseHandled();
      editSpecies();
      return;
    }
    NDMnu* menu = ModuleAreaMenu("MenuSpecies");
    if (event->button == 3 && menu != nullptr) {
      MouseHandled();
      menu->SetPosMode(NDMnu::kPosMouse);
      if (menu->Popup() == 299) editSpecies();
      return;
    }
  }
  if (!mConnectable || IsMouseHandled()) return;
  ConnectorDrag drag(group, module, {{static_cast<unsigned long>(conn), this}}, ConnectorDragVariant::OneIcon);
  drag.Run(*this, conditions);
}
