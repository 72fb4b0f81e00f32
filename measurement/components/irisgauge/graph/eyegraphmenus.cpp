// eyegraphmenus.cpp - the eye graph's context menu: each item checked from one attribute or
// plot-context flag and writing it back when chosen; the power units only for optical
// measurements, "Absolute" only where the instrument shows absolute delays
#include <vector>

#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEDrawGraphPopupMenus.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzSubjectLock.h"

using NqzTools::IqzPopupMenuItem;

namespace {

using ContextLock = NqzTools::CqzSubjectLock<CqzEYEMeasModelAttributes::ContextSubject>;

// One field of the conversion context changed through its lock; releasing it publishes the
// change.
template <class Field, class Value>
bool StoreContext(CqzEYEMeasModelAttributes* attributes, Field CqzConversionContext::*field, Value value) {
  // Without attributes nothing is stored, yet true is returned all the same. The lock lives to the
  // end of this block, so the field is written before the change is published.
  if (attributes) {
    CqzEYEMeasModelAttributes::ContextSubject& context = attributes->GetConversionContext();
    ContextLock lock(context);
    context.Value().*field = value;
  }
  return true;
}

}  // namespace

// Keeps the eye graph under its own type beside the base's pointer, because the handlers need its
// plot information. They test it for null before use.
void CqzEYEDrawGraphPopupMenus::SetEyeGraph(CqzEYEDrawGraph* graph) {
  eyeGraph_ = graph;
  SetGraph(graph);
}

// Looked up again on each call; null when the model is absent or of another type.
CqzEYEMeasModel* CqzEYEDrawGraphPopupMenus::EyeModel() const { return dynamic_cast<CqzEYEMeasModel*>(Model()); }

CqzEYEMeasModelAttributes* CqzEYEDrawGraphPopupMenus::ModelAttributes() const {
  CqzEYEMeasModel* model = EyeModel();
  return model ? &model->GetAttributes() : nullptr;
}

// Reads the current state anew each time and refills the menus from member items. Checks are set
// before the items are added, and emptying the view, optimizations and root menus first keeps a
// second call from listing items twice.
NqzTools::CqzNestablePopupMenu& CqzEYEDrawGraphPopupMenus::BuildMenu() {
  NqzTools::CqzNestablePopupMenu& root = PopupMenu();
  // These items form groups of exclusive choices; the remaining items are independent switches
  // with an ordinary check.
  for (Item* radio : {&renderingSpeed_, &memoryUsage_, &contour_, &pseudoColor_, &equalBER_, &allErrors_, &errors1s_,
                      &errors0s_, &relative_, &absolute_, &unitInterval_, &seconds_, &watts_, &dbm_})
    radio->SetRadioCheck(true);
  // Stays false without a model, which both disables the power units and leaves them out of the
  // view menu.
  bool optical = false;
  if (CqzEYEMeasModel* model = EyeModel()) {
    CqzEYEMeasModelAttributes& a = model->GetAttributes();
    const std::int32_t view = a.GetViewType().Value(), analyze = a.GetAnalyzeErrors().Value();
    const std::int32_t units = a.GetThresholdUnits().Value();
    const CqzConversionContext& context = a.GetConversionContext().Value();
    optical = model->GetSetup().GetMeasurementTypeSubject().Value() == MeasTypeOptical;
    showBERThreshold_.SetChecked(a.GetFlag3().Value());
    contour_.SetChecked(view == ContourPlot);
    pseudoColor_.SetChecked(view == PseudoColorPlot);
    equalBER_.SetChecked(view == EqualBERatThreshold);
    allErrors_.SetChecked(analyze == AllErrors);
    errors1s_.SetChecked(analyze == ErrorsIf1s);
    errors0s_.SetChecked(analyze == ErrorsIf0s);
    relative_.SetChecked(context.IsRelativeDelay());
    absolute_.SetChecked(!context.IsRelativeDelay());
    absolute_.SetEnabled(context.absolute != 0);
    unitInterval_.SetChecked(context.unitType == UnitInterval);
    seconds_.SetChecked(context.unitType == Seconds);
    // Volts has no item of its own, so under it neither power unit is checked.
    watts_.SetChecked(units == Watts);
    dbm_.SetChecked(units == dBm);
    showPoints_.SetChecked(a.GetDisplayPoints().Value());
  }
  if (eyeGraph_) {
    CqzEYEPlotInformation& plots = eyeGraph_->GetPlotInformation();
    updateWhileRunning_.SetChecked(plots.UpdatePlotsWhileRunning());
    // One flag drives both items: true checks rendering speed, false checks memory usage, so
    // exactly one of the two is checked.
    renderingSpeed_.SetChecked(plots.RenderingSpeed());
    memoryUsage_.SetChecked(!plots.RenderingSpeed());
  }
  // Off after the equal-BER view is chosen here, because that view draws the threshold contour
  // whatever this switch says.
  showBERThreshold_.SetEnabled(berThresholdEnabled_);
  watts_.SetEnabled(optical);
  dbm_.SetEnabled(optical);

  using Items = std::initializer_list<IqzPopupMenuItem*>;
  const auto fill = [](NqzTools::CqzNestablePopupMenu& menu, Items items) {
    for (IqzPopupMenuItem* item : items) menu.AddItem(item);
  };
  optimizationsMenu_.RemoveAllItems();
  fill(optimizationsMenu_, {&updateWhileRunning_, &separators_[0], &renderingSpeed_, &memoryUsage_});
  DisplayMenu().AddItem(&showBERThreshold_);
  fill(DisplayMenu(), {&separators_[1], &optimizationsMenu_});
  viewMenu_.RemoveAllItems();
  fill(viewMenu_, {&contour_, &pseudoColor_, &equalBER_, &separators_[2], &allErrors_, &errors1s_, &errors0s_,
                   &separators_[3], &relative_, &absolute_, &separators_[4], &unitInterval_, &seconds_});
  // The separator is added along with the units, so other measurements do not show two separators
  // in a row.
  if (optical) fill(viewMenu_, {&separators_[5], &watts_, &dbm_});
  fill(viewMenu_, {&separators_[6], &showPoints_});
  // Whatever the root held is dropped, and the display menu, separator and properties item are
  // placed again after the view menu.
  root.RemoveAllItems();
  fill(root, {&viewMenu_, &DisplayMenu(), &GraphSeparator(), &PropertiesItem()});
  return root;
}

bool CqzEYEDrawGraphPopupMenus::OnShowBERThreshold() {
  Flip(ModelAttributes(), &Attributes::GetFlag3);
  // Initalize attaches no graph observer to this flag, so the repaint is asked for here.
  if (eyeGraph_) eyeGraph_->InvalidateGraph();
  return true;
}

bool CqzEYEDrawGraphPopupMenus::OnUpdatePlotsWhileRunning() {
  if (!eyeGraph_) return true;
  // A plain flag in the plot context, not an observed attribute: it is changed in place through
  // the reference, and the graph must be told to repaint.
  bool& update = eyeGraph_->GetPlotInformation().UpdatePlotsWhileRunning();
  update = !update;
  eyeGraph_->InvalidateGraph();
  return true;
}

// Serves both radio items, with true for speed and false for memory; without a graph there is
// nowhere to keep the choice and nothing happens.
bool CqzEYEDrawGraphPopupMenus::SetRenderingSpeed(bool speed) {
  if (!eyeGraph_) return true;
  eyeGraph_->GetPlotInformation().RenderingSpeed() = speed;
  eyeGraph_->InvalidateGraph();
  return true;
}

bool CqzEYEDrawGraphPopupMenus::SetView(int view) {
  // Takes effect when BuildMenu next runs. The stored view type needs no repaint call, since the
  // graph observes that attribute.
  berThresholdEnabled_ = view != EqualBERatThreshold;
  return Store(ModelAttributes(), &Attributes::GetViewType, view);
}

bool CqzEYEDrawGraphPopupMenus::SetRelative(bool relative) {
  // The graph observes the conversion context, so publishing this field renews the bounds and
  // switches the caption between "Relative" and "Absolute".
  return StoreContext(ModelAttributes(), &CqzConversionContext::relativeDelay, relative ? 1 : 0);
}

bool CqzEYEDrawGraphPopupMenus::SetTimingUnits(int units) {
  // Takes the same path as the delay mode, so the data and the status line are refreshed by the
  // same observers.
  return StoreContext(ModelAttributes(), &CqzConversionContext::unitType, units);
}

bool CqzEYEDrawGraphPopupMenus::OnRenderingSpeed() { return SetRenderingSpeed(true); }
bool CqzEYEDrawGraphPopupMenus::OnMemoryUsage() { return SetRenderingSpeed(false); }
bool CqzEYEDrawGraphPopupMenus::OnContourPlot() { return SetView(ContourPlot); }
bool CqzEYEDrawGraphPopupMenus::OnPseudoColorPlot() { return SetView(PseudoColorPlot); }
bool CqzEYEDrawGraphPopupMenus::OnEqualBER() { return SetView(EqualBERatThreshold); }
bool CqzEYEDrawGraphPopupMenus::OnAllErrors() {
  // The graph's observers answer this attribute by gathering the bounds again and changing the
  // right title, for example to "1s Errors" for ErrorsIf1s.
  return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, AllErrors);
}
bool CqzEYEDrawGraphPopupMenus::OnErrorsIf1s() {
  return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, ErrorsIf1s);
}
bool CqzEYEDrawGraphPopupMenus::OnErrorsIf0s() {
  return Store(ModelAttributes(), &Attributes::GetAnalyzeErrors, ErrorsIf0s);
}
bool CqzEYEDrawGraphPopupMenus::OnRelative() { return SetRelative(true); }
bool CqzEYEDrawGraphPopupMenus::OnAbsolute() { return SetRelative(false); }
bool CqzEYEDrawGraphPopupMenus::OnUnitInterval() { return SetTimingUnits(UnitInterval); }
bool CqzEYEDrawGraphPopupMenus::OnSeconds() { return SetTimingUnits(Seconds); }
// The change reaches OnUpdateMeasTypeAttribute through OnUpdateData, which turns the readout's
// threshold head into "Power" and its limits into watts.
bool CqzEYEDrawGraphPopupMenus::OnWatts() { return Store(ModelAttributes(), &Attributes::GetThresholdUnits, Watts); }
bool CqzEYEDrawGraphPopupMenus::OnDbm() { return Store(ModelAttributes(), &Attributes::GetThresholdUnits, dBm); }
bool CqzEYEDrawGraphPopupMenus::OnShowMeasuredPoints() {
  // No repaint call is needed, unlike for the BER threshold switch: the graph's InvalidateGraph
  // observes this attribute.
  return Flip(ModelAttributes(), &Attributes::GetDisplayPoints);
}
