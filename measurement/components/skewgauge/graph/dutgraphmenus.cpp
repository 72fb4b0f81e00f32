// dutgraphmenus.cpp - the output timing graph's "View Settings" submenu: each item checked from
// one attribute and writing it back when chosen
#include <vector>

#include "qzframework/qzMeasModelBase.h"
#include "skewgauge/qzDUTDrawGraphPopupMenus.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPlotInformation.h"

using NqzTools::IqzPopupMenuItem;

namespace {

constexpr std::int32_t kUnitInterval = 0, kSeconds = 1;

// The conversion context stored anew with one field changed, so that its observers hear of it.
template <class Field, class Value>
bool StoreContext(CqzDUTMeasModelAttributes* attributes, Field CqzDUTDataFormatter::ConversionContext::*field,
                  Value value) {
  if (attributes) {
    CqzDUTDataFormatter::ConversionContext context = attributes->GetContext();
    context.*field = value;
    attributes->GetConversionContext().SetValue(context);
  }
  return true;
}

}  // namespace

CqzDUTMeasModelAttributes* CqzDUTDrawGraphPopupMenus::ModelAttributes() const {
  auto* model = dynamic_cast<CqzDUTMeasModel*>(Model());
  return model ? &model->GetDUTAttributes() : nullptr;
}

NqzTools::CqzNestablePopupMenu& CqzDUTDrawGraphPopupMenus::BuildMenu() {
  NqzTools::CqzNestablePopupMenu& root = PopupMenu();
  const std::vector<IqzPopupMenuItem*> common = root.Items();
  for (Radio* radio : {&berView_, &jitterView_, &allErrors_, &errors1s_, &errors0s_, &relative_, &absolute_,
                       &unitInterval_, &seconds_, &logScale_, &linearScale_})
    radio->SetRadioCheck(true);
  if (CqzDUTMeasModelAttributes* a = ModelAttributes()) {
    const std::int32_t view = a->GetViewType().Value(), errors = a->GetAnalyzeErrors().Value();
    const CqzDUTDataFormatter::ConversionContext& context = a->GetContext();
    berView_.SetChecked(view == CqzDUTPlotInformation::kBERvsSampleDelay);
    jitterView_.SetChecked(view == CqzDUTPlotInformation::kJitter);
    allErrors_.SetChecked(errors == 0);
    errors1s_.SetChecked(errors == 2);
    errors0s_.SetChecked(errors == 1);
    relative_.SetChecked(context.IsRelative());
    absolute_.SetChecked(!context.IsRelative());
    absolute_.SetEnabled(context.absolute);
    unitInterval_.SetChecked(context.timingUnit == kUnitInterval);
    seconds_.SetChecked(context.timingUnit == kSeconds);
    logScale_.SetChecked(a->GetLogScale().Value());
    linearScale_.SetChecked(!a->GetLogScale().Value());
    showPoints_.SetChecked(a->GetDisplayPoints().Value());
  }
  viewMenu_.RemoveAllItems();
  IqzPopupMenuItem* const items[] = {&berView_,     &jitterView_,    &separators_[0], &allErrors_, &errors1s_,
                                     &errors0s_,    &separators_[1], &relative_,      &absolute_,  &separators_[2],
                                     &unitInterval_, &seconds_,      &separators_[3], &logScale_,  &linearScale_,
                                     &separators_[4], &showPoints_};
  for (IqzPopupMenuItem* item : items) viewMenu_.AddItem(item);
  root.RemoveAllItems();
  root.AddItem(&viewMenu_);
  for (IqzPopupMenuItem* item : common) root.AddItem(item);
  return root;
}

bool CqzDUTDrawGraphPopupMenus::OnBERvsSampleDelay() { return SetView(CqzDUTPlotInformation::kBERvsSampleDelay); }
bool CqzDUTDrawGraphPopupMenus::OnJitter() { return SetView(CqzDUTPlotInformation::kJitter); }
bool CqzDUTDrawGraphPopupMenus::SetView(int view) { return Store(ModelAttributes(), &Attributes::GetViewType, view); }
bool CqzDUTDrawGraphPopupMenus::OnAllErrors() { return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, 0); }
bool CqzDUTDrawGraphPopupMenus::On1sErrors() { return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, 2); }
bool CqzDUTDrawGraphPopupMenus::On0sErrors() { return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, 1); }
bool CqzDUTDrawGraphPopupMenus::OnRelative() { return SetRelative(true); }
bool CqzDUTDrawGraphPopupMenus::OnAbsolute() { return SetRelative(false); }
bool CqzDUTDrawGraphPopupMenus::SetRelative(bool relative) {
  return StoreContext(ModelAttributes(), &CqzDUTDataFormatter::ConversionContext::relative, relative);
}
bool CqzDUTDrawGraphPopupMenus::OnUnitInterval() { return SetUnit(kUnitInterval); }
bool CqzDUTDrawGraphPopupMenus::OnSeconds() { return SetUnit(kSeconds); }
bool CqzDUTDrawGraphPopupMenus::SetUnit(int unit) {
  return StoreContext(ModelAttributes(), &CqzDUTDataFormatter::ConversionContext::timingUnit, unit);
}
bool CqzDUTDrawGraphPopupMenus::OnLogScale() { return Store(ModelAttributes(), &Attributes::GetLogScale, true); }
bool CqzDUTDrawGraphPopupMenus::OnLinearScale() { return Store(ModelAttributes(), &Attributes::GetLogScale, false); }
bool CqzDUTDrawGraphPopupMenus::OnShowMeasuredPoints() {
  return Flip(ModelAttributes(), &Attributes::GetDisplayPoints);
}
