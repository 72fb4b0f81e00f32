// port.cpp - a port of the scheme: its title, terminal areas, its "Generator"/"Analyzer" label
// and optical icon beside the scheme, and the port menu
#include "configviews/portarea.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/connparameters.h"
#include "configviews/focusroute.h"
#include "configviews/schemearea.h"
#include "configviews/schemedialogs.h"
#include "configviews/terminalarea.h"
#include "containers/rwcstring.h"
#include "display/image.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/editdialog.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/chanlist.h"

Dstring PortPopupTitle(const Dstring& format, const Dstring& name) {
  std::string title;
  NDStrR::Format(title, format.c_str(), {name.shortcut(8, 8, 3, '.').c_str()});
  return title.c_str();
}

// GenericLabel

NDPFld GenericLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void GenericLabel::CppRegister() { RegisterAs("GenericLabel", VyrTextLabel::Class()); }
GenericLabel::GenericLabel() : GenericLabel(Class(), nullptr) {}
GenericLabel::GenericLabel(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<GenericLabel, VyrTextLabel>(klass, c) {}

// The parent panel (a port, or the port area of a title) answers for the label's menu.
void GenericLabel::NfyPopupMenuUpdate() {
  if (auto* panel = dynamic_cast<VyrPanel*>(GetParent())) panel->NfyPopupMenuUpdate();
  VyrTextLabel::NfyPopupMenuUpdate();
}
unsigned long GenericLabel::NfyGetMenuItemState(unsigned short item) {
  auto* panel = dynamic_cast<VyrPanel*>(GetParent());
  return panel ? panel->NfyGetMenuItemState(item) : 0;
}
unsigned int GenericLabel::NfyItemHit(unsigned short item) {
  auto* panel = dynamic_cast<VyrPanel*>(GetParent());
  return panel ? panel->NfyItemHit(item) : 0;
}

// Port and its classes

NDPFld Port::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void Port::CppRegister() { RegisterAs("Port", VyrPanel::Class()); }
Port::Port() : Port(Class(), nullptr) {}
Port::Port(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<Port, VyrPanel>(klass, c) {}

NDPFld DataPort::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void DataPort::CppRegister() { RegisterAs("DataPort", Port::Class()); }
DataPort::DataPort() : DataPort(Class(), nullptr) {}
DataPort::DataPort(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<DataPort, Port>(klass, c) {}
Dstring DataPort::GetPopupTitleFormat() const { return NDStrR::Load("SchemeArea", "DataPortPopupTitle").c_str(); }

NDPFld PulsePort::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void PulsePort::CppRegister() { RegisterAs("PulsePort", Port::Class()); }
PulsePort::PulsePort() : PulsePort(Class(), nullptr) {}
PulsePort::PulsePort(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<PulsePort, Port>(klass, c) {}
Dstring PulsePort::GetPopupTitleFormat() const { return NDStrR::Load("SchemeArea", "PulsePortPopupTitle").c_str(); }

NDPFld UnknownPort::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void UnknownPort::CppRegister() { RegisterAs("UnknownPort", Port::Class()); }
UnknownPort::UnknownPort() : UnknownPort(Class(), nullptr) {}
UnknownPort::UnknownPort(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<UnknownPort, Port>(klass, c) {}

const char* Port::GetPortClass() const {
  auto* area = dynamic_cast<PortArea*>(GetParent());
  return area ? area->GetPortClass() : nullptr;
}

const char* Port::GetPortClassName() const {
  auto* area = dynamic_cast<PortArea*>(GetParent());
  return area ? area->GetPortClassName() : nullptr;
}

int Port::GetInfo(ConditionList& conditions) {
  const char* portClass = GetPortClass();
  if (portClass == nullptr) return 0;
  FWBlocker blocker("Port::GetInfo", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  mTermAreas.clear();
  if (const int result = CPortInfo::GetPortSpecies(portClass, mSuffix, mSpecies, conditions)) return result;
  mTitle = NewSchemePart<GenericLabel>("GenericLabel");
  AddWgtAtIndex(mTitle, GetWgtCount());
  const std::string kind = portClass;
  mTitle->SetPopupMenu(dynamic_cast<NDMnu*>(
      NDRLib::Find("SchemeArea", kind == "PDAT" ? "MenuDataPort" : kind == "PPUL" ? "MenuPulsePort" : "")));
  Dstring name;
  if (const int result = CPortInfo::GetPortName(portClass, mSuffix, name, conditions)) return result;
  if (const int result = CPortInfo::GetPortType(portClass, mSuffix, mType, conditions)) return result;
  Dstring title;
  title.sprintf("%ld: %s (%s %s)", long(mSuffix), name.c_str(), mSpecies == CONN_OPTICAL ? "OPT." : "ELEC.",
                mType == "INPUT_PORT" ? "IN" : "OUT");
  mTitle->SetText(title.c_str());
  unsigned long terms = 0;
  if (const int result = CPortInfo::GetNumTerms(portClass, mSuffix, terms, conditions)) return result;
  const SchemeArea* area = SchemeAreaOf(this);
  const short x = area ? area->mTermOriX : 0;
  int y = area ? area->mTermOriY : 0;
  const short delta = area ? area->mTermDeltaY : 0;
  int failure = 0;
  for (unsigned long t = 1; t <= terms; ++t) {
    auto* termArea = NewSchemePart<TerminalArea>("TerminalArea");
    termArea->SetTermSuffix(t);
    mTermAreas.push_back(termArea);
    AddWgtAtIndex(termArea, GetWgtCount());
    if (failure == 0) failure = termArea->GetInfo(conditions);
    NDRect16 box = termArea->GetBox();
    box.ori = {x, std::int16_t(y)};
    termArea->SetBox(&box);
    y += delta + box.ext.y;
  }
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(y);
  SetBox(&box);
  if (failure != 0) mTermAreas.clear();
  return failure;
}

int Port::GetConnection(ConditionList& conditions) {
  FWBlocker blocker("Port::GetConnection", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  SchemeArea* area = SchemeAreaOf(this);
  const char* portClass = GetPortClass();
  if (area == nullptr || portClass == nullptr) return 0;
  RemoveConnectionParts();
  const int top = GetParent()->GetParent()->GetBox().ori.y + GetParent()->GetBox().ori.y + GetBox().ori.y;
  mPortLabel = dynamic_cast<NDTArea*>(NDRes::LoadDetach("SchemeArea", "PortLabelTemplate"));
  int failure = 0;
  if (mPortLabel != nullptr) {
    const NDRect16 box{{50, std::int16_t(top)}, {80, mPortLabel->GetBox().ext.y}};
    mPortLabel->SetBox(&box);
    area->AddWgtAtIndex(mPortLabel, area->GetWgtCount());
    Dstring type;
    failure = CPortInfo::GetPortType(portClass, mSuffix, type, conditions);
    mPortLabel->SetLabel(type == "OUTPUT_PORT" ? "Analyzer" : "Generator");
  }
  CONNSPECIES species = CONN_ELECTRICAL;
  if (failure == 0) failure = CPortInfo::GetPortSpecies(portClass, mSuffix, species, conditions);
  static NDColor yellow(NDColor::Stock("Yellow"));
  static NDColor black(NDColor::Stock("Black"));
  if (mPortLabel != nullptr) mPortLabel->SetFgColor(species == CONN_OPTICAL ? &yellow : &black);
  auto* icon = dynamic_cast<NDIcon*>(NDRLib::Find("SchemeArea", "IconOptical"));
  if (failure == 0 && species == CONN_OPTICAL && icon != nullptr) {
    mOpticalIcon = new NDIArea;
    mOpticalIcon->SetIcon(icon);
    const NDRect16 box{{121, std::int16_t(top - 5)},
                       {std::int16_t(icon->Image().width), std::int16_t(icon->Image().height)}};
    mOpticalIcon->SetBox(&box);
    area->AddWgtAtIndex(mOpticalIcon, area->GetWgtCount());
  }
  for (TerminalArea* termArea : mTermAreas) {
    if (failure != 0) break;
    failure = termArea->GetConnection(conditions);
  }
  return failure;
}

void Port::RemoveConnectionParts() {
  SchemeArea* area = SchemeAreaOf(this);
  for (NDWgt** part : {reinterpret_cast<NDWgt**>(&mPortLabel), reinterpret_cast<NDWgt**>(&mOpticalIcon)}) {
    if (*part == nullptr) continue;
    if (area != nullptr) area->RemoveWgt(*part);
    NDResDelete(*part);
    *part = nullptr;
  }
}

void Port::NfyEnd() {
  RemoveConnectionParts();
  VyrPanel::NfyEnd();
}

TerminalArea* Port::FocusedTermArea() const { return dynamic_cast<TerminalArea*>(FocusedComponent(this)); }

int Port::AnyTerminalConnected(bool& connected, ConditionList& conditions) const {
  connected = false;
  unsigned long terms = 0;
  if (const int result = CPortInfo::GetNumTerms(GetPortClass(), mSuffix, terms, conditions)) return result;
  for (unsigned long t = 1; t <= terms && !connected; ++t) {
    ChanList pins;
    if (const int result = CPortInfo::GetConnectedConns(GetPortClass(), mSuffix, t, pins, conditions)) return result;
    connected = pins.Length() != 0;
  }
  return 0;
}

void Port::NfyPopupMenuUpdate() {
  NDMnu* menu = GetPopupMenu();
  ConditionList conditions;
  Dstring name;
  if (menu != nullptr && !menu->Items().empty() && GetPortClass() != nullptr &&
      CPortInfo::GetPortName(GetPortClass(), mSuffix, name, conditions) == 0)
    menu->Items()[0].label = PortPopupTitle(GetPopupTitleFormat(), name).c_str();
  VyrPanel::NfyPopupMenuUpdate();
}

unsigned long Port::NfyGetMenuItemState(unsigned short item) {
  if (TerminalArea* termArea = FocusedTermArea())
    if (const unsigned long state = termArea->NfyGetMenuItemState(item)) return state;
  if (GetPortClass() == nullptr) return 0;
  const unsigned long editable = SchemeEditable() ? scheme_state::kEnabled : scheme_state::kGrey;
  ConditionList conditions;
  bool connected = false;
  switch (item) {
    case scheme_item::kAdd:
    case scheme_item::kDelete:
      return editable;
    case scheme_item::kDisconnect:
      return AnyTerminalConnected(connected, conditions) != 0 || !connected ? scheme_state::kHidden : editable;
    case scheme_item::kRename:
      return scheme_state::kEnabled;
    case scheme_item::kParameters:
      return AnyTerminalConnected(connected, conditions) == 0 && connected ? scheme_state::kEnabled
                                                                            : scheme_state::kGrey;
    default:
      return 0;
  }
}

int Port::AddTerminal(ConditionList& conditions) {
  AddTerminalRequest request;
  Dstring name;
  unsigned long terms = 0;
  if (const int result = CPortInfo::GetPortName(GetPortClass(), mSuffix, name, conditions)) return result;
  if (const int result = CPortInfo::GetNumTerms(GetPortClass(), mSuffix, terms, conditions)) return result;
  request.termName.sprintf("%s%lu", name.c_str(), terms);
  request.position = terms + 1;
  if (SchemeAreaAddTerminalDialog::LoadProcess(&request) == nullptr) return 0;
  return CPortInfo::AppendTerm(GetPortClass(), mSuffix, request.termName.c_str(), request.position, conditions);
}

int Port::RenamePort(ConditionList& conditions) {
  FWBlocker blocker("Port::RenamePort", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  VyreddlgEditDialogTransferBufferTAG record;
  const auto* texts = dynamic_cast<NDStrL*>(NDRLib::Find("SchemeArea", "RenamePort"));
  if (texts != nullptr && texts->Items().size() >= 2) {
    record.title = texts->Items()[0].c_str();
    record.info = texts->Items()[1].c_str();
  }
  Dstring name;
  if (const int result = CPortInfo::GetPortName(GetPortClass(), mSuffix, name, conditions)) return result;
  record.text = name.c_str();
  if (VyreddlgEditDialog::LoadProcess(&record) == nullptr) return 0;
  return CPortInfo::RenamePort(GetPortClass(), mSuffix, record.text.data(), conditions);
}

unsigned int Port::NfyItemHit(unsigned short item) {
  if (TerminalArea* termArea = FocusedTermArea())
    if (const unsigned int handled = termArea->NfyItemHit(item)) return handled;
  if (GetPortClass() == nullptr) return 0;
  ConditionList conditions;
  FWBlocker blocker("Port::NfyItemHit", conditions);
  int result = 0;
  const auto ask = [](const char* question) {
    return NDAlrtW::ShowQuestion(NDStrR::Load("SchemeArea", question).c_str()) == 2;
  };
  switch (item) {
    case scheme_item::kAdd:
      if (blocker.Block() != 0) return 1;
      result = AddTerminal(conditions);
      break;
    case scheme_item::kDelete:
      result = blocker.Block();
      if (result == 0 && ask("StrRDeletePort")) result = CPortInfo::DeletePort(GetPortClass(), mSuffix, conditions);
      break;
    case scheme_item::kDisconnect:
      result = blocker.Block();
      if (result == 0 && ask("StrRDisconnectPort"))
        result = CPortInfo::DisconnectConns(GetPortClass(), mSuffix, conditions);
      break;
    case scheme_item::kRename:
      result = blocker.Block();
      if (result == 0) result = RenamePort(conditions);
      break;
    case scheme_item::kParameters: {
      if (blocker.Block() != 0) return 1;
      Dstring path;
      path.sprintf(":%s:SGEN:%s%lu", FrontdeskInst::GetAppHandle().c_str(), GetPortClass(), mSuffix);
      OpenParameterEditor(path.c_str(), Dstring(GetPortClass()) == "PDAT" ? 6 : 7, 0);
      return 1;
    }
    default:
      return 0;
  }
  ShowSchemeError(conditions, result);
  return 1;
}

void Port::NfyMouseClick(NDEventRec* event) {
  if (!IsMouseHandled() && (event->button == 1 || event->button == 3) && IsInitialized() && mTitle != nullptr)
    mTitle->SetFocus();
  VyrPanel::NfyMouseClick(event);
}
