// passfailpage.cpp - the output timing Pass/Fail page: the twelve check switches, each enabling
// its limits, the two group switches setting their whole group, and the thirteen limits in unit
// intervals or seconds, all written through the control's pass/fail methods
#include <string>

#include "dutpagetiming.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "qzframework/pages/qzPassFailUses.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

namespace {

// The switches and what each one enables; the two group switches set their whole group.
const QzPageBindings kDutPassFailBindings{.switches = {{218, {228, 210, 230, 212}, true},
                                            {228, {240, 206, 213}},
                                            {210, {214}},
                                            {230, {215}},
                                            {212, {216, 229}},
                                            {231, {221, 222, 224, 254, 255, 256}, true},
                                            {221, {219}},
                                            {222, {220}},
                                            {224, {226, 227}},
                                            {254, {232}},
                                            {255, {233}},
                                            {256, {234}}}};

// The limit rows: each check box with its edits in the minimum and maximum columns.
constexpr QzCheckColumns kLimitRows{12, 110, 130, 64, 60};

}  // namespace

// The bindings know the controls by number only, so an ID changed in the dialog must be changed
// there too. Switch 212, for example, enables edits 216 and 229, while 218 sets the four switches
// 228, 210, 230 and 212.
CqzDUTOutputPropPagePassFail::CqzDUTOutputPropPagePassFail() { BindControls(kDutPassFailBindings); }

const DialogTemplate& CqzDUTOutputPropPagePassFail::DialogResource() const {
  // Rows of a group are 14 units apart: 18, 32, 46, 60 and 74 under the first group switch, then
  // 110 to 180 under the second. The Clock Out to Data Out maximum has a label, 240, instead of a
  // check box, because switch 228 governs both the minimum 213 and the maximum 206. The label is
  // listed in that binding so that it is enabled and disabled with its edit.
  static const DialogTemplate dialog =
      QzPageDialog(260, 220,
                   {QzCheckBox("DUT Output Pass/Fail", 218, 4, 4, 110),
                    QzCheckRow(kLimitRows, 18, "Clock Out to Data Out Min", 228, {213}),
                    {WC_STATIC, "Clock Out to Data Out Max", 240, 24, 32, 100, 10, 0},
                    QzEditBox(206, 130, 30, 60),
                    QzCheckRow(kLimitRows, 46, "Phase Margin", 210, {214}),
                    QzCheckRow(kLimitRows, 60, "Skew", 230, {215}),
                    QzCheckRow(kLimitRows, 74, "Optimal Sample Delay", 212, {216, 229}),
                    QzCheckBox("Jitter Pass/Fail", 231, 4, 96, 110),
                    QzCheckRow(kLimitRows, 110, "Total Jitter RMS", 221, {219}),
                    QzCheckRow(kLimitRows, 124, "Total Jitter Peak to Peak", 222, {220}),
                    QzCheckRow(kLimitRows, 138, "Jitter Mean", 224, {226, 227}),
                    QzCheckRow(kLimitRows, 152, "Random Jitter RMS", 254, {232}),
                    QzCheckRow(kLimitRows, 166, "Deterministic Jitter", 255, {233}),
                    QzCheckRow(kLimitRows, 180, "Estimated Total Jitter", 256, {234})});
  return dialog;
}

LRESULT CqzDUTOutputPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  // One index ties three things together: the edit in limits_, its dialog ID in kLimitIds and the
  // PassFailValueEnums value used to read and write it. Reordering one without the others would
  // send a limit to the wrong check.
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    CqzEngEdit& edit = limits_[term];
    edit.SubclassDlgItem(kLimitIds[term], m_hWnd);
    edit.SetInputMode(3);
    SetDelayUnits(edit, UnitInterval, true);
    SetDelayUnits(edit, Seconds, false);
    AddEngEdit(edit);
  }
  // The values are loaded only now, when all edits are attached and can show them.
  UpdateControls(-1);
  // A nonzero result lets the dialog set the default keyboard focus.
  return 1;
}

void CqzDUTOutputPropPagePassFail::GetPageDispIds(std::vector<DISPID>& dispids) {
  using namespace dutdispid;
  // These are the properties behind check switches. The limits are not among them, since they are
  // read and written through methods that take the limit's index.
  dispids.insert(dispids.end(), {kUseDUTOutputPassFail, kUseClockToDataOut, kUseMinPhaseMargin, kUseMaxSkew,
                                 kUseSampleDelay, kUseJitterPassFail, kUseMaxJitterRMS, kUseMaxJitterPtoP,
                                 kUseMeanValue});
}

// Shows the switches for the dispid, then reloads every limit whichever dispid was given. The
// reading goes through the control that QzShowPassFailUses answers, and without one the limits and
// the enabling are left alone.
void CqzDUTOutputPropPagePassFail::UpdateControls(DISPID dispid) {
  const com::ComPtr<IqzMeasureDUTOutput> control = QzShowPassFailUses(*this, dispid, kUseIds, dutpage::DUTOutputOf);
  if (!control) return;
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    double value = 0;
    TimingUnitEnums units = UnitInterval;
    // A limit that cannot be read keeps its former value and units, and the loop goes on with the
    // next.
    if (FAILED(control->GetPassFailValueTiming(PassFailValueEnums(term), &units, &value))) continue;
    // Either unit is accepted whatever the limit is shown in.
    CqzEngEdit& edit = limits_[term];
    // This runs at each refresh, so the old units are removed first; otherwise the four below
    // would be added again every time. Both spellings of each unit are listed so that "ui" and "S"
    // can be typed too.
    edit.ClearUnits();
    edit.AddUnit("UI", TimingStep(UnitInterval), "munpf");
    edit.AddUnit("ui", TimingStep(UnitInterval), "munpf");
    edit.AddUnit("S", TimingStep(Seconds), "munpf");
    edit.AddUnit("s", TimingStep(Seconds), "munpf");
    // The value comes after the units because it is shown with one of them, "s" or "UI".
    dutpage::ShowTiming(edit, value, units);
  }
  // Enabling comes last because it depends on the switch states shown above.
  EnableBoundSwitches();
}

HRESULT CqzDUTOutputPropPagePassFail::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The switches are written by the shared helper from kUseIds. The limits are handed to it as a
  // callback, which receives the control to write to.
  return QzApplyPassFailUses<IqzMeasureDUTOutput>(*this, objects, count, dispid, kUseIds, dutdispid::kSetPassFailUse,
                                                  dutpage::DUTOutputOf,
                                                  [this](IqzMeasureDUTOutput& control) { ApplyLimits(control); });
}

// Sends every limit, including those whose check is switched off, so a limit keeps its value in
// the control while its check is unused.
void CqzDUTOutputPropPagePassFail::ApplyLimits(IqzMeasureDUTOutput& control) {
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    const CqzEngEdit& edit = limits_[term];
    // Each limit carries its own unit, so one may be in seconds while the next is in unit
    // intervals. The method takes the unit before the value, the reverse of SetTimingResolution on
    // the Parameters page.
    const HRESULT set = control.SetPassFailValueTiming(PassFailValueEnums(term), dutpage::EnteredUnits(edit),
                                                       edit.CommittedValue());
    ReportSettingsError(&control, set, dutdispid::kSetPassFailValueTiming, "", false);
  }
}
