// passfailpage.cpp - the output level Pass/Fail page: the fifteen check switches, each enabling
// its limits, the three group switches setting their whole group, and the seventeen limits in
// level or ratio units; its labels and the extinction ratio row follow the measurement type
#include <string>

#include "olevpagelevels.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "qzframework/pages/qzPassFailUses.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// The switches and what each one enables; the three group switches set their whole group.
const QzPageBindings kOlevPassFailBindings{.switches = {{256, {257, 261, 265, 269, 271, 274}, true},
                                                {257, {258, 260}},
                                                {261, {262, 264}},
                                                {265, {266, 294}},
                                                {269, {270, 295}},
                                                {271, {273}},
                                                {274, {275}},
                                                {296, {276, 298, 292}, true},
                                                {276, {277}},
                                                {298, {299}},
                                                {292, {268}},
                                                {278, {281, 283, 282}, true},
                                                {281, {288}},
                                                {283, {291}},
                                                {282, {289, 290}}}};

// Decides which pair of control methods carries a limit: the ratio calls for these five, the
// threshold calls for the rest. Loading and applying must both ask here, or a limit would be read
// with one kind of unit and written with another.
bool IsRatioLimit(int term) {
  return term == PFV_ExtinctionRatioMin || term == PFV_SignalNoiseRatioRMSMin || term == PFV_SignalNoiseRatioPPMin ||
         term == PFV_QFactorMin || term == PFV_QResidualBERMax;
}

// The limit rows: each check box with its edits in the minimum and maximum columns.
constexpr QzCheckColumns kLimitRows{14, 130, 150, 62, 56};

// The extinction ratio row's height in dialog pixels.
constexpr int kExtinctionRowHeight = 24;

}  // namespace

// The bindings carry the switch logic: 256, for example, sets 257, 261, 265, 269, 271 and 274, and
// 257 in turn enables its two edits 258 and 260.
CqzOutputLevelPropPagePassFail::CqzOutputLevelPropPagePassFail() { BindControls(kOlevPassFailBindings); }

const DialogTemplate& CqzOutputLevelPropPagePassFail::DialogResource() const {
  // The labels here are those of an optical measurement; FollowMeasurementType changes three of
  // them for an electrical one. Noise and residual BER have only a maximum, which is why their
  // rows pass a trailing 1 to place the single edit in the second column.
  static const DialogTemplate dialog =
      QzPageDialog(280, 244,
                   {{WC_BUTTON, "Level Parameters:", kLevelBoxId, 2, 2, 274, 116, BS_GROUPBOX},
                    QzCheckBox("Level Pass/Fail", 256, 6, 10, 130),
                    {WC_STATIC, "Minimum", -1, 150, 10, 56, 10, 0},
                    {WC_STATIC, "Maximum", -1, 212, 10, 56, 10, 0},
                    QzCheckRow(kLimitRows, 24, "One Level", 257, {258, 260}),
                    QzCheckRow(kLimitRows, 38, "Zero Level", 261, {262, 264}),
                    QzCheckRow(kLimitRows, 52, "Mean Level", 265, {266, 294}),
                    QzCheckRow(kLimitRows, 66, "Optical Modulation Amplitude", 269, {270, 295}),
                    QzCheckRow(kLimitRows, 80, "Extinction Ratio", kExtinctionCheckId, {kExtinctionEditId}),
                    QzCheckRow(kLimitRows, 104, "Threshold Margin", 274, {275}),
                    QzCheckBox("Signal/Noise Pass/Fail", kSignalNoiseGroupId, 6, 124, 130),
                    QzCheckRow(kLimitRows, 138, "Signal to Noise Ratio (RMS)", 276, {277}),
                    QzCheckRow(kLimitRows, 152, "Signal to Noise Ratio (Peak-Peak)", 298, {299}),
                    QzCheckRow(kLimitRows, 166, "Peak-Peak Noise", 292, {268}, 1),
                    QzCheckBox("Q Factor Pass/Fail", kQGroupId, 6, 184, 130),
                    QzCheckRow(kLimitRows, 198, "Q Factor", 281, {288}),
                    QzCheckRow(kLimitRows, 212, "Residual BER", 283, {291}, 1),
                    QzCheckRow(kLimitRows, 226, "Optimum Threshold", 282, {289, kLastId})});
  return dialog;
}

// Attaches the seventeen edits, gives the Q factor and residual BER their own format and values,
// and only then fills the remaining controls.
LRESULT CqzOutputLevelPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    CqzEngEdit& edit = limits_[term];
    // The limit's enum value is the index into both limits_ and kLimitIds, so the two must follow
    // the order of PassFailValueEnums.
    edit.SubclassDlgItem(kLimitIds[term], m_hWnd);
    edit.SetInputMode(3);
    edit.SetDigits(4);
    edit.SetRestoreOnRefusal(true);
    if (IsRatioLimit(int(term))) edit.SetDimensionless(true);
    AddEngEdit(edit);
  }
  // The Q factor: a number rounded as volts are; the residual BER: a plain ratio of six digits.
  CqzEngEdit& q = LimitEdit(PFV_QFactorMin);
  q.ClearUnits();
  // Without a unit there is no step to take from one, so the edit gets the step of volts as its
  // default.
  q.SetDefaultStep(ThresholdStep(Volts));
  CqzEngEdit& residual = LimitEdit(PFV_QResidualBERMax);
  residual.ClearUnits();
  residual.AddUnit("[-]", 0.0, "");
  // Replaces the four digits set in the loop above.
  residual.SetDigits(6);
  // These two are loaded here and not in UpdateControls, because ShowRatio would clear the units
  // just set and offer dB as well.
  if (ObjectCount() > 0)
    if (const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(Objects()[0]))
      for (CqzEngEdit* edit : {&q, &residual}) {
        const PassFailValueEnums term = edit == &q ? PFV_QFactorMin : PFV_QResidualBERMax;
        double value = 0;
        RatioUnitsEnums units = RatioLinear;
        // A limit that can't be read leaves its edit without a value; the other one is still
        // tried.
        if (FAILED(control->GetPassFailValueRatio(term, &units, &value))) continue;
        std::string text;
        if (CqzTavMeasurePropPage::FormatEngValue(*edit, value, text)) edit->SetValue(value, text);
      }
  // Has to come after the loop, since it writes into the edits attached there.
  UpdateControls(-1);
  return 1;
}

// Takes the first object without checking the count; UpdateControls calls this only once it has a
// control in hand.
void CqzOutputLevelPropPagePassFail::FollowMeasurementType() {
  const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(Objects()[0]);
  // Stays at MeasTypeAll when there is no control, which leaves the labels alone and hides the
  // extinction ratio row.
  LONG type = MeasTypeAll;
  if (control) control->get_MeasurementType(&type);
  if (type == MeasTypeElectrical || type == MeasTypeOptical) {
    // An electrical measurement shows High Level, Low Level and Amplitude in place of the optical
    // names. Both sets are written out, so a change of type works in either direction.
    const bool optical = type == MeasTypeOptical;
    SetWindowText(GetDlgItem(m_hWnd, 257), optical ? "One Level" : "High Level");
    SetWindowText(GetDlgItem(m_hWnd, 261), optical ? "Zero Level" : "Low Level");
    SetWindowText(GetDlgItem(m_hWnd, 269), optical ? "Optical Modulation Amplitude" : "Amplitude");
  }
  // Only an optical measurement shows this row; electrical and MeasTypeAll both hide it.
  ShowControlGroup({kExtinctionCheckId, kExtinctionEditId}, kLevelBoxId, kLastId, type == MeasTypeOptical,
                   kExtinctionRowHeight);
}

// The DISPID narrows down only the switches; the limits are read again on any call that yields a
// control.
void CqzOutputLevelPropPagePassFail::UpdateControls(DISPID dispid) {
  const com::ComPtr<IqzMeasureOutputLevel> control =
      QzShowPassFailUses(*this, dispid, kUseIds, olevpage::OutputLevelOf);
  if (!control) return;
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    // Their edits keep the special units and digits from OnInitDialog, which the general path
    // would overwrite.
    if (term == PFV_QFactorMin || term == PFV_QResidualBERMax) continue;
    double value = 0;
    if (IsRatioLimit(int(term))) {
      RatioUnitsEnums units = RatioLinear;
      // On failure the edit keeps its present text and units.
      if (SUCCEEDED(control->GetPassFailValueRatio(PassFailValueEnums(term), &units, &value)))
        olevpage::ShowRatio(limits_[term], value, units);
    } else {
      ThresholdUnitEnums units = Volts;
      if (SUCCEEDED(control->GetPassFailValueThreshold(PassFailValueEnums(term), &units, &value)))
        olevpage::ShowLevel(*this, limits_[term], value, units);
    }
  }
  // Comes after the switches have been loaded, because their state decides which limits are
  // enabled.
  EnableBoundSwitches();
  FollowMeasurementType();
}

// The shared helper deals with the switches and the objects; the limits come in through the
// callback, which gets a control and writes the whole set to it.
HRESULT CqzOutputLevelPropPagePassFail::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  return QzApplyPassFailUses<IqzMeasureOutputLevel>(*this, objects, count, dispid, kUseIds, olevdispid::kSetPassFailUse,
                                                    olevpage::OutputLevelOf,
                                                    [this](IqzMeasureOutputLevel& control) { ApplyLimits(control); });
}

// Writes all limits, including those whose switch is off, so a value typed earlier is kept for
// when its check is turned on.
void CqzOutputLevelPropPagePassFail::ApplyLimits(IqzMeasureOutputLevel& control) {
  for (std::size_t term = 0; term < limits_.size(); ++term) {
    const CqzEngEdit& edit = limits_[term];
    const PassFailValueEnums limit = PassFailValueEnums(term);
    const bool ratio = IsRatioLimit(int(term));
    // A ratio edit showing dB is written as RatioDB and any other text as RatioLinear. The Q
    // factor without a unit and the residual BER with "[-]" are therefore written as linear
    // ratios.
    const HRESULT set =
        ratio ? control.SetPassFailValueRatio(limit, olevpage::EnteredRatioUnits(edit), edit.CommittedValue())
              : control.SetPassFailValueThreshold(limit, olevpage::EnteredLevelUnits(edit), edit.CommittedValue());
    // The reported DISPID must match the setter just used. A refusal does not end the loop, so the
    // remaining limits are still written.
    ReportSettingsError(&control, set,
                        ratio ? olevdispid::kSetPassFailValueRatio : olevdispid::kSetPassFailValueThreshold, "", false);
  }
}
