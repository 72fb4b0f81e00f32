// graphmenus.cpp - the spectrum graph's context menu: the view settings, the zoom items and
// their marks
#include <cstdio>

#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// Builds the graph's context menu from the model's current settings and carries out the chosen
// item. Prepare binds the items to handlers, copies the attributes into check marks and the zoom
// caption, then assembles the menus; a handler later writes one attribute back to the model. The
// handlers leave the marks alone, so Prepare has to run before each display for the marks to be
// current. Without a model the menu is still built, but choosing an item changes no setting.
std::string FrequencyText(double hertz) {
  return CqzSPECJITDataFormatter(hertz, CqzSPECJITDataFormatter::Frequency).Format(2, true, 'f');
}

}  // namespace

NqzTools::CqzNestablePopupMenu& CqzSPECJITDrawGraphPopupMenus::Prepare() {
  PopupMenu();
  using Self = CqzSPECJITDrawGraphPopupMenus;
  const struct {
    Item& item;
    bool (Self::*handler)();
  } bindings[] = {{absolute_, &Self::OnAbsolute},       {trueRelative_, &Self::OnTrueRelative},
                  {relative_, &Self::OnRelative},       {logFrequency_, &Self::OnLogFrequency},
                  {linearFrequency_, &Self::OnLinearFrequency}, {dBPower_, &Self::OnDBPower},
                  {linearPower_, &Self::OnLinearPower}, {showGrid_, &Self::OnShowGrid},
                  {zoomEntire_, &Self::OnZoomEntireRange}, {zoom_, &Self::OnZoomRange}};
  // Binding happens on every call and does not depend on the model. The grid item is the one
  // independent on/off setting, so it alone gets a plain check instead of a radio mark.
  for (const auto& binding : bindings) {
    binding.item.GetCall().Bind(this, binding.handler);
    binding.item.SetRadioCheck(&binding.item != &showGrid_);
  }
  if (model_) {
    CqzSPECJITMeasModelAttributes& a = model_->GetAttributes();
    const ViewTypeEnums view = a.GetViewType().Value();
    const bool logScale = a.GetLogScale().Value();
    const bool decibel = a.GetDisplayPowerUnits().Value() == PowerDB;
    // Any range type other than AFT_ZoomMinMax counts as the entire range, so exactly one of the
    // two zoom items is marked.
    const bool zoomed = a.GetFreqAxisRangeType() == AFT_ZoomMinMax;
    absolute_.SetChecked(view == AbsPowerVsFreq);
    trueRelative_.SetChecked(view == TrueRelPowerVsFreq);
    relative_.SetChecked(view == RelRefPowerVsFreq);
    // One boolean drives both items of the pair: a log scale of true checks the log item and
    // clears the linear one.
    logFrequency_.SetChecked(logScale);
    linearFrequency_.SetChecked(!logScale);
    dBPower_.SetChecked(decibel);
    linearPower_.SetChecked(!decibel);
    showGrid_.SetChecked(a.GetShowGridLines().Value());
    zoomEntire_.SetChecked(!zoomed);
    zoom_.SetChecked(zoomed);
    double minimum = 0.0, maximum = 0.0;
    a.GetFreqAxisRange(minimum, maximum);
    char caption[NqzTools::CqzPopupMenuItemStateImpl::kCaptionSize];
    // snprintf cuts a caption that is too long for the buffer and still terminates it. The two
    // temporary strings live until the call ends, so their c_str pointers stay valid.
    std::snprintf(caption, sizeof caption, "Zoom %s to %s", FrequencyText(minimum).c_str(), FrequencyText(maximum).c_str());
    zoom_.SetText(caption);
  }
  // The submenu is a member and keeps its items between calls; without emptying it, a second
  // Prepare would append the whole list again.
  viewSettings_.RemoveAllItems();
  for (NqzTools::IqzPopupMenuItem* item :
       {static_cast<NqzTools::IqzPopupMenuItem*>(&absolute_), static_cast<NqzTools::IqzPopupMenuItem*>(&trueRelative_),
        static_cast<NqzTools::IqzPopupMenuItem*>(&relative_), static_cast<NqzTools::IqzPopupMenuItem*>(&separators_[0]),
        static_cast<NqzTools::IqzPopupMenuItem*>(&logFrequency_), static_cast<NqzTools::IqzPopupMenuItem*>(&linearFrequency_),
        static_cast<NqzTools::IqzPopupMenuItem*>(&separators_[1]), static_cast<NqzTools::IqzPopupMenuItem*>(&dBPower_),
        static_cast<NqzTools::IqzPopupMenuItem*>(&linearPower_), static_cast<NqzTools::IqzPopupMenuItem*>(&separators_[2]),
        static_cast<NqzTools::IqzPopupMenuItem*>(&showGrid_)})
    viewSettings_.AddItem(item);
  DisplayMenu().AddItem(&separators_[3]);
  DisplayMenu().AddItem(&zoomEntire_);
  DisplayMenu().AddItem(&zoom_);
  NqzTools::CqzNestablePopupMenu& root = GraphMenu();
  // The root is emptied and refilled so that its order is fixed here: view settings, display menu,
  // separator, properties.
  root.RemoveAllItems();
  root.AddItem(&viewSettings_);
  root.AddItem(&DisplayMenu());
  root.AddItem(&GraphSeparator());
  root.AddItem(&PropertiesItem());
  return root;
}

// Gives null when no model is set. The handlers pass the result on unchecked, which leaves the
// null case to Store and Flip.
CqzSPECJITMeasModelAttributes* CqzSPECJITDrawGraphPopupMenus::ModelAttributes() const {
  return model_ ? &model_->GetAttributes() : nullptr;
}

bool CqzSPECJITDrawGraphPopupMenus::OnAbsolute() {
  return Store(ModelAttributes(), &Attributes::GetViewType, AbsPowerVsFreq);
}
bool CqzSPECJITDrawGraphPopupMenus::OnTrueRelative() {
  return Store(ModelAttributes(), &Attributes::GetViewType, TrueRelPowerVsFreq);
}
bool CqzSPECJITDrawGraphPopupMenus::OnRelative() {
  return Store(ModelAttributes(), &Attributes::GetViewType, RelRefPowerVsFreq);
}
bool CqzSPECJITDrawGraphPopupMenus::OnLogFrequency() {
  return Store(ModelAttributes(), &Attributes::GetLogScale, true);
}
bool CqzSPECJITDrawGraphPopupMenus::OnLinearFrequency() {
  return Store(ModelAttributes(), &Attributes::GetLogScale, false);
}
bool CqzSPECJITDrawGraphPopupMenus::OnDBPower() {
  return Store(ModelAttributes(), &Attributes::GetDisplayPowerUnits, PowerDB);
}
bool CqzSPECJITDrawGraphPopupMenus::OnLinearPower() {
  return Store(ModelAttributes(), &Attributes::GetDisplayPowerUnits, PowerLinear);
}
bool CqzSPECJITDrawGraphPopupMenus::OnShowGrid() { return Flip(ModelAttributes(), &Attributes::GetShowGridLines); }

// Changes only the range type and passes no limits. The result is true even without a model, when
// nothing is stored.
bool CqzSPECJITDrawGraphPopupMenus::OnZoomEntireRange() {
  if (model_) model_->GetAttributes().SetFreqAxisRangeType(AFT_EntireRange);
  return true;
}

bool CqzSPECJITDrawGraphPopupMenus::OnZoomRange() {
  if (model_) model_->GetAttributes().SetFreqAxisRangeType(AFT_ZoomMinMax);
  return true;
}
