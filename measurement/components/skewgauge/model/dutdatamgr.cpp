// dutdatamgr.cpp - the output timing data manager's copies with their clock terminals, its menu
// and its failures
#include <cstdio>
#include <cstdint>

#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"

// Keeps each data port linked to the terminal that clocks it while ports are copied, edited and
// queried. The link is a pointer to a terminal, so a copied manager finds it again by port and
// terminal id, and a change of the link also updates the clock flag and edge of the terminals
// concerned. Failures pass through Fail, which records code and text on the model, if there is
// one, and hands the code back to the caller.
CqzDUTDataMgr::CqzDUTDataMgr()
    : menu_(*this, &CqzDUTMeasModel::GetCopiedData) {}

NqzTools::CqzNestablePopupMenu* CqzDUTDataMgr::PopupMenu() { return menu_.Prepare(); }

bool CqzDUTDataMgr::CopyMarked(CqzDataMgrBase& source) {
  if (!Base::CopyMarked(source)) return false;
  // A source of another manager type gives null here; the copy still succeeds, but no clocks are
  // linked.
  auto* original = dynamic_cast<CqzDUTDataMgr*>(&source);
  for (CqzDUTDataPort& port : GetPortList()) {
    const CqzDUTDataPort* from = original != nullptr ? original->GetPort(port.GetPortId()) : nullptr;
    const CqzDUTDataTerminal* clock = from != nullptr ? from->GetClockDataTerminal() : nullptr;
    // The terminal is looked up in this manager, because the source's pointer would tie the port
    // to another manager's data.
    if (clock != nullptr) port.SetClockTerminal(GetTerminal(clock->GetPortId(), clock->GetTerminalId()));
  }
  return true;
}

HRESULT CqzDUTDataMgr::Fail(HRESULT code, const std::string& text) {
  if (CqzDUTMeasModel* model = Model()) model->SetLastMeasError(code, text);
  return code;
}

HRESULT CqzDUTDataMgr::SetClockTerminal(std::int32_t dataPortId, std::int32_t clockPortId,
                                        std::int32_t clockTerminalId, std::int32_t edge) {
  try {
    CqzDUTDataPort* port = GetPort(dataPortId);
    if (port == nullptr || edge < EdgeNone || edge > EdgeBoth) return Fail(E_INVALIDARG, "");
    CqzDUTDataTerminal* clock = edge == EdgeNone ? nullptr : GetTerminal(clockPortId, clockTerminalId);
    // Ids of 0 or less without a matching terminal mean no clock and clear the link. With edge 0,
    // ids 3 and 2 are refused if unknown, while -1 and -1 remove the clock.
    if (edge != EdgeNone && clock == nullptr && (clockPortId > 0 || clockTerminalId > 0))
      return Fail(E_INVALIDARG, "");
    auto lock = UpdateLock();
    // The former clock is released before the new one is marked. Both can be the same terminal,
    // and the reverse order would leave it unmarked.
    if (CqzDUTDataTerminal* former = port->GetClockDataTerminal()) former->SetIsClock(false);
    if (clock != nullptr) {
      clock->SetIsClock(true);
      clock->SetClockEdge(ClockEdgeEnums(edge));
    }
    port->SetClockTerminal(clock);
    return S_OK;
  } catch (...) {
    Fail(HRESULT(std::int32_t(0xE0110002u)), "");
    return E_FAIL;
  }
}

HRESULT CqzDUTDataMgr::GetClockTerminal(std::int32_t dataPortId, std::int32_t& clockPortId,
                                        std::int32_t& clockTerminalId, std::int32_t& edge) {
  CqzDUTDataPort* port = GetPort(dataPortId);
  if (port == nullptr) {
    char text[120];
    std::snprintf(text, sizeof text, "GetClockTerminal function failed.\nNo clock terminal found for ID = %d",
                  dataPortId);
    return Fail(E_INVALIDARG, text);
  }
  const IqzDUTDataClock* clock = port->GetClockTerminal();
  // A port without a clock is a success that answers -1 three times; an unknown port leaves the
  // outputs untouched.
  clockPortId = clock != nullptr ? clock->GetPortId() : -1;
  clockTerminalId = clock != nullptr ? clock->GetTerminalId() : -1;
  edge = clock != nullptr ? clock->GetClockEdge() : -1;
  return S_OK;
}

std::list<CqzDUTDataPort*> CqzDUTDataMgr::GetClocksParentDataPorts(const IqzDUTDataClock* clock) {
  std::list<CqzDUTDataPort*> ports;
  try {
    // Several ports can share one clock. The null test keeps ports without a clock from matching a
    // null argument.
    for (CqzDUTDataPort& port : GetPortList())
      if (clock != nullptr && port.GetClockTerminal() == clock) ports.push_back(&port);
  } catch (...) {
    Fail(E_FAIL, "GetClocksParentDataPort function failed.");
  }
  return ports;
}

std::list<CqzDUTDataPort*> CqzDUTDataMgr::GetClocksParentDataPorts(std::int32_t portId, std::int32_t terminalId) {
  return GetClocksParentDataPorts(GetTerminal(portId, terminalId));
}
