// viewpage.cpp - the eye-opening View page: the graph's view, the errors analysed, the measured
// parameters at 0 errors or at a BER threshold, the timing unit, the power unit of optical
// measurements, relative or absolute delays, markers, measured points and the grid's decimals
#include "eyepagevalues.h"
#include "irisgauge/qzEYEPropPages.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using ViewPage = CqzEyeOpeningPropPageView;

// The radio groups and the precision bound to their properties; the BER threshold edit follows its
// mode's radio.
const QzPageBindings kEyeViewBindings{
    .radios = {{{ViewPage::kContourId, ViewPage::kPseudoColorId, ViewPage::kEqualBERId}, eyedispid::kViewType},
               {{ViewPage::kAllErrorsId, ViewPage::kErrorsIf0sId, ViewPage::kErrorsIf1sId}, eyedispid::kAnalyzeErrors},
               {{ViewPage::kZeroErrorsId, ViewPage::kThresholdModeId}, eyedispid::kCalcMeasParams},
               {{ViewPage::kUnitIntervalId, ViewPage::kSecondsId}, eyedispid::kTimingUnits},
               {{ViewPage::kRelativeId, ViewPage::kAbsoluteId}, eyedispid::kSamplingDelay},
               {{ViewPage::kMarkersOnId, ViewPage::kMarkersOffId}, eyedispid::kShowMarkers},
               {{ViewPage::kPointsOnId, ViewPage::kPointsOffId}, eyedispid::kDisplayPoints}},
    .combos = {{ViewPage::kPrecisionId, kDispidGridPrecision}},
    .switches = {{ViewPage::kThresholdModeId, {ViewPage::kBERThresholdId}}}};

// The choices of the upper groups one under another; the graph's rows in their columns.
constexpr QzStep kDown{0, 12};
// The graph's rows share these columns and differ in their y alone, 18 apart from 158 to 230.
constexpr QzChoiceColumns kGraphRows{8, 80, 90, 90, 110};

// x and width are fixed so that the boxes line up in the 265 wide dialog. An id other than -1 is
// needed just for a box that is looked up later, as UpdateControls does with the graph box.
DialogItem EyeGroupBox(const char* text, int id, int y, int height) {
  return {WC_BUTTON, text, id, 2, y, 260, height, BS_GROUPBOX};
}

}  // namespace

// The BER threshold's value and the watts and dBm radios have no property in this table, which is
// why UpdateControls and GetPageDispIds deal with them separately.
CqzEyeOpeningPropPageView::CqzEyeOpeningPropPageView() { BindControls(kEyeViewBindings); }

const DialogTemplate& CqzEyeOpeningPropPageView::DialogResource() const {
  // The upper choices are 12 apart, so in the group starting at 118 the second one lies at 130,
  // and the BER threshold edit at 128 sits beside it. Moving that group means moving the edit too.
  static const DialogTemplate dialog =
      QzPageDialog(265, 281,
                   {EyeGroupBox("Show:", -1, 2, 50),
                    QzRadioGroup({{"Contour Plot", kContourId},
                                  {"Pseudo Color Plot", kPseudoColorId},
                                  {"Equal BER at BER Threshold", kEqualBERId}},
                                 8, 14, kDown, 110),
                    EyeGroupBox("Analyze:", -1, 54, 50),
                    QzRadioGroup({{"All Errors", kAllErrorsId},
                                  {"Errors if 0s Expected", kErrorsIf0sId},
                                  {"Errors if 1s Expected", kErrorsIf1sId}},
                                 8, 66, kDown, 110),
                    EyeGroupBox("Calculate Measurement Parameters for:", -1, 106, 38),
                    QzRadioGroup({{"0 Errors", kZeroErrorsId}, {"BER Threshold", kThresholdModeId}}, 8, 118, kDown,
                                 110),
                    {WC_EDIT, "", kBERThresholdId, 130, 128, 60, 12, WS_TABSTOP | WS_GROUP},
                    EyeGroupBox("Graph:", kGraphBoxId, 146, 130),
                    QzChoiceRow(kGraphRows, 158, "Timing Unit:", -1,
                                {{"Unit Interval", kUnitIntervalId}, {"Seconds", kSecondsId}}),
                    QzChoiceRow(kGraphRows, 176, "Power Unit:", kPowerLabelId, {{"Watts", kWattsId}, {"dBm", kDbmId}}),
                    QzChoiceRow(kGraphRows, 194, "Sampling Delay:", -1,
                                {{"Relative", kRelativeId}, {"Absolute", kAbsoluteId}}),
                    QzChoiceRow(kGraphRows, 212, "Markers:", -1, {{"On", kMarkersOnId}, {"Off", kMarkersOffId}}),
                    QzChoiceRow(kGraphRows, 230, "Measured Points:", -1, {{"On", kPointsOnId}, {"Off", kPointsOffId}}),
                    QzLabel("Table Number Format:", -1, 8, 248, 80),
                    QzLabel("Decimal Places:", -1, 90, 248, 80),
                    {WC_COMBOBOX, "", kPrecisionId, 180, 246, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzEyeOpeningPropPageView::OnInitDialog() {
  RefreshPage(false);
  // The edit has to be taken over before UpdateControls loads a value into it.
  TakeBerEdit(berThreshold_, kBERThresholdId);
  // A bit error rate is a plain ratio, so the edit offers no units.
  berThreshold_.ClearUnits();
  UpdateControls(-1);
  // Absolute delays only where the control can show them.
  VARIANT_BOOL absolute = VARIANT_FALSE;
  // Without an object or its eye-opening interface, absolute keeps its VARIANT_FALSE and the radio
  // ends up disabled.
  if (ObjectCount() > 0)
    if (const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(Objects()[0]))
      control->get_DisplayedAbs(&absolute);
  EnableWindow(GetDlgItem(m_hWnd, kAbsoluteId), absolute == VARIANT_TRUE);
  // UpdateControls returns early when the page has no object and then never reaches its own call
  // of this, so the BER threshold edit gets its initial state here.
  EnableDependents(kThresholdModeId);
  return 1;
}

bool CqzEyeOpeningPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  // Just the commands that powerUnit_ accepts are consumed. For other messages result is left
  // untouched and false lets the caller go on with them.
  if (message != WM_COMMAND || !powerUnit_.OnCommand(*this, wParam)) return false;
  result = 0;
  return true;
}

void CqzEyeOpeningPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  // These two are loaded by hand in UpdateControls, so they are added to the bound ones.
  dispids.insert(dispids.end(), {eyedispid::kBERThreshold, kDispidDisplayThresholdUnits});
}

void CqzEyeOpeningPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  // Objects()[0] and the window are needed from here on. With several objects selected the page
  // shows the first one's values.
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  // Done on each update, whichever DISPID changed, and before the values are loaded.
  QzShowPowerUnitRow(*this, object, {kPowerLabelId, kWattsId, kDbmId}, kGraphBoxId, kPrecisionId);
  LoadBoundControls(dispid);
  const bool all = dispid == -1;
  if (all || dispid == eyedispid::kBERThreshold) LoadEngEdit(kBERThresholdId, eyedispid::kBERThreshold);
  // The power unit is loaded again for a new measurement type as well as for a change of the unit
  // itself.
  if (all || dispid == kDispidMeasurementType || dispid == kDispidDisplayThresholdUnits) powerUnit_.Load(m_hWnd, object);
  // Comes after the loading, because the mode's radio, which may just have changed, decides
  // whether the BER threshold edit is enabled.
  EnableDependents(kThresholdModeId);
}

HRESULT CqzEyeOpeningPropPageView::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The base page's apply is evaluated as an argument, so it has finished before powerUnit_
  // starts, and its result is passed in for powerUnit_ to take into account.
  return powerUnit_.Apply(*this, CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid), objects, count, dispid);
}
