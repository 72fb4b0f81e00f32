// parameterspage.cpp - the output timing Parameters page: the number of compared bits, the error
// limit with its switch, the sample delay's resolution in unit intervals or seconds, and the
// edge resolution optimization
#include "dutpagetiming.h"
#include "qzframework/pages/qzPageApply.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "qzframework/pages/qzPointCriteria.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

CqzDUTOutputPropPageParameters::CqzDUTOutputPropPageParameters()
    : CqzComponentPage(dutdispid::kUseEdgeResOptimization) {}

const DialogTemplate& CqzDUTOutputPropPageParameters::DialogResource() const {
  // Built on the first call and handed out by reference, so it must stay static. The shared count
  // items come first, and the page's own controls start below them at y 42.
  static const DialogTemplate dialog =
      QzPageDialog(200, 110,
                   {CqzPointCriteria::CountItems(),
                    {WC_BUTTON, "Sample Delay:", -1, 4, 42, 190, 46, BS_GROUPBOX},
                    {WC_STATIC, "Resolution:", -1, 10, 56, 80, 10, 0},
                    {WC_EDIT, "", kResolutionId, 100, 54, 80, 12, WS_TABSTOP},
                    {WC_BUTTON, "Edge Resolution Optimization", kEdgeOptimizationId, 10, 72, 170, 10,
                     BS_AUTOCHECKBOX | WS_TABSTOP}});
  return dialog;
}

void CqzDUTOutputPropPageParameters::TakeOwnEdits() {
  // The edit is attached to its dialog item before it is configured and registered with the page.
  resolution_.SubclassDlgItem(kResolutionId, m_hWnd);
  resolution_.SetInputMode(3);
  resolution_.SetEntryName("Resolution");
  AddEngEdit(resolution_);
}

// Shows the resolution of the first object only, although ApplyChanges writes to each one. A
// dispid of -1 stands for the whole page.
void CqzDUTOutputPropPageParameters::ShowOwnControls(DISPID dispid) {
  if (dispid != -1 && dispid != dutdispid::kSetTimingResolution) return;
  if (ObjectCount() == 0 || m_hWnd == nullptr) return;
  const com::ComPtr<IqzMeasureDUTOutput> control = dutpage::DUTOutputOf(Objects()[0]);
  double value = 0;
  TimingUnitEnums units = UnitInterval;
  // If the value cannot be read, the edit keeps what it showed before.
  if (!control || FAILED(control->GetTimingResolution(&value, &units))) return;
  // Both units are offered whichever one the control reports, so a value shown in "UI" can be
  // re-entered in "s".
  SetDelayUnits(resolution_, UnitInterval, true);
  SetDelayUnits(resolution_, Seconds, false);
  dutpage::ShowTiming(resolution_, value, units);
}

HRESULT CqzDUTOutputPropPageParameters::ApplyChanges(IUnknown** objects, ULONG count, DISPID dispid) {
  // The base class writes its properties first. The resolution follows only if that succeeded and
  // the dispid is -1 or the resolution's own.
  const HRESULT applied = CqzTavMeasurePropPage::ApplyChanges(objects, count, dispid);
  if (FAILED(applied) || (dispid != -1 && dispid != dutdispid::kSetTimingResolution)) return applied;
  return QzApplyToEachObject(objects, count, [this](IUnknown* object) {
    const com::ComPtr<IqzMeasureDUTOutput> control = dutpage::DUTOutputOf(object);
    if (!control) return;
    // The typed unit travels with the value: "s" or "S" is sent as Seconds, any other text as
    // UnitInterval. An object without the output interface is skipped.
    const HRESULT set = control->SetTimingResolution(resolution_.CommittedValue(), dutpage::EnteredUnits(resolution_));
    ReportSettingsError(control.Get(), set, dutdispid::kSetTimingResolution, "Timing Resolution", false);
  });
}
