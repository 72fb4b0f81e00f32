// connectordrag.cpp - the tracking of dragged module connectors over the scheme and the drops on
// a terminal, a port, the data port area and the pulse port area
#include "configviews/connectordrag.h"

#include <cstring>
#include <utility>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "configviews/frontendconnector.h"
#include "configviews/portarea.h"
#include "configviews/schemearea.h"
#include "configviews/terminalarea.h"
#include "configviews/vyrmodule.h"
#include "oikit/ndevent.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"

namespace {

constexpr char kConnectorDragResources[] = "ModuleArea";
// A data port number past any the instrument has: its verdict is the one for the port that a
// drop on the data port area adds.
constexpr char kNewDataPort[] = "PDAT2345";

bool IsGenerator(FECType frontend) { return frontend >= FECGenNorm && frontend <= FECGenAux; }

bool ReleasesOnPort(ConnectorDragVariant variant) {
  return variant == ConnectorDragVariant::ReleasePartner || variant == ConnectorDragVariant::ReleasePartnerAskArea;
}

bool AsksOverDataArea(ConnectorDragVariant variant) {
  return variant == ConnectorDragVariant::ReleasePartnerAskArea || variant == ConnectorDragVariant::OneIcon;
}

bool IsOneIcon(ConnectorDragVariant variant) { return variant == ConnectorDragVariant::OneIcon; }

}  // namespace

ConnectorDragVariant DragVariantOf(const char* className) {
  if (std::strcmp(className, "ModuleR2396A") == 0) return ConnectorDragVariant::ReleasePartner;
  if (std::strcmp(className, "ModuleS2313A") == 0) return ConnectorDragVariant::ReleasePartnerAskArea;
  return ConnectorDragVariant::Common;
}

const char* TerminalAcceptCursor(ConnectorDragVariant variant) {
  return IsOneIcon(variant) ? "CursAddConnectDrop" : "CursConnectDrop";
}

ConnectorDrag::ConnectorDrag(int clockGroup, int module, std::vector<DraggedConnector> connectors,
                             ConnectorDragVariant variant)
    : mClockGroup(clockGroup),
      mModule(module),
      mConnectors(std::move(connectors)),
      mVariant(variant),
      mMarker(kConnectorDragResources, "InsertPointer"),
      mDrag(DragCursor(kConnectorDragResources, "CursConnectDrag")),
      mDrop(DragCursor(kConnectorDragResources, TerminalAcceptCursor(variant))),
      mAddDrop(DragCursor(kConnectorDragResources, "CursAddConnectDrop")),
      mReject(DragCursor(kConnectorDragResources, "CursConnectReject")) {}

void ConnectorDrag::Run(NDWgt& tracked, ConditionList& conditions) {
  NDEvent::TrackDownBegin(&tracked);
  NDPoint16 loc{};
  // The kit delivers motions and the release, never the press itself; no alarm fires (a poll
  // notice would rebuild the areas the drag points into).
  while (NDEvent::TrackDownWithoutAlarms(&loc)) Step(tracked, loc, conditions);
  NDEvent::TrackDownEnd();
  tracked.UseCursor(nullptr);
  NDWgt::MouseHandled();
  mMarker.TakeOut();
  if (mLast == 0 && mVerdict) Drop(conditions);
}

void ConnectorDrag::Show(NDWgt& tracked, const NDCursor* cursor) { tracked.UseCursor(cursor); }

template <class Question>
bool ConnectorDrag::AskEach(Question question, ConditionList& conditions) {
  mVerdict = false;
  for (const DraggedConnector& connector : mConnectors) {
    unsigned int ok = 0;
    mLast = question(connector.number, ok);
    if (mLast != 0) {
      ShowSchemeError(conditions, mLast);
      return false;
    }
    if (ok) {
      mVerdict = true;
      break;
    }
  }
  return true;
}

void ConnectorDrag::Step(NDWgt& tracked, NDPoint16 loc, ConditionList& conditions) {
  NDPoint16 winLoc{};
  NDWgt* under = WidgetUnderPointer(tracked, loc, &winLoc);
  if (under == nullptr) {
    // A picture's release acts on the last place that had a widget; one icon is dropped nowhere.
    if (!IsOneIcon(mVariant)) return;
    mTargets = DropTargets();
    mVerdict = false;
    return Show(tracked, mDrag);
  }
  mTargets = DropTargets::Of(under);
  const unsigned long g = mClockGroup, m = mModule;
  if (TerminalArea* terminal = mTargets.terminal) {
    mMarker.TakeOut();
    const char* portClass = terminal->GetPortClass();
    if (portClass == nullptr) return Show(tracked, mReject);
    const unsigned long port = terminal->GetPortSuffix(), term = terminal->GetTermSuffix();
    if (AskEach([&](unsigned long n, unsigned int& ok) {
          return VyrModule::CanConnectTerm(g, m, n, portClass, port, term, ok, conditions);
        }, conditions))
      Show(tracked, mVerdict ? mDrop : mReject);
  } else if (Port* port = mTargets.AnyPort()) {
    mMarker.MoveInto(port);
    const char* portClass = port->GetPortClass();
    const unsigned long number = port->GetPortSuffix();
    if (!AskEach([&](unsigned long n, unsigned int& ok) {
          return VyrModule::CanConnectPort(g, m, n, portClass, number, ok, conditions);
        }, conditions))
      return;
    if (!mVerdict) return Show(tracked, mReject);
    Show(tracked, mAddDrop);
    const NDRect16 box = port->GetWinBox();
    mSlot = FindInsertSlot(*port, winLoc.y - box.ori.y, mMarker.Height());
    if (port->GetNumTerms() == 0) return mMarker.Hide();
    mMarker.PlaceAt(mSlot.top);
  } else if (mTargets.dataArea != nullptr) {
    mMarker.TakeOut();
    if (!AsksOverDataArea(mVariant)) {
      mVerdict = true;
      return Show(tracked, mAddDrop);
    }
    if (AskEach([&](unsigned long n, unsigned int& ok) {
          const char* portClass = IsOneIcon(mVariant) ? kNewDataPort : "PDAT";
          return VyrModule::CanConnectPortArea(g, m, n, portClass, ok, conditions);
        }, conditions))
      Show(tracked, mVerdict ? mAddDrop : mReject);
  } else if (mTargets.pulseArea != nullptr) {
    mMarker.TakeOut();
    unsigned long ports = 0;
    if (const int result = CPortInfo::GetNumPorts("PPUL", ports, conditions)) {
      mLast = result;
      return;
    }
    if (AskEach([&](unsigned long n, unsigned int& ok) {
          return VyrModule::CanConnectPort(g, m, n, "PPUL", ports + 1, ok, conditions);
        }, conditions))
      Show(tracked, mVerdict ? mAddDrop : mReject);
  } else {
    mVerdict = false;
    Show(tracked, mDrag);
  }
}

const char* ConnectorDrag::PinOf(std::size_t index) const { return mConnectors[index].icon->GetConnName().c_str(); }

int ConnectorDrag::Drop(ConditionList& conditions) {
  int result = 0;
  {
    QuietPortEdits quiet;
    if (mTargets.terminal != nullptr)
      result = DropOnTerminal(conditions);
    else if (Port* port = mTargets.AnyPort())
      result = DropOnPort(*port, conditions);
    else if (mTargets.dataArea != nullptr)
      result = DropOnDataArea(conditions);
    else if (mTargets.pulseArea != nullptr)
      result = DropOnPulseArea(conditions);
  }
  ShowSchemeError(conditions, result);
  return result;
}

int ConnectorDrag::DropOnTerminal(ConditionList& conditions) {
  TerminalArea& terminal = *mTargets.terminal;
  const Dstring portClass = terminal.GetPortClass();
  const unsigned long port = terminal.GetPortSuffix(), term = terminal.GetTermSuffix();
  unsigned long terms = 0;
  if (const int result = CPortInfo::GetNumTerms(portClass.c_str(), port, terms, conditions)) return result;
  ChanList list;
  for (std::size_t i = 0; i < mConnectors.size() && term + list.Length() <= terms; ++i) {
    unsigned int ok = 0;
    const int asked = VyrModule::CanConnectTerm(mClockGroup, mModule, mConnectors[i].number, portClass.c_str(), port,
                                                term, ok, conditions);
    if (asked != 0) {
      ShowSchemeError(conditions, asked);
      break;
    }
    if (ok) list.Append(PinOf(i), nullptr);
  }
  if (const int result = CPortInfo::ConnectConns(portClass.c_str(), port, term, list, conditions)) return result;
  return SendPortSummary(portClass.c_str(), port, term, port_event::kConnected, conditions);
}

int ConnectorDrag::DropOnPort(Port& target, ConditionList& conditions) {
  const Dstring portClass = target.GetPortClass();
  const unsigned long port = target.GetPortSuffix(), terms = target.GetNumTerms();
  const unsigned long at = mSlot.index;
  const bool release = ReleasesOnPort(mVariant) && portClass == "PDAT";
  Dstring name;
  if (const int result = CPortInfo::GetPortName(portClass.c_str(), port, name, conditions)) return result;
  ChanList list;
  for (std::size_t i = 0; i < mConnectors.size(); ++i) {
    unsigned int ok = 0;
    if (const int result = VyrModule::CanConnectPort(mClockGroup, mModule, mConnectors[i].number, portClass.c_str(),
                                                     port, ok, conditions))
      return result;
    if (!ok) continue;
    if (release) ReleasePartner(i, conditions);
    Dstring termName;
    termName.sprintf("%s%lu", name.c_str(), terms + list.Length());
    if (const int result = CPortInfo::AppendTerm(portClass.c_str(), port, termName.c_str(), at + list.Length() + 1,
                                                 conditions))
      return result;
    list.Append(PinOf(i), nullptr);
  }
  if (const int result = CPortInfo::ConnectConns(portClass.c_str(), port, at + 1, list, conditions)) return result;
  return SendPortSummary(portClass.c_str(), port, at + 1, port_event::kTermAppended | port_event::kConnected,
                         conditions);
}

int ConnectorDrag::DropOnDataArea(ConditionList& conditions) {
  unsigned long before = 0;
  if (const int result = CPortInfo::GetNumPorts("PDAT", before, conditions)) return result;
  unsigned long made = 0;
  for (std::size_t i = 0; i < mConnectors.size(); ++i) {
    const unsigned long n = mConnectors[i].number;
    ChanList alone;
    alone.Append(PinOf(i), nullptr);
    bool joined = false;
    for (unsigned long q = before + 1; q <= before + made && !joined; ++q) {
      unsigned int ok = 0;
      if (const int result = VyrModule::CanConnectPort(mClockGroup, mModule, n, "PDAT", q, ok, conditions))
        return result;
      if (!ok) continue;
      joined = true;
      ReleasePartner(i, conditions);
      unsigned long terms = 0;
      Dstring name;
      if (const int result = CPortInfo::GetNumTerms("PDAT", q, terms, conditions)) return result;
      if (const int result = CPortInfo::GetPortName("PDAT", q, name, conditions)) return result;
      Dstring termName;
      termName.sprintf("%s%lu", name.c_str(), terms);
      if (const int result = CPortInfo::AppendTerm("PDAT", q, termName.c_str(), terms + 1, conditions)) return result;
      if (const int result = CPortInfo::ConnectConns("PDAT", q, terms + 1, alone, conditions)) return result;
    }
    const FECType frontend = mConnectors[i].icon->GetFrontend();
    if (joined || frontend == FECNone) continue;
    const char* direction = IsGenerator(frontend) ? "INPUT_PORT" : "OUTPUT_PORT";
    if (const int result = CPortInfo::AppendPort("PDAT", direction, mConnectors[i].icon->GetSpeciesState(), 1, "Data",
                                                 conditions))
      return result;
    ++made;
    unsigned int ok = 0;
    if (const int result = VyrModule::CanConnectPort(mClockGroup, mModule, n, "PDAT", before + made, ok, conditions))
      return result;
    if (!ok) continue;
    ReleasePartner(i, conditions);
    if (const int result = CPortInfo::ConnectConns("PDAT", before + made, 1, alone, conditions)) return result;
  }
  // One icon's drop names the port it added (the last); a picture's may add several.
  return SendPortSummary("PDAT", IsOneIcon(mVariant) ? before + made : 0, 0,
                         port_event::kPortAppended | port_event::kTermAppended | port_event::kConnected, conditions);
}

int ConnectorDrag::DropOnPulseArea(ConditionList& conditions) {
  unsigned long ports = 0;
  if (const int result = CPortInfo::GetNumPorts("PPUL", ports, conditions)) return result;
  ChanList list;
  int result = 0;
  for (std::size_t i = 0; i < mConnectors.size(); ++i) {
    unsigned int ok = 0;
    result = VyrModule::CanConnectPort(mClockGroup, mModule, mConnectors[i].number, "PPUL", ports + 1, ok, conditions);
    if (result != 0) {
      ShowSchemeError(conditions, result);
      break;
    }
    if (ok) list.Append(PinOf(i), nullptr);
  }
  if (list.Length() > 0) {
    result = CPortInfo::AppendPort("PPUL", "INPUT_PORT", mConnectors.front().icon->GetSpeciesState(), list.Length(),
                                   "Pulse", conditions);
    if (result == 0) result = CPortInfo::ConnectConns("PPUL", ports + 1, 1, list, conditions);
  } else if (result != 0) {
    return 0;  // shown already
  }
  if (result != 0) return result;
  return SendPortSummary("PPUL", IsOneIcon(mVariant) ? ports + 1 : 0, 0,
                         port_event::kPortAppended | port_event::kTermAppended | port_event::kConnected, conditions);
}

void ConnectorDrag::ReleasePartner(std::size_t index, ConditionList& conditions) const {
  if (index + 1 >= mConnectors.size()) return;
  const FECType partner = mConnectors[index + 1].icon->GetFrontend();
  if (partner != FECGenMain && partner != FECAnaMain) return;
  unsigned int found = 0;
  unsigned long port = 0, terminal = 0;
  VyrModule::GetConnectedTerm(found, port, terminal, mClockGroup, mModule, mConnectors[index + 1].number, conditions);
  if (found) CPortInfo::DisconnectConns("PDAT", port, terminal, conditions);
}
