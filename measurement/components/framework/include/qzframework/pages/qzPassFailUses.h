// qzPassFailUses.h - the use check boxes of a Pass/Fail page whose control switches each check by
// GetPassFailUse and SetPassFailUse(term, use): shown before the page's limits and written before
// them, with the control's drawing off meanwhile
//   const com::ComPtr<IqzMeasureDUTOutput> control = QzShowPassFailUses(*this, dispid, kUseIds, DUTOutputOf);
//   return QzApplyPassFailUses(*this, objects, count, dispid, kUseIds, kSetPassFailUse, DUTOutputOf, ...);
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "com/dispatch.h"
#include "com/unknown.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

// The enumeration of the terms a control's use flags take.
template <class Control, class Use>
Use QzPassFailUseOf(HRESULT (Control::*)(Use, VARIANT_BOOL*));

// For -1 or a change of the measurement type, after the page's reload: the first object's
// control with its use checks shown from it; null for another change or without a control.
template <class Control>
com::ComPtr<Control> QzShowPassFailUses(CqzTavMeasurePropPage& page, DISPID dispid, std::span<const int> useIds,
                                        com::ComPtr<Control> (*controlOf)(IUnknown*)) {
  using Use = decltype(QzPassFailUseOf(&Control::GetPassFailUse));
  page.CallOnMinusOne(dispid);
  if (dispid != -1 && dispid != kDispidMeasurementType) return {};
  if (page.ObjectCount() == 0 || page.m_hWnd == nullptr) return {};
  com::ComPtr<Control> control = controlOf(page.Objects()[0]);
  if (!control) return {};
  QzShowUseChecks(page.m_hWnd, useIds,
                  [&](std::size_t term, VARIANT_BOOL* use) { return control->GetPassFailUse(Use(term), use); });
  return control;
}

// The bound properties; for every change at once (-1) also every object's use flags, refused
// under setUse, and then its limits (applyLimits), with the object's drawing off meanwhile.
template <class Control>
HRESULT QzApplyPassFailUses(CqzTavMeasurePropPage& page, IUnknown** objects, ULONG count, DISPID dispid,
                            std::span<const int> useIds, DISPID setUse, com::ComPtr<Control> (*controlOf)(IUnknown*),
                            const std::function<void(Control&)>& applyLimits) {
  using Use = decltype(QzPassFailUseOf(&Control::GetPassFailUse));
  const HRESULT applied = page.CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied) || dispid != -1) return applied;
  return QzApplyToEachObject(objects, count, [&](IUnknown* object) {
    const com::ComPtr<Control> control = controlOf(object);
    if (!control) return;
    // Back on afterwards only when it was on.
    CqzRedrawingOff redrawing(control.Get());
    QzApplyUseChecks(page, control.Get(), useIds, setUse, "", [&](std::size_t term, VARIANT_BOOL use) {
      return control->SetPassFailUse(Use(term), use);
    });
    applyLimits(*control.Get());
  });
}
