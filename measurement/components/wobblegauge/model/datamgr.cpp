// datamgr.cpp - the spectral-jitter data manager's wiring, record and measurement verdicts
#include "qzSubjectLock.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

CqzSPECJITDataMgr::CqzSPECJITDataMgr()
    : observer_(this, &CqzSPECJITDataMgr::UpdateMeasPassFail), menu_(*this, &CqzSPECJITMeasModel::GetCopiedData) {}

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
  Clear(false);
  observer_.DisconnectAll();
  passFail_.DetachAll();
}

void CqzSPECJITDataMgr::ConnectResult(CqzSPECJITDataPort& port) { observer_.Observe(&port.GetPassFailResults()); }

void CqzSPECJITDataMgr::ConnectResult(CqzSPECJITDataTerminal& terminal) {
  observer_.Observe(&terminal.GetPassFailResults());
}

bool CqzSPECJITDataMgr::CopyMarked(CqzDataMgrBase& source) {
  logger_.Log(4, "CopyMarked()");
  return CqzDataMgrBase_t::CopyMarked(source);
}

NqzTools::CqzNestablePopupMenu* CqzSPECJITDataMgr::PopupMenu() { return menu_.Prepare(); }

bool CqzSPECJITDataMgr::DeleteCopy() { return menu_.Clear(); }

bool CqzSPECJITDataMgr::CopyCommand() { return menu_.Copy(); }

bool CqzSPECJITDataMgr::PasteCommand() { return menu_.Paste(); }

HRESULT CqzSPECJITDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.Log(0, "PersistSave()");
  try {
    return CqzDataMgrBase_t::PersistSave(stream, clearDirty, version);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzSPECJITDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.Log(0, "PersistLoad()");
  const HRESULT result = CqzDataMgrBase_t::PersistLoad(stream, version);
  if (SUCCEEDED(result)) UpdateMeasPassFail();
  return result;
}

void CqzSPECJITDataMgr::UpdateMeasPassFail() {
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().Reset();
  for (CqzSPECJITDataTerminal& terminal : GetTerminalList())
    if (terminal.IsPartOfCalculation()) lock.GetObject().CombineWith(terminal.GetPassFailResults().Value());
  for (CqzSPECJITDataPort& port : GetPortList())
    if (port.IsPartOfCalculation()) lock.GetObject().CombineWith(port.GetPassFailResults().Value());
}
