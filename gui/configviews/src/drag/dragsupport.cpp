// dragsupport.cpp - the insert slot, the scheme element under the pointer, the drag marker and
// the drag cursors
#include "configviews/dragsupport.h"

#include "configviews/portarea.h"
#include "configviews/terminalarea.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/portinfo.h"

InsertSlot FindInsertSlot(const Port& port, int y, int markerHeight) {
  InsertSlot slot;
  const unsigned long count = port.GetNumTerms();
  for (slot.index = 0; slot.index < count; ++slot.index) {
    const NDRect16& box = port.GetTermArea(slot.index)->GetBox();
    if (y <= box.ori.y + box.ext.y / 2) {
      slot.top = box.ori.y - markerHeight;
      return slot;
    }
  }
  if (count > 0) {
    const NDRect16& last = port.GetTermArea(count - 1)->GetBox();
    slot.top = last.ori.y + last.ext.y;
  }
  return slot;
}

NDWgt* WidgetUnderPointer(const NDWgt& tracked, NDPoint16 loc, NDPoint16* winLoc) {
  NDWin* win = tracked.GetWin();
  if (win == nullptr) return nullptr;
  const NDRect16 box = tracked.GetWinBox();
  const NDPoint16 at{std::int16_t(loc.x + box.ori.x), std::int16_t(loc.y + box.ori.y)};
  if (winLoc != nullptr) *winLoc = at;
  return win->GetWgtOnLoc(&at);
}

namespace {

template <class Kind>
Kind* SelfOrParent(NDWgt* wgt) {
  if (auto* self = dynamic_cast<Kind*>(wgt)) return self;
  return dynamic_cast<Kind*>(wgt->GetParent());
}

}  // namespace

DropTargets DropTargets::Of(NDWgt* wgt) {
  DropTargets targets;
  if (wgt == nullptr) return targets;
  targets.terminal = SelfOrParent<TerminalArea>(wgt);
  targets.dataPort = SelfOrParent<DataPort>(wgt);
  targets.pulsePort = SelfOrParent<PulsePort>(wgt);
  targets.dataArea = SelfOrParent<DataPortArea>(wgt);
  targets.pulseArea = SelfOrParent<PulsePortArea>(wgt);
  return targets;
}

Port* DropTargets::AnyPort() const {
  if (dataPort != nullptr) return dataPort;
  return pulsePort;
}

const NDCursor* DragCursor(const char* module, const char* name) {
  return dynamic_cast<const NDCursor*>(NDRLib::Find(module, name));
}

DragMarker::DragMarker(const char* module, const char* name) {
  NDRes* made = NDRes::LoadDetach(module, name);
  mWgt = dynamic_cast<NDWgt*>(made);
  if (mWgt == nullptr) {
    NDResDelete(made);
    return;
  }
  mBox = mWgt->GetBox();
  mWgt->Hide();
}

DragMarker::~DragMarker() {
  TakeOut();
  if (mWgt == nullptr) return;
  mWgt->End();
  NDResDelete(mWgt);
}

void DragMarker::MoveInto(Port* port) {
  if (mWgt == nullptr || port == mPort) return;
  TakeOut();
  mWgt->Hide();
  port->AddWgtAtIndex(mWgt, 0);
  mPort = port;
}

void DragMarker::TakeOut() {
  if (mPort == nullptr) return;
  mPort->RemoveWgt(mWgt);
  mPort = nullptr;
}

void DragMarker::PlaceAt(int top) {
  if (mWgt == nullptr) return;
  NDRect16 box = mBox;
  box.ori.y = std::int16_t(top);
  const NDRect16& now = mWgt->GetBox();
  if (now.ori.x != box.ori.x || now.ori.y != box.ori.y || now.ext.x != box.ext.x || now.ext.y != box.ext.y)
    mWgt->SetBox(&box);
  mWgt->Show();
}

void DragMarker::Hide() {
  if (mWgt != nullptr) mWgt->Hide();
}

QuietPortEdits::QuietPortEdits() { CPortInfo::DisableNotifications(); }
QuietPortEdits::~QuietPortEdits() { CPortInfo::EnableNotifications(); }

int SendPortSummary(const char* portClass, unsigned long port, unsigned long terminal, unsigned long events,
                    ConditionList& conditions) {
  CPortInfo::EnableNotifications();
  PortChangeRecord record{portClass, port, terminal};
  CPortInfo::SetDsNfyData(&record);
  const int result = CPortInfo::SendNotifications(portClass, events, conditions);
  CPortInfo::SetDsNfyData(nullptr);
  return result;
}
