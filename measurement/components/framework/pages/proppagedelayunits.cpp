// proppagedelayunits.cpp - the units a property page's timing edit accepts: unit intervals or
// seconds, each rounded to the control's timing step of that unit
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

bool CqzTavMeasurePropPage::SetDelayUnits(CqzEngEdit& edit, int unitIndex, bool clear) const {
  if (unitIndex != 0 && unitIndex != 1) return false;
  if (clear) edit.ClearUnits();
  const double step = TimingStep(unitIndex);
  if (unitIndex == 0) {
    edit.AddUnit("UI", step, "");
    edit.AddUnit("ui", step, "");
    edit.SetUnitText("UI");
  } else {
    edit.AddUnit("s", step, "munpf");
    edit.SetUnitText("s");
  }
  return true;
}
