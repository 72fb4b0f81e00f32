// pointcriteria.cpp - the Parameters pages' criteria for moving to the next measurement point:
// compared bits, the error limit with its switch and the edge resolution optimization
#include "qzframework/pages/qzPointCriteria.h"

#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageItems.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

std::vector<winlite::DialogItem> CqzPointCriteria::CountItems() {
  return {QzLabel("Number of Compared Bits:", -1, 6, 8, 90, 10, 0), QzEditBox(kComparedBitsId, 100, 6, 80),
          QzCheckBox("Number of Errors:", kUseMaxErrorId, 6, 24, 90), QzEditBox(kMaxErrorId, 100, 22, 80)};
}

void CqzPointCriteria::Take(CqzTavMeasurePropPage& page) {
  page.SetDependents(kUseMaxErrorId, {kMaxErrorId});
  comparedBits_.SubclassDlgItem(kComparedBitsId, page.m_hWnd);
  comparedBits_.SetInputMode(0);
  maxError_.SubclassDlgItem(kMaxErrorId, page.m_hWnd);
  maxError_.SetInputMode(0);
  page.AddEngEdit(comparedBits_);
  page.AddEngEdit(maxError_);
}

bool CqzPointCriteria::OnCommand(CqzTavMeasurePropPage& page, winlite::UINT message, winlite::WPARAM wParam) {
  if (message != winlite::WM_COMMAND || winlite::HIWORD(wParam) != winlite::BN_CLICKED) return false;
  const int id = winlite::LOWORD(wParam);
  if (id != kUseMaxErrorId && id != kEdgeOptimizationId) return false;
  page.ApplyCheckBox(id);
  if (id == kUseMaxErrorId) page.EnableDependents(kUseMaxErrorId);
  page.SetDirty(true);
  return true;
}

void CqzPointCriteria::AddDispids(std::vector<DISPID>& dispids) const {
  dispids.insert(dispids.end(), {kDispidMaxComparedBits, kDispidUseMaxError, kDispidMaxError, edgeOptimization_});
}

void CqzPointCriteria::Load(CqzTavMeasurePropPage& page, DISPID dispid) const {
  const bool all = dispid == -1;
  if (all || dispid == kDispidMaxComparedBits) page.LoadEngEdit(kComparedBitsId, kDispidMaxComparedBits);
  if (all || dispid == kDispidUseMaxError) page.LoadCheckBox(kUseMaxErrorId, kDispidUseMaxError);
  if (all || dispid == kDispidMaxError) page.LoadEngEdit(kMaxErrorId, kDispidMaxError);
  if (all || dispid == edgeOptimization_) page.LoadCheckBox(kEdgeOptimizationId, edgeOptimization_);
  page.EnableDependents(kUseMaxErrorId);
}
