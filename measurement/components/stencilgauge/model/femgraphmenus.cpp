// femgraphmenus.cpp - the fast eye-mask graph's "View Settings" submenu: each item checked from
// one attribute and writing it back when chosen; the power units only for optical measurements
#include "qzSubjectLock.h"
#include "stencilgauge/qzFEMDrawGraphPopupMenus.h"
#include "stencilgauge/qzFEMMeasModel.h"

using NqzTools::IqzPopupMenuItem;

// Prepare refreshes the check marks from the model's attributes and then refills the submenu, so
// the menu has to be prepared again before it is shown with changed settings. The setters store
// the same numbers that the checks compare: errors 0 all, 1 zeros, 2 ones; timing 0 unit
// intervals, 1 seconds; threshold units 1 watts, 2 dBm. FemModel gives null when there is no model
// or it is of another type, and Prepare then leaves the check marks as they were.
CqzFEMMeasModel* CqzFEMDrawGraphPopupMenus::FemModel() const { return dynamic_cast<CqzFEMMeasModel*>(Model()); }

NqzTools::CqzNestablePopupMenu& CqzFEMDrawGraphPopupMenus::Prepare() {
  NqzTools::CqzNestablePopupMenu& root = PopupMenu();
  bool optical = false;
  if (CqzFEMMeasModel* model = FemModel()) {
    CqzFEMMeasModelAttributes& a = model->GetAttributes();
    const std::int32_t errors = a.GetAnalyzeErrors().Value();
    const std::int32_t timing = a.GetConversionContext().Value().timingUnits;
    const std::int32_t units = a.GetThresholdUnits().Value();
    allErrors_.SetChecked(errors == 0);
    errors1s_.SetChecked(errors == 2);
    errors0s_.SetChecked(errors == 1);
    unitInterval_.SetChecked(timing == 0);
    seconds_.SetChecked(timing == 1);
    watts_.SetChecked(units == 1);
    dbm_.SetChecked(units == 2);
    optical = model->GetSetup().GetMeasurementTypeSubject().Value() == MeasTypeOptical;
  }
  // Without a model optical is still false, so the power units are disabled as well as left out.
  watts_.SetEnabled(optical);
  dbm_.SetEnabled(optical);
  // The items are members that are added again on each call, so the old entries have to go first
  // or they would appear twice.
  viewMenu_.RemoveAllItems();
  for (IqzPopupMenuItem* item : {static_cast<IqzPopupMenuItem*>(&allErrors_), static_cast<IqzPopupMenuItem*>(&errors1s_),
                                 static_cast<IqzPopupMenuItem*>(&errors0s_), static_cast<IqzPopupMenuItem*>(&separators_[0]),
                                 static_cast<IqzPopupMenuItem*>(&unitInterval_), static_cast<IqzPopupMenuItem*>(&seconds_)})
    viewMenu_.AddItem(item);
  // The second separator comes in only with the power units, so the submenu never ends in a
  // separator.
  if (optical)
    for (IqzPopupMenuItem* item : {static_cast<IqzPopupMenuItem*>(&separators_[1]), static_cast<IqzPopupMenuItem*>(&watts_),
                                   static_cast<IqzPopupMenuItem*>(&dbm_)})
      viewMenu_.AddItem(item);
  root.RemoveAllItems();
  root.AddItem(&viewMenu_);
  return root;
}

CqzFEMMeasModelAttributes* CqzFEMDrawGraphPopupMenus::ModelAttributes() const {
  CqzFEMMeasModel* model = FemModel();
  return model ? &model->GetAttributes() : nullptr;
}

bool CqzFEMDrawGraphPopupMenus::SetErrors(std::int32_t kind) {
  return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, kind);
}

bool CqzFEMDrawGraphPopupMenus::SetTimingUnits(std::int32_t units) {
  // Timing units are one field of the conversion context, so they are changed in place under its
  // lock and the other fields keep their values.
  if (CqzFEMMeasModelAttributes* attributes = ModelAttributes()) {
    CqzFEMMeasModelAttributes::ContextLock lock(attributes->GetConversionContext());
    lock.GetObject().timingUnits = units;
  }
  return true;
}

bool CqzFEMDrawGraphPopupMenus::SetThresholdUnits(std::int32_t units) {
  return Store(ModelAttributes(), &Attributes::GetThresholdUnits, units);
}
