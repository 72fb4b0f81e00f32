// datamgr.cpp - the spectral-jitter data manager's wiring, record and measurement verdicts
#include "qzSubjectLock.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

CqzSPECJITDataMgr::CqzSPECJITDataMgr() : observer_(this, &CqzSPECJITDataMgr::RecomputePassFail) {}

CqzSPECJITDataMgr::~CqzSPECJITDataMgr() = default;

void CqzSPECJITDataMgr::Initalize() {
  logger_.Log(4, "Initalize()");
  CqzSPECJITMeasModel* model = Model();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  observer_.Observe(&model->GetUpdateListsSubject());
}

void CqzSPECJITDataMgr::Finalize() {
  logger_.Log(5, "Finalize()");
  Clear(true);
  observer_.DisconnectAll();
  passFail_.DetachAll();
}

void CqzSPECJITDataMgr::OnPortAdded(CqzSPECJITDataPort& port) { observer_.Observe(&port.GetPassFailResults()); }

void CqzSPECJITDataMgr::OnTerminalAdded(CqzSPECJITDataTerminal& terminal) {
  observer_.Observe(&terminal.GetPassFailResults());
}

HRESULT CqzSPECJITDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.Log(0, "PersistSave()");
  return CqzDataMgrBase_t::PersistSave(stream, clearDirty, version);
}

HRESULT CqzSPECJITDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.Log(0, "PersistLoad()");
  const HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) RecomputePassFail();
  return result;
}

void CqzSPECJITDataMgr::RecomputePassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().Reset();
  for (CqzSPECJITDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) lock.GetObject().CombineWith(terminal.GetPassFailResults().Value());
  for (CqzSPECJITDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) lock.GetObject().CombineWith(port.GetPassFailResults().Value());
}
