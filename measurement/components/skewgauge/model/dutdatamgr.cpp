// dutdatamgr.cpp - the output timing data manager's wiring, clock terminals and the measurement's
// verdicts
#include <cstdio>

#include "qzSubjectLock.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTMeasModel.h"

CqzDUTDataMgr::CqzDUTDataMgr()
    : observer_(this, &CqzDUTDataMgr::UpdatePassFail), menu_(*this, &CqzDUTMeasModel::GetCopiedData) {}

NqzTools::CqzNestablePopupMenu* CqzDUTDataMgr::PopupMenu() { return menu_.Prepare(); }

CqzDUTDataMgr::~CqzDUTDataMgr() { observer_.DisconnectAll(); }

void CqzDUTDataMgr::Initalize() {
  CqzDUTMeasModel* model = Model();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  observer_.Observe(&model->GetUpdateListsSubject());
}

void CqzDUTDataMgr::Finalize() {
  Clear(true);
  observer_.DisconnectAll();
  passFail_.DetachAll();
}

bool CqzDUTDataMgr::CopyMarked(CqzDataMgrBase& source) {
  if (!CqzDataMgrBase_t::CopyMarked(source)) return false;
  auto* original = dynamic_cast<CqzDUTDataMgr*>(&source);
  for (CqzDUTDataPort& port : GetPortList()) {
    const CqzDUTDataPort* from = original != nullptr ? original->GetPort(port.GetPortId()) : nullptr;
    const CqzDUTDataTerminal* clock = from != nullptr ? from->GetClockDataTerminal() : nullptr;
    if (clock != nullptr) port.SetClockTerminal(GetTerminal(clock->GetPortId(), clock->GetTerminalId()));
  }
  return true;
}

void CqzDUTDataMgr::OnPortAdded(CqzDUTDataPort& port) { observer_.Observe(&port.GetPassFailResults()); }

void CqzDUTDataMgr::OnTerminalAdded(CqzDUTDataTerminal& terminal) { observer_.Observe(&terminal.GetPassFailResults()); }

HRESULT CqzDUTDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  const HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) UpdatePassFail();
  return result;
}

void CqzDUTDataMgr::UpdatePassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject() = CqzDUTDataPassFailAnalysisResults();
  for (CqzDUTDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) lock.GetObject().Combine(terminal.GetPassFailResults().Value());
  for (CqzDUTDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) lock.GetObject().Combine(port.GetPassFailResults().Value());
}

HRESULT CqzDUTDataMgr::Fail(HRESULT code, const std::string& text) {
  if (CqzDUTMeasModel* model = Model()) model->SetLastMeasError(code, text);
  return code;
}

HRESULT CqzDUTDataMgr::SetClockTerminal(std::int32_t dataPortId, std::int32_t clockPortId,
                                        std::int32_t clockTerminalId, std::int32_t edge) {
  CqzDUTDataPort* port = GetPort(dataPortId);
  if (port == nullptr || edge < EdgeNone || edge > EdgeBoth) return Fail(E_INVALIDARG, "");
  CqzDUTDataTerminal* clock = edge == EdgeNone ? nullptr : GetTerminal(clockPortId, clockTerminalId);
  if (edge != EdgeNone && clock == nullptr && (clockPortId > 0 || clockTerminalId > 0)) return Fail(E_INVALIDARG, "");
  CqzDUTMeasModel* model = Model();
  if (model != nullptr) model->LockUpdates(true);
  if (CqzDUTDataTerminal* former = port->GetClockDataTerminal()) former->SetIsClock(false);
  if (clock != nullptr) {
    clock->SetIsClock(true);
    clock->SetClockEdge(ClockEdgeEnums(edge));
  }
  port->SetClockTerminal(clock);
  if (model != nullptr) model->LockUpdates(false);
  return S_OK;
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
  clockPortId = clock != nullptr ? clock->GetPortId() : -1;
  clockTerminalId = clock != nullptr ? clock->GetTerminalId() : -1;
  edge = clock != nullptr ? clock->GetClockEdge() : -1;
  return S_OK;
}
