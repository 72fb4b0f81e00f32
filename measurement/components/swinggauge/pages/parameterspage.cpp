// parameterspage.cpp - the output level Parameters page: the number of compared bits, the error
// limit with its switch, the threshold sweep's resolution and its low and high levels in volts,
// watts or dBm, and the edge resolution optimization
#include "olevpagelevels.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

namespace {

using ParametersPage = CqzOutputLevelPropPageParameters;

// The three sweep levels: their edits, the DISPIDs of their getters and setters, their names in
// the settings-error box and the control's methods.
using Control = IqzMeasureOutputLevel;
// The whole page works from this table: TakeOwnEdits, ShowOwnControls and ApplyChanges use one
// index k for both kLevels and levels_, so the rows must keep the order of the edits and levels_
// must not outgrow them. Reading and writing a level have different DISPIDs, so showing compares
// with get and applying compares with set.
const struct {
  int id;
  DISPID get, set;
  const char* name;
  HRESULT (Control::*read)(double*, ThresholdUnitEnums*);
  HRESULT (Control::*write)(double, ThresholdUnitEnums);
} kLevels[] = {{ParametersPage::kResolutionId, 2, olevdispid::kSetThresholdResolution, "Threshold Resolution",
                &Control::GetThresholdResolution, &Control::SetThresholdResolution},
               {ParametersPage::kLowLevelId, 4, olevdispid::kSetSampleLowLevelThreshold, "Low Level Threshold",
                &Control::GetSampleLowLevelThreshold, &Control::SetSampleLowLevelThreshold},
               {ParametersPage::kHighLevelId, 6, olevdispid::kSetSampleHighLevelThreshold, "High Level Threshold",
                &Control::GetSampleHighLevelThreshold, &Control::SetSampleHighLevelThreshold}};

}  // namespace

// The optimization check box needs no code of its own on this page; its DISPID goes to the base
// class.
CqzOutputLevelPropPageParameters::CqzOutputLevelPropPageParameters()
    : CqzComponentPage(olevdispid::kUseEdgeResOptimization) {}

const DialogTemplate& CqzOutputLevelPropPageParameters::DialogResource() const {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const DialogTemplate dialog =
      QzPageDialog(200, 124,
                   {CqzPointCriteria::CountItems(),
                    {WC_BUTTON, "Threshold:", -1, 4, 42, 190, 78, BS_GROUPBOX},
                    {WC_STATIC, "Resolution:", -1, 10, 56, 80, 10, 0},
                    {WC_EDIT, "", kResolutionId, 100, 54, 80, 12, WS_TABSTOP},
                    {WC_STATIC, "Low Level:", -1, 10, 72, 80, 10, 0},
                    {WC_EDIT, "", kLowLevelId, 100, 70, 80, 12, WS_TABSTOP},
                    {WC_STATIC, "High Level:", -1, 10, 88, 80, 10, 0},
                    {WC_EDIT, "", kHighLevelId, 100, 86, 80, 12, WS_TABSTOP},
                    {WC_BUTTON, "Edge Resolution Optimization", kEdgeOptimizationId, 10, 104, 170, 10,
                     BS_AUTOCHECKBOX | WS_TABSTOP}});
  return dialog;
}

void CqzOutputLevelPropPageParameters::TakeOwnEdits() {
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    // Needs the dialog's window to exist, because the edit is looked up in it by its id.
    levels_[k].SubclassDlgItem(kLevels[k].id, m_hWnd);
    levels_[k].SetInputMode(3);
    levels_[k].SetDigits(4);
    levels_[k].SetEntryName(kLevels[k].name);
    levels_[k].SetRestoreOnRefusal(true);
  }
  for (CqzEngEdit& edit : levels_) AddEngEdit(edit);
}

void CqzOutputLevelPropPageParameters::ShowOwnControls(DISPID dispid) {
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  // With several objects selected the first one supplies the shown values, while ApplyChanges
  // writes to each of them.
  const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(Objects()[0]);
  if (!control) return;
  for (std::size_t k = 0; k < levels_.size(); ++k) {
    const auto& level = kLevels[k];
    // -1 stands for all levels; DISPID 4, for example, refreshes the low level alone.
    if (dispid != -1 && dispid != level.get) continue;
    double value = 0;
    ThresholdUnitEnums units = Volts;
    // A level that can't be read leaves its edit as it was, and the next level is still tried.
    if (FAILED((control.Get()->*level.read)(&value, &units))) continue;
    olevpage::ShowLevel(*this, levels_[k], value, units);
  }
}

HRESULT CqzOutputLevelPropPageParameters::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The base class applies its part first; if that fails, no level is written.
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied)) return applied;
  return QzApplyToEachObject(objects, count, [&](IUnknown* object) {
    const com::ComPtr<IqzMeasureOutputLevel> control = olevpage::OutputLevelOf(object);
    // An object without the output level interface is passed over without an error.
    if (!control) return;
    for (std::size_t k = 0; k < levels_.size(); ++k) {
      const auto& level = kLevels[k];
      if (dispid != -1 && dispid != level.set) continue;
      const CqzEngEdit& edit = levels_[k];
      // Value and unit are both taken from the edit and go in one call, so a number can't be
      // paired with the unit the control held before.
      const HRESULT set = (control.Get()->*level.write)(edit.CommittedValue(), olevpage::EnteredLevelUnits(edit));
      // A refused level is reported under its name, then the loop goes on, so one bad entry does
      // not keep the others from being set.
      ReportSettingsError(control.Get(), set, level.set, level.name, false);
    }
  });
}
