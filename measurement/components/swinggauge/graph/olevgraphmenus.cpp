// olevgraphmenus.cpp - the output level graph's "View Settings" submenu: each item checked from
// one attribute and writing it back when chosen; the scale items only outside the Q view, the
// power units only for optical measurements
#include <vector>

#include "swinggauge/qzOLEVDrawGraphPopupMenus.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "swinggauge/qzOLEVPlotInformation.h"

using NqzTools::IqzPopupMenuItem;

// Gives null both without a model and with a model of another type, so each caller has to test the
// result.
CqzOLEVMeasModel* CqzOLEVDrawGraphPopupMenus::OlevModel() const { return dynamic_cast<CqzOLEVMeasModel*>(Model()); }

NqzTools::CqzNestablePopupMenu& CqzOLEVDrawGraphPopupMenus::BuildMenu() {
  NqzTools::CqzNestablePopupMenu& root = PopupMenu();
  // A copy, because RemoveAllItems below empties the root before these items are appended again
  // behind the submenu.
  const std::vector<IqzPopupMenuItem*> common = root.Items();
  for (Item* radio : {&berView_, &dberView_, &qberView_, &logScale_, &linearScale_, &watts_, &dbm_, &linearRatio_, &dbRatio_})
    radio->SetRadioCheck(true);
  // Without an output level model these defaults stand: the power units stay out of the menu and
  // the check marks keep their last state.
  std::int32_t view = 0;
  bool optical = false;
  if (CqzOLEVMeasModel* model = OlevModel()) {
    CqzOLEVMeasModelAttributes& a = model->GetAttributes();
    view = a.GetViewType().Value();
    optical = model->GetSetup().GetMeasurementTypeSubject().Value() == MeasTypeOptical;
    const std::int32_t units = a.GetThresholdUnits().Value(), ratio = a.GetRatioUnits().Value();
    berView_.SetChecked(view == CqzOLEVPlotInformation::kBERvsThreshold);
    dberView_.SetChecked(view == CqzOLEVPlotInformation::kDBERvsThreshold);
    qberView_.SetChecked(view == CqzOLEVPlotInformation::kQBERvsThreshold);
    logScale_.SetChecked(a.GetLogScale().Value());
    // One boolean attribute drives both scale items, so exactly one of them is checked.
    linearScale_.SetChecked(!a.GetLogScale().Value());
    watts_.SetChecked(units == Watts);
    dbm_.SetChecked(units == dBm);
    linearRatio_.SetChecked(ratio == RatioLinear);
    dbRatio_.SetChecked(ratio == RatioDB);
    showPoints_.SetChecked(a.GetDisplayPoints().Value());
  }
  watts_.SetEnabled(optical);
  dbm_.SetEnabled(optical);
  using Items = std::initializer_list<IqzPopupMenuItem*>;
  // The items are members that are reused for each build, so the submenu is emptied first or they
  // would be listed twice.
  viewMenu_.RemoveAllItems();
  const auto add = [this](Items items) {
    for (IqzPopupMenuItem* item : items) viewMenu_.AddItem(item);
  };
  add({&berView_, &dberView_, &qberView_});
  // Each optional group brings its own leading separator, so dropping a group leaves no doubled
  // line. The Q view of an optical measurement lists the views, the power units, the ratios and
  // the points item, with three separators.
  if (view != CqzOLEVPlotInformation::kQBERvsThreshold) add({&separators_[0], &logScale_, &linearScale_});
  if (optical) add({&separators_[1], &watts_, &dbm_});
  add({&separators_[2], &linearRatio_, &dbRatio_, &separators_[3], &showPoints_});
  // The root is refilled in a fixed order: the view submenu first, then the common items in the
  // order they had.
  root.RemoveAllItems();
  root.AddItem(&viewMenu_);
  for (IqzPopupMenuItem* item : common) root.AddItem(item);
  return root;
}

// Null when no output level model is attached. The handlers below pass the pointer on to Store or
// Flip as it is, without a test of their own.
CqzOLEVMeasModelAttributes* CqzOLEVDrawGraphPopupMenus::ModelAttributes() const {
  CqzOLEVMeasModel* model = OlevModel();
  return model ? &model->GetAttributes() : nullptr;
}

bool CqzOLEVDrawGraphPopupMenus::OnBERView() { return SetView(CqzOLEVPlotInformation::kBERvsThreshold); }
bool CqzOLEVDrawGraphPopupMenus::OnDBERView() { return SetView(CqzOLEVPlotInformation::kDBERvsThreshold); }
bool CqzOLEVDrawGraphPopupMenus::OnQBERView() { return SetView(CqzOLEVPlotInformation::kQBERvsThreshold); }
// The member pointer names the attribute to write. The handlers change nothing in the menu
// themselves; the check marks follow when BuildMenu next reads the attributes.
bool CqzOLEVDrawGraphPopupMenus::SetView(int view) { return Store(ModelAttributes(), &Attributes::GetViewType, view); }
bool CqzOLEVDrawGraphPopupMenus::OnLogScale() { return Store(ModelAttributes(), &Attributes::GetLogScale, true); }
bool CqzOLEVDrawGraphPopupMenus::OnLinearScale() { return Store(ModelAttributes(), &Attributes::GetLogScale, false); }
// The power items write the same attribute the graph observes for its threshold unit, so choosing
// one also changes the axis texts and the readout labels.
bool CqzOLEVDrawGraphPopupMenus::OnWatts() { return Store(ModelAttributes(), &Attributes::GetThresholdUnits, Watts); }
bool CqzOLEVDrawGraphPopupMenus::OnDbm() { return Store(ModelAttributes(), &Attributes::GetThresholdUnits, dBm); }
bool CqzOLEVDrawGraphPopupMenus::OnLinearRatio() {
  return Store(ModelAttributes(), &Attributes::GetRatioUnits, RatioLinear);
}
bool CqzOLEVDrawGraphPopupMenus::OnDbRatio() { return Store(ModelAttributes(), &Attributes::GetRatioUnits, RatioDB); }
bool CqzOLEVDrawGraphPopupMenus::OnShowMeasuredPoints() {
  // The only item that toggles: the radio items store a fixed value, so choosing one again leaves
  // its setting unchanged, while this one inverts the current state.
  return Flip(ModelAttributes(), &Attributes::GetDisplayPoints);
}
