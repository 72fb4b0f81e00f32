// eyepagevalues.cpp - the eye-opening pages' dual interface of an edited object and their delay
// values in engineering edits
#include "eyepagevalues.h"

#include <strings.h>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

namespace eyepage {

com::ComPtr<IqzMeasureEyeOpening> EyeOpeningOf(IUnknown* object) {
  com::ComPtr<IqzMeasureEyeOpening> control;
  if (object) object->QueryInterface(IqzMeasureEyeOpening::Iid(), control.ReceiveVoid());
  return control;
}

void TakeDelayEdit(const CqzTavMeasurePropPage& page, CqzEngEdit& edit) {
  edit.SetInputMode(3);
  page.SetDelayUnits(edit, UnitInterval, true);
  page.SetDelayUnits(edit, Seconds, false);
}

void ShowDelay(CqzEngEdit& edit, double value, TimingUnitEnums units) {
  CqzTavMeasurePropPage::ShowEngValue(edit, value, units == Seconds ? "s" : "UI");
}

TimingUnitEnums EnteredDelayUnits(const CqzEngEdit& edit) {
  return strcasecmp(edit.UnitText().c_str(), "UI") == 0 ? UnitInterval : Seconds;
}

}  // namespace eyepage
