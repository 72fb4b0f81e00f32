// pageapply.cpp - a component page's apply to every edited object, its group check boxes, its
// power-unit radios and row, and its pass/fail use check boxes
#include "qzframework/pages/qzPageApply.h"

#include <string>

#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/controls.h"
#include "winlite/window.h"
#include "winlite/messages.h"

HRESULT QzApplyToEachObject(IUnknown** objects, ULONG count, const std::function<void(IUnknown*)>& apply) {
  try {
    for (ULONG i = 0; i < count; ++i) apply(objects[i]);
  } catch (HRESULT failure) {
    return failure;
  }
  return S_OK;
}

bool QzIsChecked(winlite::HWND dialog, int id) {
  return winlite::SendMessage(winlite::GetDlgItem(dialog, id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
}

void QzCheckGroupMembers(winlite::HWND dialog, int group, const std::vector<int>& members) {
  const winlite::WPARAM state = QzIsChecked(dialog, group) ? winlite::BST_CHECKED : winlite::BST_UNCHECKED;
  for (int member : members) winlite::SendMessage(winlite::GetDlgItem(dialog, member), winlite::BM_SETCHECK, state, 0);
}

com::ComPtr<ITavMeasureBaseCustom> QzCustomOf(IUnknown* object) {
  com::ComPtr<ITavMeasureBaseCustom> custom;
  if (object) object->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid());
  return custom;
}

bool QzLoadPowerUnitRadios(winlite::HWND dialog, IUnknown* object, int wattsId, int dbmId) {
  LONG units = Volts;
  const com::ComPtr<ITavMeasureBaseCustom> custom = QzCustomOf(object);
  if (!custom || FAILED(custom->get_DisplayThresholdUnits(&units))) return false;
  const std::string shown = units == Watts ? "Watts" : units == dBm ? "dBm" : "";
  for (int id : {wattsId, dbmId}) {
    const winlite::HWND button = winlite::GetDlgItem(dialog, id);
    winlite::SendMessage(button, winlite::BM_SETCHECK,
                         winlite::GetWindowText(button) == shown ? winlite::BST_CHECKED : winlite::BST_UNCHECKED, 0);
  }
  return true;
}

HRESULT QzApplyPowerUnit(CqzTavMeasurePropPage& page, IUnknown** objects, ULONG count, bool watts) {
  return QzApplyToEachObject(objects, count, [&](IUnknown* object) {
    if (const com::ComPtr<ITavMeasureBaseCustom> custom = QzCustomOf(object))
      page.ReportSettingsError(static_cast<ITavMeasureBase*>(object),
                               custom->put_DisplayThresholdUnits(watts ? Watts : dBm), kDispidDisplayThresholdUnits,
                               "Power Unit", false);
  });
}

void QzShowPowerUnitRow(CqzTavMeasurePropPage& page, IUnknown* object, const std::vector<int>& row, int anchorId,
                        int lastId) {
  // The row is 18 dialog units high.
  constexpr int kRowHeight = 18;
  LONG type = MeasTypeElectrical;
  if (const com::ComPtr<ITavMeasureBaseCustom> custom = QzCustomOf(object)) custom->get_MeasurementType(&type);
  page.ShowControlGroup(row, anchorId, lastId, type == MeasTypeOptical, kRowHeight);
}

void QzShowUseChecks(winlite::HWND dialog, std::span<const int> ids,
                     const std::function<HRESULT(std::size_t, VARIANT_BOOL*)>& read) {
  for (std::size_t term = 0; term < ids.size(); ++term) {
    VARIANT_BOOL use = VARIANT_FALSE;
    read(term, &use);
    winlite::SendMessage(winlite::GetDlgItem(dialog, ids[term]), winlite::BM_SETCHECK,
                         use == VARIANT_TRUE ? winlite::BST_CHECKED : winlite::BST_UNCHECKED, 0);
  }
}

void QzApplyUseChecks(CqzTavMeasurePropPage& page, ITavMeasureBase* control, std::span<const int> ids, DISPID dispid,
                      const std::string& name, const std::function<HRESULT(std::size_t, VARIANT_BOOL)>& write) {
  for (std::size_t term = 0; term < ids.size(); ++term)
    page.ReportSettingsError(control, write(term, QzIsChecked(page.m_hWnd, ids[term]) ? VARIANT_TRUE : VARIANT_FALSE),
                             dispid, name, false);
}
