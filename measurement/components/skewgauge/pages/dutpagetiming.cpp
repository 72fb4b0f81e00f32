// dutpagetiming.cpp - the output timing pages' dual interface of an edited object and their
// timing values in engineering edits
#include "dutpagetiming.h"

#include <strings.h>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

namespace dutpage {

com::ComPtr<IqzMeasureDUTOutput> DUTOutputOf(IUnknown* object) {
  com::ComPtr<IqzMeasureDUTOutput> control;
  if (object) object->QueryInterface(IqzMeasureDUTOutput::Iid(), control.ReceiveVoid());
  return control;
}

void ShowTiming(CqzEngEdit& edit, double value, TimingUnitEnums units) {
  CqzTavMeasurePropPage::ShowEngValue(edit, value, units == Seconds ? "s" : "UI");
}

TimingUnitEnums EnteredUnits(const CqzEngEdit& edit) {
  return strcasecmp(edit.UnitText().c_str(), "s") == 0 ? Seconds : UnitInterval;
}

}  // namespace dutpage
