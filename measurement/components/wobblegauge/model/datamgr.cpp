// datamgr.cpp - the spectral-jitter data manager's logged wiring, record and menu
#include "wobblegauge/qzSPECJITMeasModel.h"

// Wraps the verdict data manager with log entries and a popup menu. The menu is built on this
// manager and the model's GetCopiedData, and the copy, paste and delete commands pass straight to
// it. Wiring, marked copies and the stored record are logged and then left to the base classes.
CqzSPECJITDataMgr::CqzSPECJITDataMgr()
    : menu_(*this, &CqzSPECJITMeasModel::GetCopiedData) {}

void CqzSPECJITDataMgr::Initalize() {
  logger_.Log(4, "Initalize()");
  CqzVerdictDataMgr_t::Initalize();
}

void CqzSPECJITDataMgr::Finalize() {
  logger_.Log(5, "Finalize()");
  Clear(false);
  ReleaseVerdicts();
}

bool CqzSPECJITDataMgr::CopyMarked(CqzDataMgrBase& source) {
  logger_.Log(4, "CopyMarked()");
  return Base::CopyMarked(source);
}

NqzTools::CqzNestablePopupMenu* CqzSPECJITDataMgr::PopupMenu() { return menu_.Prepare(); }

bool CqzSPECJITDataMgr::DeleteCopy() { return menu_.Clear(); }

bool CqzSPECJITDataMgr::CopyCommand() { return menu_.Copy(); }

bool CqzSPECJITDataMgr::PasteCommand() { return menu_.Paste(); }

HRESULT CqzSPECJITDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.Log(0, "PersistSave()");
  try {
    // An exception from the base save is returned as E_FAIL.
    return Base::PersistSave(stream, clearDirty, version);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzSPECJITDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.Log(0, "PersistLoad()");
  return CqzVerdictDataMgr_t::PersistLoad(stream, version);
}

