// parameterspage.cpp - the eye-opening Parameters page: the criteria for moving to the next
// measurement point (compared bits, the error limit with its switch), the sample delay's
// resolution in unit intervals or seconds with the edge optimization, and the sample threshold's
// resolution, low and high level in volts, watts or dBm
#include "eyepagevalues.h"
#include "irisgauge/qzEYEPropPages.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPageItems.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

namespace {

using ParametersPage = CqzEyeOpeningPropPageParameters;

// The three threshold levels: their edits, the DISPIDs of their setters (which also name their
// getters' changes), their names in the settings-error box and the control's methods.
using Control = IqzMeasureEyeOpening;
// Row k describes levels_[k]: attaching, showing and applying pair the two by index. A new level
// needs its row and its edit at the same position, and the table may not be shorter than levels_,
// whose size ends the loops.
const struct {
  int id;
  DISPID dispid;
  const char* name;
  // Pointers to interface methods let one loop serve the three levels; they are called on
  // whichever object is being shown or applied.
  HRESULT (Control::*get)(double*, ThresholdUnitEnums*);
  HRESULT (Control::*set)(double, ThresholdUnitEnums);
} kEyeLevels[] = {{ParametersPage::kThresholdResolutionId, eyedispid::kSetThresholdResolution,
                   "Min Threshold Resolution", &Control::GetThresholdResolution, &Control::SetThresholdResolution},
                  {ParametersPage::kLowLevelId, eyedispid::kSetSampleLowLevelThreshold, "Max Sample Low Level Threshold",
                   &Control::GetSampleLowLevelThreshold, &Control::SetSampleLowLevelThreshold},
                  {ParametersPage::kHighLevelId, eyedispid::kSetSampleHighLevelThreshold,
                   "Max Sample High Level Threshold", &Control::GetSampleHighLevelThreshold,
                   &Control::SetSampleHighLevelThreshold}};

}  // namespace

CqzEyeOpeningPropPageParameters::CqzEyeOpeningPropPageParameters()
    : CqzComponentPage(eyedispid::kUseEdgeResOptimization) {}

const DialogTemplate& CqzEyeOpeningPropPageParameters::DialogResource() const {
  // Built on the first call and shared by later ones, so the returned reference stays valid. Group
  // boxes and labels carry -1, while the edits need the ids by which TakeOwnEdits finds them.
  static const DialogTemplate dialog = QzPageDialog(
      265, 185,
      {{WC_BUTTON, "Criteria for moving to next measurement point:", -1, 4, 2, 256, 46, BS_GROUPBOX},
       QzLabel("Number of Compared Bits:", -1, 10, 16, 90, 10, 0),
       QzEditBox(kComparedBitsId, 120, 14, 80),
       {WC_BUTTON, "Number of Errors:", kUseMaxErrorId, 10, 32, 100, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       QzEditBox(kMaxErrorId, 120, 30, 80),
       {WC_BUTTON, "Sample Delay:", -1, 4, 52, 256, 46, BS_GROUPBOX},
       QzLabel("Resolution:", -1, 10, 66, 90, 10, 0),
       QzEditBox(kResolutionId, 120, 64, 80),
       {WC_BUTTON, "Edge Resolution Optimization", kEdgeOptimizationId, 10, 82, 170, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       {WC_BUTTON, "Sample Threshold:", -1, 4, 102, 256, 62, BS_GROUPBOX},
       QzLabel("Resolution:", -1, 10, 116, 90, 10, 0),
       QzEditBox(kThresholdResolutionId, 120, 114, 80),
       QzLabel("Low Level:", -1, 10, 132, 90, 10, 0),
       QzEditBox(kLowLevelId, 120, 130, 80),
       QzLabel("High Level:", -1, 10, 148, 90, 10, 0),
       QzEditBox(kHighLevelId, 120, 146, 80)});
  return dialog;
}

// The dialog's controls must exist by now, since the edits are attached to them by id.
void CqzEyeOpeningPropPageParameters::TakeOwnEdits() {
  resolution_.SubclassDlgItem(kResolutionId, m_hWnd);
  eyepage::TakeDelayEdit(*this, resolution_);
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    levels_[k].SubclassDlgItem(kEyeLevels[k].id, m_hWnd);
    levels_[k].SetInputMode(3);
  }
  AddEngEdit(resolution_);
  for (CqzEngEdit& edit : levels_) AddEngEdit(edit);
}

// Copies values from the control to the edits, for one changed DISPID or, with -1, for all of
// them. With several objects selected the first one's values are shown.
void CqzEyeOpeningPropPageParameters::ShowOwnControls(DISPID dispid) {
  const bool all = dispid == -1;
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(Objects()[0]);
  if (!control) return;
  double value = 0;
  TimingUnitEnums timing = UnitInterval;
  // A getter that fails leaves the edit's text as it was.
  if ((all || dispid == eyedispid::kSetTimingResolution) && SUCCEEDED(control->GetTimingResolution(&value, &timing)))
    eyepage::ShowDelay(resolution_, value, timing);
  // A change of the measurement type reloads the levels in their new units.
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    if (!all && dispid != kEyeLevels[k].dispid && dispid != kDispidMeasurementType) continue;
    const auto& level = kEyeLevels[k];
    ThresholdUnitEnums units = Volts;
    if (SUCCEEDED((control.Get()->*level.get)(&value, &units))) ShowThreshold(levels_[k], value, units);
  }
}

HRESULT CqzEyeOpeningPropPageParameters::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The base page's part runs first. Anything but S_OK ends the apply here, S_FALSE included,
  // before the resolution or a level is written.
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (applied != S_OK) return applied;
  // An empty selection counts as a failure, not as an apply with nothing to do.
  if (count == 0) return E_FAIL;
  return QzApplyToEachObject(objects, count, [&](IUnknown* object) {
    const com::ComPtr<IqzMeasureEyeOpening> control = eyepage::EyeOpeningOf(object);
    if (!control) return;
    if (dispid == -1 || dispid == eyedispid::kSetTimingResolution) {
      // Number and unit go over together: "5ps" is set as 5e-12 with Seconds, "0.125 UI" as 0.125
      // with UnitInterval.
      const HRESULT set =
          control->SetTimingResolution(resolution_.CommittedValue(), eyepage::EnteredDelayUnits(resolution_));
      ReportSettingsError(control.Get(), set, eyedispid::kSetTimingResolution, "Timing Resolution", false);
    }
    for (std::size_t k = 0; k < levels_.size(); ++k) {
      const auto& level = kEyeLevels[k];
      // Unlike in ShowOwnControls, a change of the measurement type selects no level here; it
      // gives a reason to show the levels again, not to write them.
      if (dispid != -1 && dispid != level.dispid) continue;
      const CqzEngEdit& edit = levels_[k];
      const HRESULT set =
          (control.Get()->*level.set)(edit.CommittedValue(), ThresholdUnitEnums(EnteredThresholdUnits(edit)));
      // A refused "900 V" for the high level brings up a box beginning "Settings Error - Max
      // Sample High Level Threshold", and the typed text stays in the edit. Values set before the
      // refusal are not taken back here.
      ReportSettingsError(control.Get(), set, level.dispid, level.name, false);
    }
  });
}
