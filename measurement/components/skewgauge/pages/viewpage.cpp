// viewpage.cpp - the output timing View page: the graph's view, the errors analysed, how the
// measured parameters are found (at 0 errors or at a BER threshold, with the jitter separation's
// BER levels), the timing units and delays, the scale, markers, points and the grid's decimals
#include "dutpagetiming.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using ViewPage = CqzDUTOutputPropPageView;

// The radio groups and combo boxes bound to their properties; the threshold mode's radio enables
// the BER levels.
const QzPageBindings kDutViewBindings{
    .radios = {{{ViewPage::kBERViewId, ViewPage::kJitterViewId}, dutdispid::kViewType},
               {{ViewPage::kAllErrorsId, ViewPage::kErrorsIf0sId, ViewPage::kErrorsIf1sId}, dutdispid::kAnalyzeErrors},
               {{ViewPage::kZeroErrorsId, ViewPage::kThresholdModeId}, dutdispid::kCalcMeasParams},
               {{ViewPage::kUnitIntervalId, ViewPage::kSecondsId}, dutdispid::kTimingUnits},
               {{ViewPage::kRelativeId, ViewPage::kAbsoluteId}, dutdispid::kSamplingDelay},
               {{ViewPage::kLogarithmicId, ViewPage::kLinearId}, dutdispid::kScale},
               {{ViewPage::kMarkersOnId, ViewPage::kMarkersOffId}, dutdispid::kShowMarkers},
               {{ViewPage::kPointsOnId, ViewPage::kPointsOffId}, dutdispid::kDisplayPoints}},
    .combos = {{ViewPage::kResidualBERId, dutdispid::kResBERForTJ}, {ViewPage::kPrecisionId, kDispidGridPrecision}},
    .switches = {{ViewPage::kThresholdModeId, {ViewPage::kThresholdId, ViewPage::kRJDJId, ViewPage::kResidualBERId}}}};

// The pairs of choices side by side, the longer groups one under another.
constexpr QzStep kAcross{94, 0};
// Each further button of a group moves by one step: the three error choices starting at y 22 stand
// at 22, 34 and 46, while a pair placed with kAcross from x 6 stands at 6 and 100.
constexpr QzStep kDown{0, 12};

}  // namespace

// The table is bound before any window exists. The calls on bound controls and dependents further
// down work from it, so a new radio group or combo box needs an entry there as well as a place in
// the dialog.
CqzDUTOutputPropPageView::CqzDUTOutputPropPageView() { BindControls(kDutViewBindings); }

const DialogTemplate& CqzDUTOutputPropPageView::DialogResource() const {
  // WS_GROUP on the threshold edit and on the "Decimal Places:" label ends the radio group before
  // it, so that arrow keys and automatic unchecking stay within that group. The threshold edit is
  // at y 72 to stand beside its radio button, which the step of 12 from 62 puts at 74.
  static const DialogTemplate dialog =
      QzPageDialog(280, 220,
                   {QzRadioGroup({{"BER versus Sample Delay", kBERViewId}, {"Jitter", kJitterViewId}}, 6, 6, kAcross,
                                 90),
                    QzRadioGroup({{"All Errors", kAllErrorsId},
                                  {"Errors if 0s Expected", kErrorsIf0sId},
                                  {"Errors if 1s Expected", kErrorsIf1sId}},
                                 6, 22, kDown, 90),
                    QzRadioGroup({{"0 Errors", kZeroErrorsId}, {"BER Threshold", kThresholdModeId}}, 6, 62, kDown, 90),
                    {WC_EDIT, "", kThresholdId, 100, 72, 60, 12, WS_TABSTOP | WS_GROUP},
                    {WC_STATIC, "Min BER for RJ/DJ Separation", -1, 6, 90, 110, 10, 0},
                    {WC_EDIT, "", kRJDJId, 120, 88, 60, 12, WS_TABSTOP},
                    {WC_STATIC, "Residual BER for Estimated Total Jitter", -1, 6, 106, 140, 10, 0},
                    {WC_COMBOBOX, "", kResidualBERId, 150, 104, 60, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
                    QzRadioGroup({{"Unit Interval", kUnitIntervalId}, {"Seconds", kSecondsId}}, 6, 124, kAcross, 90),
                    QzRadioGroup({{"Relative", kRelativeId}, {"Absolute", kAbsoluteId}}, 6, 138, kAcross, 90),
                    QzRadioGroup({{"Logarithmic", kLogarithmicId}, {"Linear", kLinearId}}, 6, 152, kAcross, 90),
                    QzRadioGroup({{"On", kMarkersOnId}, {"Off", kMarkersOffId}}, 6, 166, kAcross, 90),
                    QzRadioGroup({{"On", kPointsOnId}, {"Off", kPointsOffId}}, 6, 180, kAcross, 90),
                    {WC_STATIC, "Decimal Places:", -1, 6, 198, 60, 10, WS_GROUP},
                    {WC_COMBOBOX, "", kPrecisionId, 70, 196, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzDUTOutputPropPageView::OnInitDialog() {
  RefreshPage(false);
  // Both BER edits are taken over before UpdateControls, which loads their values.
  TakeBerEdit(threshold_, kThresholdId);
  TakeBerEdit(rjdj_, kRJDJId);
  UpdateControls(-1);
  // Absolute delays only where the control can show them.
  VARIANT_BOOL absolute = VARIANT_FALSE;
  // With no object the pointer stays null and the flag false, so the Absolute button is disabled.
  // With several objects the first one decides.
  const com::ComPtr<IqzMeasureDUTOutput> control =
      ObjectCount() > 0 ? dutpage::DUTOutputOf(Objects()[0]) : com::ComPtr<IqzMeasureDUTOutput>();
  if (control) control->get_DisplayedAbs(&absolute);
  // The comparison is with VARIANT_TRUE, which is -1, so any other value, even 1, disables the
  // button.
  EnableWindow(GetDlgItem(m_hWnd, kAbsoluteId), absolute == VARIANT_TRUE);
  return 1;
}

void CqzDUTOutputPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  // The bound table supplies the dispids of the radio groups and combo boxes. The two BER edits
  // are not in it, so their dispids are added by hand; UpdateControls loads them by hand too.
  AddBoundDispids(dispids);
  dispids.insert(dispids.end(), {dutdispid::kBERThreshold, dutdispid::kMinBERForRJDJ});
}

// Reloads what belongs to one dispid, or the whole page for -1.
void CqzDUTOutputPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  // This must come before the loading below, because LoadThresholdControls reads Objects()[0]
  // without a check of its own.
  if (ObjectCount() == 0) return;
  // The radio buttons are loaded first, since enabling the BER controls depends on whether the
  // threshold mode's button is set.
  LoadBoundControls(dispid);
  const bool all = dispid == -1;
  // A change of the calculation mode also leads here, because the mode decides whether the BER
  // controls are enabled.
  if (all || dispid == dutdispid::kBERThreshold || dispid == dutdispid::kCalcMeasParams) LoadThresholdControls();
  // A change of this level alone reloads just its edit and leaves the enabling as it is, since the
  // mode has not changed.
  if (all || dispid == dutdispid::kMinBERForRJDJ) LoadEngEdit(kRJDJId, dutdispid::kMinBERForRJDJ);
}

// Reloads the threshold, the separation level and the residual BER list, the three controls that
// depend on the threshold mode. It needs at least one object.
void CqzDUTOutputPropPageView::LoadThresholdControls() {
  LoadEngEdit(kThresholdId, dutdispid::kBERThreshold);
  LoadEngEdit(kRJDJId, dutdispid::kMinBERForRJDJ);
  FillComboFromProperty(kResidualBERId, dutdispid::kResBERForTJ, Objects()[0], nullptr);
  // Enabling comes after the loading, so the final state of all three controls follows the mode's
  // radio button: usable with "BER Threshold", disabled with "0 Errors".
  EnableDependents(kThresholdModeId);
}
