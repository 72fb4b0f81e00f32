// terminaldrag.cpp - dragging a terminal within its port (a move) or onto a module connector (a
// connection), and dragging a terminal's connector labels onto the module pictures (a disconnect)
#include "basetypes/conditionlist.h"
#include "configviews/dragsupport.h"
#include "configviews/frontendconnector.h"
#include "configviews/modulearea.h"
#include "configviews/portarea.h"
#include "configviews/programmingstate.h"
#include "configviews/schemearea.h"
#include "configviews/terminalarea.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/chanlist.h"

namespace {

constexpr char kTerminalDragResources[] = "SchemeArea";

bool Inside(const NDRect16& box, NDPoint16 at) {
  return at.x >= box.ori.x && at.y >= box.ori.y && at.x < box.ori.x + box.ext.x && at.y < box.ori.y + box.ext.y;
}

}  // namespace

MoveConnectEnum Port::MoveConnectTerminal(const char* portClass, unsigned long port, unsigned long term, long& offset,
                                          ChanList& connectors) {
  MoveConnectEnum outcome = MoveConnectNothing;
  offset = 0;
  ConditionList conditions;
  FWBlocker blocker("Port::MoveConnectTerminal", conditions);
  Dstring portType;
  if (blocker.Block() != 0 || CPortInfo::GetPortType(portClass, port, portType, conditions) != 0) return outcome;
  const NDRect16 area{{0, 0}, GetBox().ext};
  DragMarker marker(kTerminalDragResources, "MoveTerminalPointer");
  marker.MoveInto(this);
  const NDCursor* drag = DragCursor(kTerminalDragResources, "CursConnectDrag");
  const NDCursor* drop = DragCursor(kTerminalDragResources, "CursConnectDrop");
  const NDCursor* reject = DragCursor(kTerminalDragResources, "CursConnectReject");
  NDEvent::TrackDownBegin(this);
  NDPoint16 loc{};
  // The kit delivers motions and the release, never the press itself; no alarm fires (a poll
  // notice would rebuild the areas the drag points into).
  while (NDEvent::TrackDownWithoutAlarms(&loc)) {
    if (Inside(area, loc)) {
      outcome = MoveConnectMove;
      UseCursor(nullptr);
      const InsertSlot slot = FindInsertSlot(*this, loc.y, marker.Height());
      marker.PlaceAt(slot.top);
      const long k = long(slot.index), t = long(term);
      offset = k < t ? k - t + 1 : k - t;
      if (offset == 0) outcome = MoveConnectNothing;
      continue;
    }
    marker.Hide();
    offset = 0;
    auto* connector = dynamic_cast<VyrFrontendConnector*>(WidgetUnderPointer(*this, loc));
    if (connector == nullptr) {
      outcome = MoveConnectNothing;
      UseCursor(drag);
      continue;
    }
    if (!connector->IsConnectable(portType)) {
      outcome = MoveConnectNothing;
      UseCursor(reject);
      continue;
    }
    Dstring command, answer;
    command.sprintf(":%s:SGEN:CONN:%s%lu:TERM%lu:TRY? (@%s)", FrontdeskInst::GetAppHandle().c_str(), portClass, port,
                    term, connector->GetConnName().c_str());
    if (FrontdeskInst::Call(command, answer, conditions) != 0) continue;
    if (answer == "TRUE") {
      outcome = MoveConnectConnect;
      connector->GetConnList(connectors);
      UseCursor(drop);
    } else {
      outcome = MoveConnectNothing;
      UseCursor(reject);
    }
  }
  NDEvent::TrackDownEnd();
  marker.TakeOut();
  UseCursor(nullptr);
  return outcome;
}

int TerminalArea::MouseClickAction(ConditionList& conditions) {
  FWBlocker blocker("TerminalArea::MouseClickAction", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  const NDEventRec* event = NDEvent::Current();
  Port* port = GetPort();
  if (event == nullptr || event->button != 1 || !InstrumentIsProgramming() || port == nullptr) return 0;
  NDWgt::MouseHandled();
  if (event->clicks >= 2) return 0;
  const Dstring portClass = GetPortClass();
  const unsigned long portSuffix = GetPortSuffix(), term = mSuffix;
  long offset = 0;
  ChanList connectors;
  switch (port->MoveConnectTerminal(portClass.c_str(), portSuffix, term, offset, connectors)) {
    case MoveConnectMove:
      return CPortInfo::MoveTerm(portClass.c_str(), portSuffix, term, offset, conditions);
    case MoveConnectConnect:
      return CPortInfo::ConnectConns(portClass.c_str(), portSuffix, term, connectors, conditions);
    case MoveConnectNothing:
      break;
  }
  return 0;
}

void TerminalArea::NfyMouseClick(NDEventRec* event) {
  VyrPanel::NfyMouseClick(event);
  if (IsMouseHandled()) return;
  ConditionList conditions;
  // The command rebuilds the scheme: this area is gone when it returns.
  ShowSchemeError(conditions, MouseClickAction(conditions));
}

void Terminal::NfyTipMouseClick() {
  TerminalArea* area = Area();
  if (area == nullptr || !IsInitialized()) return;
  // The connectors lose their marks and the tip goes before the drag starts from the row; the
  // press's own motions and release are left to the drag.
  area->EndTip();
  CloseTip();
  ConditionList conditions;
  // The command rebuilds the scheme: this row and its tip are gone when it returns.
  ShowSchemeError(conditions, area->MouseClickAction(conditions));
}

void ConnLabelArea::NfyMouseClick(NDEventRec* event) {
  VyrPanel::NfyMouseClick(event);
  ConditionList conditions;
  FWBlocker blocker("ConnLabelArea::NfyMouseClick", conditions);
  if (IsMouseHandled() || event->button != 1 || !IsInitialized() || mTermArea == nullptr) return;
  if (blocker.Block() != 0 || !InstrumentIsProgramming()) return;
  NDWgt::MouseHandled();
  if (event->clicks >= 2) return;
  NDWin* win = GetWin();
  auto* modules = win != nullptr ? dynamic_cast<ModuleArea*>(win->GetNamedWgt("ModuleArea")) : nullptr;
  const NDCursor* dragging = DragCursor(kTerminalDragResources, "CursDisconnectDrag");
  const NDCursor* dropping = DragCursor(kTerminalDragResources, "CursDisconnectDrop");
  bool armed = false;
  NDEvent::TrackDownBegin(this);
  NDPoint16 loc{};
  while (NDEvent::TrackDownWithoutAlarms(&loc)) {
    const NDRect16 own = GetWinBox();
    const NDPoint16 at{std::int16_t(loc.x + own.ori.x), std::int16_t(loc.y + own.ori.y)};
    armed = modules != nullptr && Inside(modules->GetWinBox(), at);
    UseCursor(armed ? dropping : dragging);
  }
  NDEvent::TrackDownEnd();
  UseCursor(nullptr);
  if (!armed) return;
  const Dstring portClass = mTermArea->GetPortClass();
  const unsigned long port = mTermArea->GetPortSuffix(), term = mTermArea->GetTermSuffix();
  // The notice rebuilds the scheme: this label area is gone when the command returns.
  ShowSchemeError(conditions, CPortInfo::DisconnectConns(portClass.c_str(), port, term, conditions));
}
