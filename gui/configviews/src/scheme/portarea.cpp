// portarea.cpp - the port areas: their ports one below the other, and the menus that add ports
// of a type and delete all ports of the class
#include "configviews/portarea.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/focusroute.h"
#include "configviews/schemearea.h"
#include "configviews/schemedialogs.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/fwblocker.h"

namespace {

// Whether the port types of the class include type; a failing query counts as no.
bool ClassOffers(const char* portClass, const char* type) {
  ConditionList conditions;
  DataParcel types;
  if (CPortInfo::GetPortTypes(portClass, types, conditions) != 0) return false;
  for (unsigned long i = 0; i < types.length(); ++i)
    if (types[i].ValueType() == DIstringT && types[i].s() == type) return true;
  return false;
}

}  // namespace

NDPFld PortArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void PortArea::CppRegister() { RegisterAs("PortArea", VyrPanel::Class()); }
PortArea::PortArea() : PortArea(Class(), nullptr) {}
PortArea::PortArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<PortArea, VyrPanel>(klass, c) {}

NDPFld DataPortArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void DataPortArea::CppRegister() { RegisterAs("DataPortArea", PortArea::Class()); }
DataPortArea::DataPortArea() : DataPortArea(Class(), nullptr) {}
DataPortArea::DataPortArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<DataPortArea, PortArea>(klass, c) {}

NDPFld PulsePortArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void PulsePortArea::CppRegister() { RegisterAs("PulsePortArea", PortArea::Class()); }
PulsePortArea::PulsePortArea() : PulsePortArea(Class(), nullptr) {}
PulsePortArea::PulsePortArea(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<PulsePortArea, PortArea>(klass, c) {}

NDPFld UnknownPortArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void UnknownPortArea::CppRegister() { RegisterAs("UnknownPortArea", PortArea::Class()); }
UnknownPortArea::UnknownPortArea() : UnknownPortArea(Class(), nullptr) {}
UnknownPortArea::UnknownPortArea(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<UnknownPortArea, PortArea>(klass, c) {}

int PortArea::GetInfo(ConditionList& conditions) {
  FWBlocker blocker("PortArea::GetInfo", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  mPorts.clear();
  DataParcel ports;
  if (GetPortClass() != nullptr)
    if (const int result = CPortInfo::GetPorts(GetPortClass(), ports, conditions)) return result;
  const SchemeArea* area = SchemeAreaOf(this);
  const short x = area ? area->mPortOriX : 0;
  int y = area ? area->mPortOriY : 0;
  const short delta = area ? area->mPortDeltaY : 0;
  const Dstring portClass = GetPortClass() ? GetPortClass() : "";
  int failure = 0;
  for (unsigned long i = 1; i <= ports.length(); ++i) {
    Port* port = portClass == "PDAT"   ? NewSchemePart<DataPort>("DataPort")
                 : portClass == "PPUL" ? static_cast<Port*>(NewSchemePart<PulsePort>("PulsePort"))
                                       : NewSchemePart<UnknownPort>("UnknownPort");
    port->SetPortSuffix(i);
    mPorts.push_back(port);
    AddWgtAtIndex(port, GetWgtCount());
    if (failure == 0) failure = port->GetInfo(conditions);
    NDRect16 box = port->GetBox();
    box.ori = {x, std::int16_t(y)};
    port->SetBox(&box);
    y += delta + box.ext.y;
  }
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(y);
  SetBox(&box);
  if (failure != 0) mPorts.clear();
  return failure;
}

int PortArea::GetConnection(ConditionList& conditions) {
  FWBlocker blocker("PortArea::GetConnection", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  for (Port* port : mPorts)
    if (const int result = port->GetConnection(conditions)) return result;
  return 0;
}

Port* PortArea::FocusedPort() const { return dynamic_cast<Port*>(FocusedComponent(this)); }

unsigned long PortArea::NfyGetMenuItemState(unsigned short item) {
  if (Port* port = FocusedPort())
    if (const unsigned long state = port->NfyGetMenuItemState(item)) return state;
  const bool editable = SchemeEditable();
  switch (item) {
    case scheme_item::kAdd:
      return editable ? scheme_state::kEnabled : scheme_state::kGrey;
    case scheme_item::kDelete:
      return !mPorts.empty() && editable ? scheme_state::kEnabled : scheme_state::kGrey;
    case scheme_item::kAddInputPort:
    case scheme_item::kAddOutputPort: {
      const char* type = item == scheme_item::kAddInputPort ? "INPUT_PORT" : "OUTPUT_PORT";
      return editable && GetPortClass() && ClassOffers(GetPortClass(), type) ? scheme_state::kEnabled
                                                                              : scheme_state::kGrey;
    }
    default:
      return 0;
  }
}

int PortArea::AddPort(const char* type, ConditionList& conditions) {
  AddPortRequest request;
  request.className = GetPortClassName() ? GetPortClassName() : "";
  request.portName = request.className;
  const Dstring portClass = GetPortClass() ? GetPortClass() : "";
  request.numTerms = portClass == "PDAT" ? 8 : portClass == "PPUL" ? 2 : 0;
  request.portType = type;
  if (const int result = CPortInfo::GetPortTypes(portClass.c_str(), request.portTypes, conditions)) return result;
  if (SchemeAreaAddPortDialog::LoadProcess(&request) == nullptr) return 0;
  return CPortInfo::AppendPort(portClass.c_str(), request.portType.c_str(), static_cast<CONNSPECIES>(request.species),
                               request.numTerms, request.portName.c_str(), conditions);
}

unsigned int PortArea::NfyItemHit(unsigned short item) {
  if (Port* port = FocusedPort()) return port->NfyItemHit(item);
  if (item != scheme_item::kAdd && item != scheme_item::kAddInputPort && item != scheme_item::kAddOutputPort &&
      item != scheme_item::kDelete)
    return 0;
  ConditionList conditions;
  FWBlocker blocker("PortArea::NfyItemHit", conditions);
  int result = blocker.Block();
  if (result == 0 && item == scheme_item::kDelete) {
    if (NDAlrtW::ShowQuestion(NDStrR::Load("SchemeArea", "StrRDeleteAllPorts").c_str()) == 2)
      result = CPortInfo::DeletePorts(GetPortClass() ? GetPortClass() : "", conditions);
  } else if (result == 0) {
    result = AddPort(item == scheme_item::kAddInputPort    ? "INPUT_PORT"
                     : item == scheme_item::kAddOutputPort ? "OUTPUT_PORT"
                                                           : "",
                     conditions);
  }
  ShowSchemeError(conditions, result);
  return 1;
}

void PortArea::NfyMouseClick(NDEventRec* event) {
  if (!IsMouseHandled() && (event->button == 1 || event->button == 3) && IsInitialized())
    if (NDWgt* title = GetNamedWgt("Title")) title->SetFocus();
  VyrPanel::NfyMouseClick(event);
}
