// viewpage.cpp - the spectral-jitter View page: power scaling with its reference frequency, the
// top frequencies, the noise threshold, the eight frequency ranges, frequency scale, power unit,
// axis range with its zoom edges, markers, grid and the table's decimal places
#include <string>
#include <vector>

#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

using namespace winlite;

namespace {

using ViewPage = CqzSpectralJitterPropPageView;
using Ranges = CqzSPECJITPageFreqRanges;
constexpr DWORD kGroup = WS_GROUP;
constexpr DWORD kTab = WS_TABSTOP;

// The key is one-based and the id array zero-based. The bare number is only a first caption;
// UpdateLabels replaces it when the page opens.
DialogItem RangeCheck(int key, int x, int y) {
  return {WC_BUTTON, std::to_string(key),   Ranges::kCheckIds[std::size_t(key - 1)], x, y, 106,
          14,        BS_AUTOCHECKBOX | kTab};
}
// Uses the same key as the check box in its row, which is how a click on the button finds the
// range to edit.
DialogItem RangeEdit(int key, int x, int y) {
  return {WC_BUTTON, "Edit", Ranges::kEditIds[std::size_t(key - 1)], x, y, 22, 14, kTab};
}

// The radio groups, combo boxes and check boxes bound to their properties; the reference
// frequency and the zoom edges follow their radios.
const QzPageBindings kSjViewBindings{
    .radios = {{{ViewPage::kAbsoluteId, ViewPage::kTrueRelativeId, ViewPage::kRelativeToReferenceId},
                sjdispid::kViewType},
               {{ViewPage::kLogarithmicId, ViewPage::kLinearScaleId}, sjdispid::kScale},
               {{ViewPage::kLinearPowerId, ViewPage::kDbPowerId}, sjdispid::kDisplayPowerUnits},
               {{ViewPage::kEntireRangeId, ViewPage::kZoomId}, sjdispid::kFreqAxisRangeType}},
    .combos = {{ViewPage::kTopCountId, sjdispid::kTopFrequencyCount}, {ViewPage::kPrecisionId, sjdispid::kGridPrecision}},
    .checks = {{ViewPage::kMarkersId, sjdispid::kShowMarkers}, {ViewPage::kGridId, sjdispid::kShowGrid}},
    .switches = {{ViewPage::kRelativeToReferenceId, {ViewPage::kReferenceId}},
                 {ViewPage::kZoomId, {ViewPage::kZoomFromId, ViewPage::kZoomToId}}}};

}  // namespace

// Bound on construction, since OnInitDialog and GetPageDispIds already rely on the bindings.
CqzSpectralJitterPropPageView::CqzSpectralJitterPropPageView() { BindControls(kSjViewBindings); }

const DialogTemplate& CqzSpectralJitterPropPageView::DialogResource() const {
  // The static is initialised on the first call only, so the long item list is not built again
  // each time the page opens.
  static const DialogTemplate dialog = QzChildPageDialog(
      331, 303,
      {{WC_BUTTON, "Analyze:", -1, 6, 7, 316, 69, BS_GROUPBOX | kGroup},
       QzLabel("Power Scaling", -1, 18, 18, 48, 9),
       QzRadioButton("Absolute", kAbsoluteId, 19, 29, 42, true, 12),
       QzRadioButton("True relative", kTrueRelativeId, 19, 42, 55, false, 12),
       QzRadioButton("Relative to Reference Frequency", kRelativeToReferenceId, 19, 55, 87, false, 18),
       QzEditBox(kReferenceId, 109, 56, 45),
       QzLabel("Number of Top Frequencies to Show:", -1, 183, 31, 78, 20),
       {WC_COMBOBOX, "", kTopCountId, 263, 30, 34, 60, CBS_DROPDOWNLIST | kTab},
       QzLabel("Noise Threshold", -1, 183, 56, 64, 9),
       QzEditBox(kThresholdId, 263, 56, 45),
       {WC_BUTTON, "Frequency Ranges", -1, 6, 79, 316, 90, BS_GROUPBOX | kGroup},
       RangeCheck(1, 18, 91),
       RangeEdit(1, 125, 91),
       RangeCheck(2, 18, 110),
       RangeEdit(2, 125, 110),
       RangeCheck(3, 18, 129),
       RangeEdit(3, 125, 129),
       RangeCheck(4, 18, 148),
       RangeEdit(4, 125, 148),
       RangeCheck(5, 160, 91),
       RangeEdit(5, 268, 91),
       RangeCheck(6, 160, 110),
       RangeEdit(6, 268, 110),
       RangeCheck(7, 160, 129),
       RangeEdit(7, 268, 129),
       RangeCheck(8, 160, 148),
       RangeEdit(8, 268, 148),
       {WC_BUTTON, "Graph:", -1, 6, 172, 316, 91, BS_GROUPBOX},
       QzLabel("Frequency Scale:", -1, 18, 184, 66, 10),
       QzRadioButton("Linear", kLinearScaleId, 18, 196, 52, true, 10),
       QzRadioButton("Logarithmic", kLogarithmicId, 18, 208, 52, false, 10),
       QzLabel("Power Unit:", -1, 18, 224, 38, 10),
       QzRadioButton("Linear", kLinearPowerId, 18, 235, 35, true, 10),
       QzRadioButton("dB", kDbPowerId, 18, 247, 25, false, 10),
       QzLabel("Frequency Axis Range:", -1, 133, 184, 75, 10),
       QzRadioButton("Entire Range", kEntireRangeId, 133, 196, 57, true, 10),
       QzRadioButton("Zoom", kZoomId, 133, 208, 34, false, 10),
       QzEditBox(kZoomFromId, 189, 208, 45),
       QzLabel("to", -1, 239, 208, 9, 12),
       QzEditBox(kZoomToId, 253, 208, 45),
       QzLabel("Other Options:", -1, 133, 224, 50, 10),
       {WC_BUTTON, "Show Markers", kMarkersId, 133, 236, 61, 10, BS_AUTOCHECKBOX | kTab},
       {WC_BUTTON, "Show Grid", kGridId, 133, 248, 49, 10, BS_AUTOCHECKBOX | kTab},
       {WC_BUTTON, "Table Number Format:", 309, 6, 266, 316, 30, BS_GROUPBOX},
       {WC_STATIC, "Decimal Places:", 310, 15, 277, 51, 12, kGroup},
       {WC_COMBOBOX, "", kPrecisionId, 123, 277, 34, 56, CBS_DROPDOWNLIST | kTab}});
  return QzWithRadioButtons(dialog);
}

// The edits are attached before UpdateControls(-1) fills them. The ranges load afterwards, since
// their captions and checks are made from the loaded entries.
LRESULT CqzSpectralJitterPropPageView::OnInitDialog() {
  RefreshPage(false);
  EnableBoundSwitches();
  // All four edits share the same setup, and the pointers let the loop work on the page's own
  // members.
  for (auto [edit, id] : {std::pair{&reference_, kReferenceId}, std::pair{&threshold_, kThresholdId},
                          std::pair{&zoomFrom_, kZoomFromId}, std::pair{&zoomTo_, kZoomToId}}) {
    edit->SubclassDlgItem(id, m_hWnd);
    edit->SetInputMode(3);
    AddEngEdit(*edit);
  }
  // Only the threshold is marked dimensionless; the other three edits hold frequencies and get
  // their unit from ShowFrequency.
  threshold_.SetUnitText("");
  threshold_.SetDimensionless(true);
  UpdateControls(-1);
  // Without a control the ranges keep their default entries, and the captions below are made from
  // those.
  if (const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl()) {
    ranges_.Load(*control.Get(), [&](HRESULT result, DISPID dispid, const std::string& label) {
      ReportFailedRead(control.Get(), result, dispid, label);
    });
  }
  // Labels come from the entries, not from the control, so they are set after Load.
  ranges_.UpdateLabels(m_hWnd);
  ranges_.CheckEnabled(m_hWnd);
  return 0;
}

bool CqzSpectralJitterPropPageView::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  // The frequency ranges' checks and edit buttons; the bound controls are the template's.
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  const int id = LOWORD(wParam);
  // KeyOfCheck gives 0 for an id that is no range check, which sends the click on to the test for
  // an edit button. Keys start at 1, so the first range is not mistaken for a miss.
  if (const int key = Ranges::KeyOfCheck(id)) {
    // An automatic check box has already toggled when BN_CLICKED arrives, so this reads the new
    // state. It is kept in the entry and goes to the control on Apply.
    ranges_.SetEnabled(key, QzIsChecked(m_hWnd, id));
    SetDirty(true);
  } else if (const int edited = Ranges::KeyOfEdit(id)) {
    // Edit also answers true for a change from an earlier opening that is still unwritten, so the
    // page is marked dirty again even if this dialog was cancelled.
    if (ranges_.Edit(edited, nullptr)) {
      ranges_.UpdateLabels(m_hWnd);
      SetDirty(true);
    }
  } else {
    // Not one of the range controls: the click is left to the caller.
    return false;
  }
  result = 0;
  return true;
}

// The bound properties come first, then those the page handles by its own calls. Reading and
// writing have separate DISPIDs for the threshold and the axis range, so both are listed.
void CqzSpectralJitterPropPageView::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  using namespace sjdispid;
  dispids.insert(dispids.end(), {kRelativeReferenceFrequency, kGetNoiseThreshold, kSetNoiseThreshold,
                                 kGetFreqAxisRange, kSetFreqAxisRange});
}

// Loads the bound controls before the directly handled values, so that ShowDirectValues has the
// last word on which edits are open.
void CqzSpectralJitterPropPageView::UpdateControls(DISPID dispid) {
  if (m_hWnd == nullptr || ObjectCount() == 0) return;
  CallOnMinusOne(dispid);
  LoadBoundControls(dispid);
  ShowDirectValues(dispid);
}

// Reads what the bindings do not cover. With -1 every block runs, otherwise only the one whose
// DISPID was notified; a read DISPID refreshes here, while its write counterpart does not.
void CqzSpectralJitterPropPageView::ShowDirectValues(DISPID dispid) {
  const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl();
  if (!control) return;
  const bool all = dispid == -1;
  using namespace sjdispid;
  if (all || dispid == kGetNoiseThreshold) {
    double value = 0;
    PowerUnitsEnums units = PowerLinear;
    ReportFailedRead(control.Get(), control->GetNoiseThreshold(&value, &units), kGetNoiseThreshold,
                     "GetNoiseThreshold");
    // ShowPower puts the unit in the edit too, and ApplyChanges later reads the unit back from
    // there.
    ShowPower(threshold_, value, units);
  }
  if (all || dispid == kGetFreqAxisRange) {
    // One call delivers both edges, so the two zoom edits are refreshed together.
    double minimum = 0, maximum = 0;
    ReportFailedRead(control.Get(), control->GetFreqAxisRange(&minimum, &maximum), kGetFreqAxisRange,
                     "GetFreqAxisRange");
    ShowFrequency(zoomFrom_, minimum);
    ShowFrequency(zoomTo_, maximum);
  }
  // A view or axis range notified from elsewhere opens the edits it needs.
  if (all || dispid == kViewType) {
    ViewTypeEnums view = AbsPowerVsFreq;
    ReportFailedRead(control.Get(), control->get_ViewType(&view), kViewType, "get_ViewType");
    // This only opens the edit and does not close it for the other view types; the switch binding
    // ties the edit to its radio button.
    if (view == RelRefPowerVsFreq) EnableWindow(GetDlgItem(m_hWnd, kReferenceId), TRUE);
  }
  if (all || dispid == kRelativeReferenceFrequency) {
    double hertz = 0;
    ReportFailedRead(control.Get(), control->get_RelativeReferenceFrequency(&hertz), kRelativeReferenceFrequency,
                     "get_RelativeReferenceFrequency");
    ShowFrequency(reference_, hertz);
  }
  if (all || dispid == kFreqAxisRangeType) {
    AxisFreqRangeTypeEnums type = AFT_EntireRange;
    ReportFailedRead(control.Get(), control->get_FreqAxisRangeType(&type), kFreqAxisRangeType, "get_FreqAxisRangeType");
    // As with the reference edit, only the zoom type acts here; the entire range leaves both edits
    // as they are.
    if (type == AFT_ZoomMinMax)
      for (int id : {kZoomFromId, kZoomToId}) EnableWindow(GetDlgItem(m_hWnd, id), TRUE);
  }
}

// Runs the base class first, then the ranges and then the values read from the edits. Unlike the
// Parameters and Pass/Fail pages, it writes its own values to the first object only.
HRESULT CqzSpectralJitterPropPageView::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied)) return applied;
  try {
    // Null when the list is empty or the first object lacks the interface; both cases are told
    // apart below.
    const com::ComPtr<IqzMeasureSpectralJitter> control =
        count > 0 ? SpectralJitterOf(objects[0]) : com::ComPtr<IqzMeasureSpectralJitter>();
    if (control) {
      // The ranges go out whatever DISPID was asked for and ahead of the dirty test; their own
      // changed flags decide which definitions are sent. A refused write is reported without a
      // refresh.
      ranges_.Apply(*control.Get(), [&](HRESULT result, DISPID failed, const std::string& label) {
        ReportSettingsError(control.Get(), result, failed, label, false);
      });
    }
    if (count == 0 || objects[0] == nullptr || !m_bDirty) return E_FAIL;
    // A dirty page whose first object lacks the interface has nothing more to write here, which
    // counts as success.
    if (!control) return S_OK;
    using namespace sjdispid;
    // A refused write shows the control's value again through the DISPID that reads it.
    if (dispid == -1 || dispid == kSetNoiseThreshold)
      ReportSettingsError(control.Get(),
                          control->SetNoiseThreshold(threshold_.CommittedValue(), EnteredPowerUnits(threshold_)),
                          kGetNoiseThreshold, "SetNoiseThreshold", true);
    // Both edges go in one call, so the control receives the new range as a whole.
    if (dispid == -1 || dispid == kSetFreqAxisRange)
      ReportSettingsError(control.Get(),
                          control->SetFreqAxisRange(zoomFrom_.CommittedValue(), zoomTo_.CommittedValue()),
                          kGetFreqAxisRange, "SetFreqAxisRange", true);
    // Sent whichever view type is selected: the edit's committed value counts even while the edit
    // is closed.
    if (dispid == -1 || dispid == kRelativeReferenceFrequency)
      ReportSettingsError(control.Get(), control->put_RelativeReferenceFrequency(reference_.CommittedValue()),
                          kRelativeReferenceFrequency, "Set Reference Frequency Value", true);
    // Written: the page is clean, also for a caller other than Apply.
    SetDirty(false);
  } catch (HRESULT failure) {
    // An exception skips SetDirty(false), so values that were not written do not leave the page
    // marked clean here.
    return failure;
  } catch (...) {
    // Keeps any other exception from leaving the method, as the caller expects an HRESULT.
    return E_FAIL;
  }
  return S_OK;
}
