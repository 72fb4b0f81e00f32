// eyedatamgr.cpp - the eye data manager's wiring to its model, its record and its menu
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"

CqzEYEDataMgr::CqzEYEDataMgr()
    : menu_(*this, &CqzEYEMeasModel::GetCopiedData) {}

void CqzEYEDataMgr::Initalize() {
  logger_.Log(4, "Initalize()");
  CqzVerdictDataMgr_t::Initalize();
}

void CqzEYEDataMgr::Finalize() {
  logger_.Log(5, "Finalize()");
  CqzVerdictDataMgr_t::Finalize();
}

HRESULT CqzEYEDataMgr::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.Log(0, "PersistSave()");
  return Base::PersistSave(stream, clearDirty, version);
}

HRESULT CqzEYEDataMgr::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.Log(0, "PersistLoad()");
  return CqzVerdictDataMgr_t::PersistLoad(stream, version);
}

// Destroys this manager when it is a copied one: nothing of it is touched after.
bool CqzEYEDataMgr::ClearCopied() { return menu_.Clear(); }

bool CqzEYEDataMgr::CopyAll() { return menu_.Copy(); }

bool CqzEYEDataMgr::Paste() { return menu_.Paste(); }

NqzTools::CqzNestablePopupMenu* CqzEYEDataMgr::PopupMenu() { return menu_.Prepare(); }
