// eyepagevalues.h - what the eye-opening pages share: the control's dual interface of an edited
// object, and delay values with their unit shown in and read from engineering edits
#pragma once

#include "com/unknown.h"
#include "irisgauge/qzMeasureEyeOpening.h"

class CqzEngEdit;
class CqzTavMeasurePropPage;

namespace eyepage {

// The object's eye-opening interface; null when it has none.
com::ComPtr<IqzMeasureEyeOpening> EyeOpeningOf(IUnknown* object);
// A delay edit accepting unit intervals and seconds, in the numbers-with-units input mode.
void TakeDelayEdit(const CqzTavMeasurePropPage& page, CqzEngEdit& edit);
// The value shown with "s" for seconds and "UI" for unit intervals.
void ShowDelay(CqzEngEdit& edit, double value, TimingUnitEnums units);
// The unit of the edit's value: unit intervals for "UI" in either case, else seconds.
TimingUnitEnums EnteredDelayUnits(const CqzEngEdit& edit);

}  // namespace eyepage
