// femdatamgr.cpp - the fast eye-mask data manager's menu
#include "stencilgauge/qzFEMDataMgr.h"

#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDataMgr::CqzFEMDataMgr() : menu_(*this, &CqzFEMMeasModel::GetCopiedDataSets) {}

NqzTools::CqzNestablePopupMenu* CqzFEMDataMgr::PopupMenu() { return menu_.Prepare(); }
