// powerunitradios.cpp - the watts and dBm radios of a page that writes the display threshold unit
#include "qzframework/pages/qzPowerUnitRadios.h"

#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

bool CqzPowerUnitRadios::OnCommand(CqzTavMeasurePropPage& page, winlite::WPARAM wParam) {
  const int id = winlite::LOWORD(wParam);
  if (winlite::HIWORD(wParam) != winlite::BN_CLICKED || (id != wattsId_ && id != dbmId_)) return false;
  changed_ = true;
  page.SetDirty(true);
  return true;
}

void CqzPowerUnitRadios::Load(winlite::HWND dialog, IUnknown* object) {
  if (QzLoadPowerUnitRadios(dialog, object, wattsId_, dbmId_)) changed_ = false;
}

HRESULT CqzPowerUnitRadios::Apply(CqzTavMeasurePropPage& page, HRESULT applied, IUnknown** objects, ULONG count,
                                  DISPID dispid) {
  if (FAILED(applied) || !changed_ || (dispid != -1 && dispid != kDispidDisplayThresholdUnits)) return applied;
  const HRESULT set = QzApplyPowerUnit(page, objects, count, QzIsChecked(page.m_hWnd, wattsId_));
  if (SUCCEEDED(set)) changed_ = false;
  return set;
}
