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
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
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

// The limits in the order of kLimitIds: the DISPIDs of their setters, their names in the
// settings-error box, and the control's methods that read and write them, delays (in unit
// intervals or seconds) or thresholds (in volts, watts or dBm).
using Control = IqzMeasureEyeOpening;
const struct {
  DISPID dispid;
  const char* name;
  HRESULT (Control::*getDelay)(double*, TimingUnitEnums*);
  HRESULT (Control::*setDelay)(double, TimingUnitEnums);
  HRESULT (Control::*getThreshold)(double*, ThresholdUnitEnums*);
  HRESULT (Control::*setThreshold)(double, ThresholdUnitEnums);
} kEyeLimits[] = {
    {eyedispid::kSetMinTimeEyeOpening, "Min Time Eye Opening", &Control::GetMinTimeEyeOpening,
     &Control::SetMinTimeEyeOpening, nullptr, nullptr},
    {eyedispid::kSetMaxSampleDelay, "Max Sample Delay", &Control::GetMaxSampleDelay, &Control::SetMaxSampleDelay,
     nullptr, nullptr},
    {eyedispid::kSetMinSampleDelay, "Min Sample Delay", &Control::GetMinSampleDelay, &Control::SetMinSampleDelay,
     nullptr, nullptr},
    {eyedispid::kSetMinThresholdEyeOpening, "Min Threshold", nullptr, nullptr, &Control::GetMinThresholdEyeOpening,
     &Control::SetMinThresholdEyeOpening},
    {eyedispid::kSetMinSampleThreshold, "Min Sample Threshold", nullptr, nullptr, &Control::GetMinSampleThreshold,
     &Control::SetMinSampleThreshold},
    {eyedispid::kSetMaxSampleThreshold, "Max Sample Threshold", nullptr, nullptr, &Control::GetMaxSampleThreshold,
     &Control::SetMaxSampleThreshold}};

// The limit rows: each check box with its edit in the one column.
constexpr QzCheckColumns kLimitRows{8, 130, 150, 0, 60};

}  // namespace

CqzEyeOpeningPropPagePassFail::CqzEyeOpeningPropPagePassFail() { BindControls(kEyePassFailBindings); }

const DialogTemplate& CqzEyeOpeningPropPagePassFail::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(265, 131,
                   {QzCheckBox("Eye Opening Pass/Fail", kPassFailId, 4, 4, 130),
                    {WC_BUTTON, "Eye Opening Parameters:", -1, 2, 16, 260, 110, BS_GROUPBOX},
                    QzCheckRow(kLimitRows, 30, "Min Time Eye Opening", kMinTimeId, {213}),
                    QzCheckRow(kLimitRows, 46, "Min Threshold Eye Opening", kMinThresholdId, {206}),
                    QzCheckRow(kLimitRows, 62, "Min Optimal Sample Delay", kSampleDelayId, {214}),
                    {WC_STATIC, "Max Optimal Sample Delay", 240, 20, 78, 120, 10, 0},
                    QzEditBox(215, 150, 76, 60),
                    QzCheckRow(kLimitRows, 94, "Min Optimal Sample Threshold", kSampleThresholdId, {216}),
                    {WC_STATIC, "Max Optimal Sample Threshold", 243, 20, 110, 120, 10, 0},
                    QzEditBox(229, 150, 108, 60)});
  return dialog;
}

LRESULT CqzEyeOpeningPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  for (std::size_t limit = 0; limit < limits_.size(); ++limit) {
    CqzEngEdit& edit = limits_[limit];
    edit.SubclassDlgItem(kLimitIds[limit], m_hWnd);
    if (kEyeLimits[limit].getDelay != nullptr)
      eyepage::TakeDelayEdit(*this, edit);
    else
      edit.SetInputMode(3);
    AddEngEdit(edit);
  }
  UpdateControls(-1);
  return 1;
}

void CqzEyeOpeningPropPagePassFail::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  LoadBoundControls(dispid);
  if (ObjectCount() > 0 && m_hWnd != nullptr)
    if (const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(Objects()[0]))
      for (std::size_t limit = 0; limit < limits_.size(); ++limit) {
        const auto& term = kEyeLimits[limit];
        const bool delay = term.getDelay != nullptr;
        // A change of the measurement type reloads the thresholds in their new units.
        if (!all && dispid != term.dispid && (delay || dispid != kDispidMeasurementType)) continue;
        double value = 0;
        TimingUnitEnums timing = UnitInterval;
        ThresholdUnitEnums threshold = Volts;
        if (delay && SUCCEEDED((control.Get()->*term.getDelay)(&value, &timing)))
          eyepage::ShowDelay(limits_[limit], value, timing);
        if (!delay && SUCCEEDED((control.Get()->*term.getThreshold)(&value, &threshold)))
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
      const auto& term = kEyeLimits[limit];
      if (dispid != -1 && dispid != term.dispid) continue;
      const CqzEngEdit& edit = limits_[limit];
      const HRESULT set = term.setDelay != nullptr
                              ? (control.Get()->*term.setDelay)(edit.CommittedValue(), eyepage::EnteredDelayUnits(edit))
                              : (control.Get()->*term.setThreshold)(edit.CommittedValue(),
                                                                    ThresholdUnitEnums(EnteredThresholdUnits(edit)));
      ReportSettingsError(control.Get(), set, term.dispid, term.name, false);
    }
  });
}
