// passfailpage.cpp - the eye-opening Pass/Fail page: the pass/fail switch setting and enabling its
// four limit switches, each enabling its limits (the time opening, the threshold opening, the
// optimal sample delay's and sample threshold's ranges), the delays in unit intervals or seconds
// and the thresholds in volts, watts or dBm
#include "eyepagevalues.h"
#include "irisgauge/qzEYEPropPages.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

namespace {

using PassFailPage = CqzEyeOpeningPropPagePassFail;

// The switches bound to their properties and what each one enables; the pass/fail switch sets its
// four limit switches.
const QzPageBindings kEyePassFailBindings{
    .checks = {{PassFailPage::kPassFailId, eyedispid::kUseEyeOpeningPassFail},
               {PassFailPage::kMinTimeId, eyedispid::kUseMinTimeEyeOpening},
               {PassFailPage::kMinThresholdId, eyedispid::kUseMinVoltsEyeOpening},
               {PassFailPage::kSampleDelayId, eyedispid::kUseSampleDelay},
               {PassFailPage::kSampleThresholdId, eyedispid::kUseSampleVoltage}},
    .switches = {{PassFailPage::kPassFailId, {228, 210, 230, 212}, true},
                 {PassFailPage::kMinTimeId, {213}},
                 {PassFailPage::kMinThresholdId, {206}},
                 {PassFailPage::kSampleDelayId, {214, 240, 215}},
                 {PassFailPage::kSampleThresholdId, {216, 243, 229}}}};

// The limits in the order of kLimitIds: the DISPIDs of their setters, whether they are delays
// (else thresholds) and their names in the settings-error box.
const struct {
  DISPID dispid;
  bool delay;
  const char* name;
} kEyeLimits[] = {{eyedispid::kSetMinTimeEyeOpening, true, "Min Time Eye Opening"},
                  {eyedispid::kSetMaxSampleDelay, true, "Max Sample Delay"},
                  {eyedispid::kSetMinSampleDelay, true, "Min Sample Delay"},
                  {eyedispid::kSetMinThresholdEyeOpening, false, "Min Threshold"},
                  {eyedispid::kSetMinSampleThreshold, false, "Min Sample Threshold"},
                  {eyedispid::kSetMaxSampleThreshold, false, "Max Sample Threshold"}};

HRESULT ReadDelayLimit(IqzMeasureEyeOpening& control, std::size_t limit, double* value, TimingUnitEnums* units) {
  if (limit == 0) return control.GetMinTimeEyeOpening(value, units);
  if (limit == 1) return control.GetMaxSampleDelay(value, units);
  return control.GetMinSampleDelay(value, units);
}

HRESULT WriteDelayLimit(IqzMeasureEyeOpening& control, std::size_t limit, double value, TimingUnitEnums units) {
  if (limit == 0) return control.SetMinTimeEyeOpening(value, units);
  if (limit == 1) return control.SetMaxSampleDelay(value, units);
  return control.SetMinSampleDelay(value, units);
}

HRESULT ReadThresholdLimit(IqzMeasureEyeOpening& control, std::size_t limit, double* value,
                           ThresholdUnitEnums* units) {
  if (limit == 3) return control.GetMinThresholdEyeOpening(value, units);
  if (limit == 4) return control.GetMinSampleThreshold(value, units);
  return control.GetMaxSampleThreshold(value, units);
}

HRESULT WriteThresholdLimit(IqzMeasureEyeOpening& control, std::size_t limit, double value, ThresholdUnitEnums units) {
  if (limit == 3) return control.SetMinThresholdEyeOpening(value, units);
  if (limit == 4) return control.SetMinSampleThreshold(value, units);
  return control.SetMaxSampleThreshold(value, units);
}

DialogItem EyeCheck(const char* text, int id, int x, int y) {
  return {WC_BUTTON, text, id, x, y, 130, 10, BS_AUTOCHECKBOX | WS_TABSTOP};
}
DialogItem EyeLimit(int id, int x, int y) { return {WC_EDIT, "", id, x, y, 60, 12, WS_TABSTOP}; }

}  // namespace

CqzEyeOpeningPropPagePassFail::CqzEyeOpeningPropPagePassFail() {
  BindControls(kEyePassFailBindings);
  SetPageInfo(u"Pass/Fail", u"Eye Opening Pass/Fail property page", eyepage::kHelpFile, 459756, 400, 200);
}

const DialogTemplate& CqzEyeOpeningPropPagePassFail::DialogResource() const {
  static const DialogTemplate dialog = [] {
    DialogTemplate made;
    made.cx = 265;
    made.cy = 131;
    made.items = {EyeCheck("Eye Opening Pass/Fail", kPassFailId, 4, 4),
                  {WC_BUTTON, "Eye Opening Parameters:", -1, 2, 16, 260, 110, BS_GROUPBOX},
                  EyeCheck("Min Time Eye Opening", kMinTimeId, 8, 30),
                  EyeLimit(213, 150, 28),
                  EyeCheck("Min Threshold Eye Opening", kMinThresholdId, 8, 46),
                  EyeLimit(206, 150, 44),
                  EyeCheck("Min Optimal Sample Delay", kSampleDelayId, 8, 62),
                  EyeLimit(214, 150, 60),
                  {WC_STATIC, "Max Optimal Sample Delay", 240, 20, 78, 120, 10, 0},
                  EyeLimit(215, 150, 76),
                  EyeCheck("Min Optimal Sample Threshold", kSampleThresholdId, 8, 94),
                  EyeLimit(216, 150, 92),
                  {WC_STATIC, "Max Optimal Sample Threshold", 243, 20, 110, 120, 10, 0},
                  EyeLimit(229, 150, 108)};
    return made;
  }();
  return dialog;
}

LRESULT CqzEyeOpeningPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  for (std::size_t limit = 0; limit < limits_.size(); ++limit) {
    CqzEngEdit& edit = limits_[limit];
    edit.SubclassDlgItem(kLimitIds[limit], m_hWnd);
    if (kEyeLimits[limit].delay)
      eyepage::TakeDelayEdit(*this, edit);
    else
      edit.SetInputMode(3);
    AddEngEdit(edit);
  }
  UpdateControls(-1);
  return 1;
}

void CqzEyeOpeningPropPagePassFail::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
}

void CqzEyeOpeningPropPagePassFail::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  LoadBoundControls(dispid);
  if (ObjectCount() > 0 && m_hWnd != nullptr)
    if (const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(Objects()[0]))
      for (std::size_t limit = 0; limit < limits_.size(); ++limit) {
        const bool delay = kEyeLimits[limit].delay;
        // A change of the measurement type reloads the thresholds in their new units.
        if (!all && dispid != kEyeLimits[limit].dispid && (delay || dispid != kDispidMeasurementType)) continue;
        double value = 0;
        TimingUnitEnums timing = UnitInterval;
        ThresholdUnitEnums threshold = Volts;
        if (delay && SUCCEEDED(ReadDelayLimit(*control.Get(), limit, &value, &timing)))
          eyepage::ShowDelay(limits_[limit], value, timing);
        if (!delay && SUCCEEDED(ReadThresholdLimit(*control.Get(), limit, &value, &threshold)))
          ShowThreshold(limits_[limit], value, threshold);
      }
  EnableBoundSwitches();
}

HRESULT CqzEyeOpeningPropPagePassFail::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (applied != S_OK) return applied;
  return QzApplyToEachObject(objects, count, [&](IUnknown* object) {
    const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(object);
    if (!control) return;
    // Back on afterwards only when it was on.
    CqzRedrawingOff redrawing(control.Get());
    for (std::size_t limit = 0; limit < limits_.size(); ++limit) {
      if (dispid != -1 && dispid != kEyeLimits[limit].dispid) continue;
      const CqzEngEdit& edit = limits_[limit];
      const HRESULT set =
          kEyeLimits[limit].delay
              ? WriteDelayLimit(*control.Get(), limit, edit.CommittedValue(), eyepage::EnteredDelayUnits(edit))
              : WriteThresholdLimit(*control.Get(), limit, edit.CommittedValue(),
                                    ThresholdUnitEnums(EnteredThresholdUnits(edit)));
      ReportSettingsError(control.Get(), set, kEyeLimits[limit].dispid, kEyeLimits[limit].name, false);
    }
  });
}
