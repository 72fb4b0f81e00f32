// olevpagelevels.cpp - the output level pages' dual interface of an edited object and their level
// and ratio values in engineering edits
#include "olevpagelevels.h"

#include <string>
#include <strings.h>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

namespace olevpage {

com::ComPtr<IqzMeasureOutputLevel> OutputLevelOf(IUnknown* object) {
  com::ComPtr<IqzMeasureOutputLevel> control;
  if (object) object->QueryInterface(IqzMeasureOutputLevel::Iid(), control.ReceiveVoid());
  return control;
}

namespace {

void ShowIn(CqzEngEdit& edit, double value, const char* unit) {
  edit.SetUnitText(unit);
  std::string text;
  if (CqzTavMeasurePropPage::FormatEngValue(edit, value, text)) edit.SetValue(value, text);
}

}  // namespace

void ShowLevel(const CqzTavMeasurePropPage& page, CqzEngEdit& edit, double value, ThresholdUnitEnums units) {
  edit.ClearUnits();
  if (units == Volts) {
    const double step = page.ThresholdStep(Volts);
    edit.AddUnit("V", step, "munpf");
    edit.AddUnit("v", step, "munpf");
    ShowIn(edit, value, "V");
    return;
  }
  const double watts = page.ThresholdStep(Watts), dbm = page.ThresholdStep(dBm);
  edit.AddUnit("W", watts, "munpf");
  edit.AddUnit("w", watts, "munpf");
  edit.AddUnit("dBm", dbm, "");
  edit.AddUnit("dbm", dbm, "");
  ShowIn(edit, value, units == dBm ? "dBm" : "W");
}

ThresholdUnitEnums EnteredLevelUnits(const CqzEngEdit& edit) {
  const std::string& unit = edit.UnitText();
  if (strcasecmp(unit.c_str(), "W") == 0) return Watts;
  if (strcasecmp(unit.c_str(), "dBm") == 0) return dBm;
  return Volts;
}

void ShowRatio(CqzEngEdit& edit, double value, RatioUnitsEnums units) {
  edit.ClearUnits();
  for (const char* unit : {"[-]", "dB", "db"}) edit.AddUnit(unit, 0.0, "");
  ShowIn(edit, value, units == RatioDB ? "dB" : "");
}

RatioUnitsEnums EnteredRatioUnits(const CqzEngEdit& edit) { return edit.UnitText() == "dB" ? RatioDB : RatioLinear; }

}  // namespace olevpage
