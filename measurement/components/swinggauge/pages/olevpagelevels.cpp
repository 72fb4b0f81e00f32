// olevpagelevels.cpp - the output level pages' dual interface of an edited object and their level
// and ratio values in engineering edits
#include "olevpagelevels.h"

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

namespace olevpage {

com::ComPtr<IqzMeasureOutputLevel> OutputLevelOf(IUnknown* object) {
  com::ComPtr<IqzMeasureOutputLevel> control;
  if (object) object->QueryInterface(IqzMeasureOutputLevel::Iid(), control.ReceiveVoid());
  return control;
}

void ShowLevel(const CqzTavMeasurePropPage& page, CqzEngEdit& edit, double value, ThresholdUnitEnums units) {
  page.ShowThreshold(edit, value, units);
}

ThresholdUnitEnums EnteredLevelUnits(const CqzEngEdit& edit) {
  return ThresholdUnitEnums(CqzTavMeasurePropPage::EnteredThresholdUnits(edit));
}

void ShowRatio(CqzEngEdit& edit, double value, RatioUnitsEnums units) {
  edit.ClearUnits();
  for (const char* unit : {"[-]", "dB", "db"}) edit.AddUnit(unit, 0.0, "");
  CqzTavMeasurePropPage::ShowEngValue(edit, value, units == RatioDB ? "dB" : "");
}

RatioUnitsEnums EnteredRatioUnits(const CqzEngEdit& edit) { return edit.UnitText() == "dB" ? RatioDB : RatioLinear; }

}  // namespace olevpage
