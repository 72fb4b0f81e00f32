// eyedatamgr.cpp - the eye data manager's wiring to its model, its record and the measurement's
// pass/fail record
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzSubjectLock.h"
#include "qzframework/persist/qzCopiedData.h"

CqzEYEDataMgr::CqzEYEDataMgr() : observer_(this, &CqzEYEDataMgr::RecomputePassFail) {}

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

bool CqzEYEDataMgr::ClearCopied() {
  CqzEYEMeasModel* model = Model();
  // Destroys this manager: nothing of it is touched after.
  return IsCopied() && model != nullptr && NqzCopiedData::Remove(*model, model->GetCopiedData(), *this);
}

bool CqzEYEDataMgr::CopyAll() {
  MarkAllForCopy();
  return Model() != nullptr && SUCCEEDED(Model()->CopyDataToClipboard());
}

bool CqzEYEDataMgr::Paste() { return Model() != nullptr && SUCCEEDED(Model()->PasteData()); }

NqzTools::CqzNestablePopupMenu* CqzEYEDataMgr::PopupMenu() {
  clearItem_.GetCall().Bind(this, &CqzEYEDataMgr::ClearCopied);
  copyItem_.GetCall().Bind(this, &CqzEYEDataMgr::CopyAll);
  pasteItem_.GetCall().Bind(this, &CqzEYEDataMgr::Paste);
  clearItem_.SetEnabled(IsCopied());
  copyItem_.SetEnabled(Model() != nullptr && Model()->CanCopyData());
  pasteItem_.SetEnabled(Model() != nullptr && Model()->CanPasteData());
  menu_.SetText(GetName().c_str());
  menu_.RemoveAllItems();
  menu_.AddItem(&copyItem_);
  menu_.AddItem(&pasteItem_);
  menu_.AddItem(&clearItem_);
  return &menu_;
}
