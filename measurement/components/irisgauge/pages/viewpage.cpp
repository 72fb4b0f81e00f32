// viewpage.cpp - the eye-opening View page: the graph's view, the errors analysed, the measured
// parameters at 0 errors or at a BER threshold, the timing unit, the power unit of optical
// measurements, relative or absolute delays, markers, measured points and the grid's decimals
#include "eyepagevalues.h"
#include "irisgauge/qzEYEPropPages.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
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

DialogItem EyeRadio(const char* text, int id, int x, int y, bool first) {
  return {WC_RADIOBUTTON, text, id, x, y, 110, 10, WS_TABSTOP | (first ? WS_GROUP : 0)};
}
DialogItem EyeGroupBox(const char* text, int id, int y, int height) {
  return {WC_BUTTON, text, id, 2, y, 260, height, BS_GROUPBOX};
}
DialogItem EyeLabel(const char* text, int id, int x, int y) { return {WC_STATIC, text, id, x, y, 80, 10, WS_GROUP}; }

}  // namespace

CqzEyeOpeningPropPageView::CqzEyeOpeningPropPageView() { BindControls(kEyeViewBindings); }

const DialogTemplate& CqzEyeOpeningPropPageView::DialogResource() const {
  // The window layer may have started again since the last page: its radio class is made anew.
  RegisterRadioButton();
  static const DialogTemplate dialog =
      QzPageDialog(265, 281,
                   {EyeGroupBox("Show:", -1, 2, 50),
                    EyeRadio("Contour Plot", kContourId, 8, 14, true),
                    EyeRadio("Pseudo Color Plot", kPseudoColorId, 8, 26, false),
                    EyeRadio("Equal BER at BER Threshold", kEqualBERId, 8, 38, false),
                    EyeGroupBox("Analyze:", -1, 54, 50),
                    EyeRadio("All Errors", kAllErrorsId, 8, 66, true),
                    EyeRadio("Errors if 0s Expected", kErrorsIf0sId, 8, 78, false),
                    EyeRadio("Errors if 1s Expected", kErrorsIf1sId, 8, 90, false),
                    EyeGroupBox("Calculate Measurement Parameters for:", -1, 106, 38),
                    EyeRadio("0 Errors", kZeroErrorsId, 8, 118, true),
                    EyeRadio("BER Threshold", kThresholdModeId, 8, 130, false),
                    {WC_EDIT, "", kBERThresholdId, 130, 128, 60, 12, WS_TABSTOP | WS_GROUP},
                    EyeGroupBox("Graph:", kGraphBoxId, 146, 130),
                    EyeLabel("Timing Unit:", -1, 8, 158),
                    EyeRadio("Unit Interval", kUnitIntervalId, 90, 158, true),
                    EyeRadio("Seconds", kSecondsId, 180, 158, false),
                    EyeLabel("Power Unit:", kPowerLabelId, 8, 176),
                    EyeRadio("Watts", kWattsId, 90, 176, true),
                    EyeRadio("dBm", kDbmId, 180, 176, false),
                    EyeLabel("Sampling Delay:", -1, 8, 194),
                    EyeRadio("Relative", kRelativeId, 90, 194, true),
                    EyeRadio("Absolute", kAbsoluteId, 180, 194, false),
                    EyeLabel("Markers:", -1, 8, 212),
                    EyeRadio("On", kMarkersOnId, 90, 212, true),
                    EyeRadio("Off", kMarkersOffId, 180, 212, false),
                    EyeLabel("Measured Points:", -1, 8, 230),
                    EyeRadio("On", kPointsOnId, 90, 230, true),
                    EyeRadio("Off", kPointsOffId, 180, 230, false),
                    EyeLabel("Table Number Format:", -1, 8, 248),
                    EyeLabel("Decimal Places:", -1, 90, 248),
                    {WC_COMBOBOX, "", kPrecisionId, 180, 246, 40, 80, CBS_DROPDOWNLIST | WS_TABSTOP}});
  return dialog;
}

LRESULT CqzEyeOpeningPropPageView::OnInitDialog() {
  RefreshPage(false);
  TakeBerEdit(berThreshold_, kBERThresholdId);
  berThreshold_.ClearUnits();
  UpdateControls(-1);
  // Absolute delays only where the control can show them.
  VARIANT_BOOL absolute = VARIANT_FALSE;
  if (ObjectCount() > 0)
    if (const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(Objects()[0]))
      control->get_DisplayedAbs(&absolute);
  EnableWindow(GetDlgItem(m_hWnd, kAbsoluteId), absolute == VARIANT_TRUE);
  EnableDependents(kThresholdModeId);
  return 1;
}

bool CqzEyeOpeningPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || !powerUnit_.OnCommand(*this, wParam)) return false;
  result = 0;
  return true;
}

void CqzEyeOpeningPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  dispids.insert(dispids.end(), {eyedispid::kBERThreshold, kDispidDisplayThresholdUnits});
}

void CqzEyeOpeningPropPageView::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  IUnknown* object = Objects()[0];
  QzShowPowerUnitRow(*this, object, {kPowerLabelId, kWattsId, kDbmId}, kGraphBoxId, kPrecisionId);
  LoadBoundControls(dispid);
  const bool all = dispid == -1;
  if (all || dispid == eyedispid::kBERThreshold) LoadEngEdit(kBERThresholdId, eyedispid::kBERThreshold);
  if (all || dispid == kDispidMeasurementType || dispid == kDispidDisplayThresholdUnits) powerUnit_.Load(m_hWnd, object);
  EnableDependents(kThresholdModeId);
}

HRESULT CqzEyeOpeningPropPageView::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  return powerUnit_.Apply(*this, CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid), objects, count, dispid);
}
