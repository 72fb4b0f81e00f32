// femdatamgr.cpp - the fast eye-mask data manager's wiring and the measurement's verdicts
#include "stencilgauge/qzFEMDataMgr.h"

#include "qzSubjectLock.h"
#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDataMgr::CqzFEMDataMgr()
    : observer_(this, &CqzFEMDataMgr::UpdateMeasPassFail), menu_(*this, &CqzFEMMeasModel::GetCopiedDataSets) {}

CqzFEMDataMgr::~CqzFEMDataMgr() { observer_.DisconnectAll(); }

NqzTools::CqzNestablePopupMenu* CqzFEMDataMgr::PopupMenu() { return menu_.Prepare(); }

void CqzFEMDataMgr::Initalize() {
  CqzFEMMeasModel* model = Model();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  observer_.Observe(&model->GetAttributes().GetPassFailAnalysis());
  observer_.Observe(&model->GetUpdateListsSubject());
}

void CqzFEMDataMgr::Finalize() {
  Clear(true);
  observer_.DisconnectAll();
  passFail_.DetachAll();
}

void CqzFEMDataMgr::OnPortAdded(CqzFEMDataPort& port) { observer_.Observe(&port.GetPassFailResults()); }

void CqzFEMDataMgr::OnTerminalAdded(CqzFEMDataTerminal& terminal) { observer_.Observe(&terminal.GetPassFailResults()); }

HRESULT CqzFEMDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  const HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) UpdateMeasPassFail();
  return result;
}

void CqzFEMDataMgr::UpdateMeasPassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  CqzFEMDataPassFailAnalysisResults& results = lock.GetObject();
  results.Reset();
  for (CqzFEMDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) results.Combine(terminal.GetPassFailResults().Value());
  for (CqzFEMDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) results.Combine(port.GetPassFailResults().Value());
}
