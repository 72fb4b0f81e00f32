// passfailpage.cpp - the spectral-jitter Pass/Fail page: the eleven checks (a range's check only
// while the range is switched on), the bit-error-ratio range and the ten power limits linear or
// in dB, all read and written through the control's pass/fail methods
#include <string>
#include <tuple>
#include <utility>

#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageItems.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

using namespace winlite;

namespace {

using PassFailPage = CqzSpectralJitterPropPagePassFail;
constexpr int kBerPrecision = 5;
// Checks 0 to 2 are the general ones and the ranges follow, so check 5 belongs to the range with
// index 2.
constexpr std::size_t kFirstRangeCheck = 3;

// What each check box switches, in the order of the check ids.
constexpr PassFailUseEnums kUses[] = {PFE_BitErrorRate,    PFE_TotalPower,      PFE_NoisePower,
                                      PassFailUseEnums(0), PassFailUseEnums(1), PassFailUseEnums(2),
                                      PassFailUseEnums(3), PassFailUseEnums(4), PassFailUseEnums(5),
                                      PassFailUseEnums(6), PassFailUseEnums(7)};
// The limit of each power edit, in the order of the power ids, and its name in messages.
constexpr PassFailValueEnums kPowerLimits[] = {
    PFV_TotalPowerMax,     PFV_NoisePowerMax,     PassFailValueEnums(0), PassFailValueEnums(1), PassFailValueEnums(2),
    PassFailValueEnums(3), PassFailValueEnums(4), PassFailValueEnums(5), PassFailValueEnums(6), PassFailValueEnums(7)};

// Names count the ranges from 1 while kPowerLimits counts them from 0: term 2 is limit 0 and is
// named "PFV_FreqRange1", term 9 is limit 7 and is named "PFV_FreqRange8".
std::string PowerLimitName(std::size_t term) {
  if (term == 0) return "PFV_TotalPowerMax";
  if (term == 1) return "PFV_NoisePowerMax";
  return "PFV_FreqRange" + std::to_string(term - 1);
}

// The bit-error-ratio check enables its range, each power check its limit.
const QzPageBindings kSjPassFailBindings = [] {
  QzPageBindings made;
  made.switches.push_back({PassFailPage::kBerCheckId, {PassFailPage::kBerMinId, PassFailPage::kBerMaxId}});
  // The bit-error-ratio check takes the first place among the check ids but has no power edit,
  // hence the shift by one: power 0 belongs to check 1, power 9 to check 10.
  for (std::size_t term = 0; term < PassFailPage::kPowerIds.size(); ++term)
    made.switches.push_back({PassFailPage::kCheckIds[term + 1], {PassFailPage::kPowerIds[term]}});
  return made;
}();

}  // namespace

// The bindings are set on construction, before OnInitDialog asks for the switches to be enabled.
CqzSpectralJitterPropPagePassFail::CqzSpectralJitterPropPagePassFail() { BindControls(kSjPassFailBindings); }

const DialogTemplate& CqzSpectralJitterPropPagePassFail::DialogResource() const {
  // Built once by the lambda on the first call; later calls return the same object.
  static const DialogTemplate dialog = [] {
    DialogTemplate made{"", WS_CHILD, 262, 258, "MS Sans Serif", 8, {}};
    made.items = {{WC_BUTTON, "General:", -1, 10, 5, 238, 74, BS_GROUPBOX},
                  {WC_STATIC, "Minimum", -1, 149, 17, 28, 8, 0},
                  {WC_STATIC, "Maximum", -1, 199, 17, 30, 8, 0},
                  QzCheckBox("Bit Error Rate", 257, 25, 29, 61, 12),
                  QzEditBox(258, 149, 29, 40, 12),
                  QzEditBox(260, 199, 29, 40, 12),
                  QzCheckBox("Total Power", 261, 25, 44, 50, 12),
                  QzEditBox(264, 199, 44, 40, 12),
                  QzCheckBox("Noise Power", 265, 25, 59, 56, 12),
                  QzEditBox(294, 199, 59, 40, 12),
                  {WC_BUTTON, "Frequency Range:", -1, 10, 83, 238, 165, BS_GROUPBOX},
                  {WC_STATIC, "Maximum", -1, 199, 91, 30, 8, 0}};
    // The eight ranges' rows, each a check box with its limit.
    constexpr int kRangeRows[] = {104, 122, 139, 157, 175, 192, 210, 227};
    // A range's check sits three places into the check ids and its limit two places into the power
    // ids, because only two of the three general checks have a power edit. Range 0 therefore pairs
    // check 3 with power 2.
    for (std::size_t range = 0; range < 8; ++range) {
      const std::string text = "Frequency Range " + std::to_string(range + 1);
      made.items.push_back(
          QzCheckBox(text.c_str(), kCheckIds[range + kFirstRangeCheck], 25, kRangeRows[range], 81, 14));
      made.items.push_back(QzEditBox(kPowerIds[range + 2], 199, kRangeRows[range], 40, 14));
    }
    return made;
  }();
  return dialog;
}

// Each edit is attached to its window and configured before UpdateControls(-1) writes values into
// it. The switches are brought into line last, once the check boxes show the control's state.
LRESULT CqzSpectralJitterPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  // The pairs carry pointers, so the loop works on the page's own edits and not on copies.
  for (auto [edit, id] : {std::pair{&berMin_, kBerMinId}, std::pair{&berMax_, kBerMaxId}}) {
    edit->SubclassDlgItem(id, m_hWnd);
    edit->SetInputMode(2);
    AddEngEdit(*edit);
  }
  for (std::size_t term = 0; term < powers_.size(); ++term) {
    CqzEngEdit& edit = powers_[term];
    edit.SubclassDlgItem(kPowerIds[term], m_hWnd);
    edit.SetInputMode(3);
    // An entry without a unit is a linear power.
    edit.SetDimensionless(true);
    AddEngEdit(edit);
  }
  UpdateControls(-1);
  EnableBoundSwitches();
  return 0;
}

void CqzSpectralJitterPropPagePassFail::UpdateControls(DISPID dispid) {
  // A range switched on or off elsewhere may be notified while the page has no window.
  if (m_hWnd == nullptr) return;
  // Runs for every DISPID that reaches a page with a window; the shown code then answers only -1
  // and a range being switched.
  CallOnMinusOne(dispid);
  if (dispid == -1 || dispid == sjdispid::kSetFreqRangeEnable) ShowChecks();
  // The limits are read again only on a full refresh, so switching a range leaves numbers the user
  // is still typing untouched.
  if (dispid == -1) ShowLimits();
}

// Shows each check from the control. The three general checks are available at all times, a
// range's check only while its range is on.
void CqzSpectralJitterPropPagePassFail::ShowChecks() {
  const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl();
  if (!control) return;
  for (std::size_t i = 0; i < kCheckIds.size(); ++i) {
    const HWND box = GetDlgItem(m_hWnd, kCheckIds[i]);
    // Stays true for the general checks, which have no range to ask about.
    bool enabled = true;
    if (i >= kFirstRangeCheck) {
      VARIANT_BOOL on = VARIANT_FALSE;
      // The control counts ranges from 0, so check 3 asks for range 0 and check 10 for range 7.
      ReportFailedRead(control.Get(), control->GetFreqRangeEnable(SHORT(i - kFirstRangeCheck), &on),
                       sjdispid::kGetFreqRangeEnable, "GetFreqRangeEnable");
      enabled = on != VARIANT_FALSE;
    }
    // Stays false for a range that is off: its use is not asked for and its box is shown
    // unchecked.
    VARIANT_BOOL use = VARIANT_FALSE;
    if (enabled)
      ReportFailedRead(control.Get(), control->GetPassFailUse(kUses[i], &use), sjdispid::kGetPassFailUse,
                       "GetPassFailUse");
    // The order matters to what the user sees: the box is enabled and set, then the edits that
    // depend on it are updated, and only at the end is the box of a switched-off range greyed.
    EnableWindow(box, TRUE);
    SendMessage(box, BM_SETCHECK, enabled && use != VARIANT_FALSE ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableDependents(kCheckIds[i]);
    if (!enabled) EnableWindow(box, FALSE);
  }
}

// Fills the edits from the control. Each value starts at zero, so a failed read that leaves it
// alone is reported and shows zero.
void CqzSpectralJitterPropPagePassFail::ShowLimits() {
  const com::ComPtr<IqzMeasureSpectralJitter> control = FirstControl();
  if (!control) return;
  for (auto [edit, which, name] : {std::tuple{&berMin_, PFV_BitErrorRateMin, "PFV_BitErrorRateMin"},
                                   std::tuple{&berMax_, PFV_BitErrorRateMax, "PFV_BitErrorRateMax"}}) {
    double value = 0;
    ReportFailedRead(control.Get(), control->GetPassFailValue(which, &value), sjdispid::kGetPassFailValue,
                     std::string("GetPassFailValue - ") + name);
    // Formatted as a plain number, without the unit handling the power limits below need.
    edit->SetValueText(
        CqzSPECJITDataFormatter(value, CqzSPECJITDataFormatter::Plain).FormatSignificant(kBerPrecision, false));
  }
  for (std::size_t term = 0; term < powers_.size(); ++term) {
    double value = 0;
    PowerUnitsEnums units = PowerLinear;
    // Only the wording of the message depends on the term; every limit in this loop is read by the
    // same call.
    const std::string label = (term < 2 ? "GetPassFailValuePower - " : "GetPassFailValue - ") + PowerLimitName(term);
    ReportFailedRead(control.Get(), control->GetPassFailValuePower(kPowerLimits[term], &units, &value),
                     sjdispid::kGetPassFailValuePower, label);
    // The unit comes from the control with the value, so a limit held in dB is shown in dB and not
    // converted.
    ShowPower(powers_[term], value, units);
  }
}

// Applies to every selected object that has the interface, after the base class has had its turn.
// An empty list, a null first object or a clean page ends in E_FAIL.
HRESULT CqzSpectralJitterPropPagePassFail::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied)) return applied;
  if (count == 0 || objects[0] == nullptr || !m_bDirty) return E_FAIL;
  try {
    for (ULONG i = 0; i < count; ++i) {
      const com::ComPtr<IqzMeasureSpectralJitter> control = SpectralJitterOf(objects[i]);
      if (!control) continue;
      // Off for every change, back on afterwards only when it was on; the limits go only with all.
      CqzRedrawingOff redrawing(control.Get());
      if (dispid == -1) ApplyLimits(*control.Get());
    }
  } catch (HRESULT failure) {
    // An HRESULT thrown on the way is passed on as the result; any other exception becomes E_FAIL,
    // so none leaves this method.
    return failure;
  } catch (...) {
    return E_FAIL;
  }
  return S_OK;
}

// Sends the checks first, then the bit-error-ratio range and the power limits. The refresh
// argument is false throughout, so a refused value is reported without asking for the page to be
// read again.
void CqzSpectralJitterPropPagePassFail::ApplyLimits(IqzMeasureSpectralJitter& control) {
  // The lambda gets a position in kCheckIds and looks up kUses with it, so the two arrays must
  // stay in the same order.
  QzApplyUseChecks(*this, &control, kCheckIds, sjdispid::kSetPassFailUse, "SetPassFailUse",
                   [&](std::size_t i, VARIANT_BOOL use) { return control.SetPassFailUse(kUses[i], use); });
  ReportSettingsError(&control, control.SetPassFailValue(PFV_BitErrorRateMin, berMin_.CommittedValue()),
                      sjdispid::kSetPassFailValue, "SetPassFailValue - PFV_BitErrorRateMin", false);
  ReportSettingsError(&control, control.SetPassFailValue(PFV_BitErrorRateMax, berMax_.CommittedValue()),
                      sjdispid::kSetPassFailValue, "SetPassFailValue - PFV_BitErrorRateMax", false);
  // Value and unit go together, the unit taken from the edit's text: "dB" in upper or lower case
  // means PowerDB and anything else, no unit included, PowerLinear.
  for (std::size_t term = 0; term < powers_.size(); ++term) {
    const CqzEngEdit& edit = powers_[term];
    ReportSettingsError(
        &control,
        control.SetPassFailValuePower(kPowerLimits[term], EnteredPowerUnits(edit), edit.CommittedValue()),
        sjdispid::kSetPassFailValuePower, "SetPassFailValuePower - " + PowerLimitName(term), false);
  }
}
