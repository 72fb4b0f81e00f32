// eyedatamgr.cpp - the eye data manager's wiring to its model, its record and the measurement's
// pass/fail record
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzSubjectLock.h"

CqzEYEDataMgr::CqzEYEDataMgr()
    : observer_(this, &CqzEYEDataMgr::RecomputePassFail), menu_(*this, &CqzEYEMeasModel::GetCopiedData) {}

CqzEYEDataMgr::~CqzEYEDataMgr() = default;

void CqzEYEDataMgr::Initalize() {
  logger_.Log(4, "Initalize()");
  CqzEYEMeasModel* model = Model();
  if (model == nullptr) return;
  passFail_.AttachGate(model->GetGatekeeper().GetGate());
  observer_.Observe(&model->GetUpdateListsSubject());
}

void CqzEYEDataMgr::Finalize() {
  logger_.Log(5, "Finalize()");
  Clear(true);
  observer_.DisconnectAll();
  passFail_.DetachAll();
}

void CqzEYEDataMgr::OnPortAdded(CqzEYEDataPort& port) { observer_.Observe(&port.GetPassFailResultsSubject()); }

void CqzEYEDataMgr::OnTerminalAdded(CqzEYEDataTerminal& terminal) {
  observer_.Observe(&terminal.GetPassFailResultsSubject());
}

HRESULT CqzEYEDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.Log(0, "PersistSave()");
  return CqzDataMgrBase_t::PersistSave(stream, clearDirty, version);
}

HRESULT CqzEYEDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.Log(0, "PersistLoad()");
  const HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) RecomputePassFail();
  return result;
}

void CqzEYEDataMgr::RecomputePassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject() = CqzEYEDataPassFailAnalysisResults(true);
  for (CqzEYEDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) lock.GetObject().Combine(terminal.GetPassFailResultsSubject().Value());
  for (CqzEYEDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) lock.GetObject().Combine(port.GetPassFailResultsSubject().Value());
}

// Destroys this manager when it is a copied one: nothing of it is touched after.
bool CqzEYEDataMgr::ClearCopied() { return menu_.Clear(); }

bool CqzEYEDataMgr::CopyAll() { return menu_.Copy(); }

bool CqzEYEDataMgr::Paste() { return menu_.Paste(); }

NqzTools::CqzNestablePopupMenu* CqzEYEDataMgr::PopupMenu() { return menu_.Prepare(); }
