// proppagedelayunits.cpp - the units a property page's timing and threshold edits accept: unit
// intervals or seconds, volts, watts or dBm, each rounded to the control's step of that unit
#include <string>
#include <strings.h>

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

void CqzTavMeasurePropPage::ShowThreshold(CqzEngEdit& edit, double value, int units) const {
  edit.ClearUnits();
  if (units == 0) {
    const double step = ThresholdStep(0);
    edit.AddUnit("V", step, "munpf");
    edit.AddUnit("v", step, "munpf");
    ShowEngValue(edit, value, "V");
    return;
  }
  const double watts = ThresholdStep(1), dbm = ThresholdStep(2);
  edit.AddUnit("W", watts, "munpf");
  edit.AddUnit("w", watts, "munpf");
  edit.AddUnit("dBm", dbm, "");
  edit.AddUnit("dbm", dbm, "");
  ShowEngValue(edit, value, units == 2 ? "dBm" : "W");
}

int CqzTavMeasurePropPage::EnteredThresholdUnits(const CqzEngEdit& edit) {
  const std::string& unit = edit.UnitText();
  if (strcasecmp(unit.c_str(), "W") == 0) return 1;
  if (strcasecmp(unit.c_str(), "dBm") == 0) return 2;
  return 0;
}

void CqzTavMeasurePropPage::ShowEngValue(CqzEngEdit& edit, double value, const char* unit) {
  edit.SetUnitText(unit);
  std::string text;
  if (FormatEngValue(edit, value, text)) edit.SetValue(value, text);
}
