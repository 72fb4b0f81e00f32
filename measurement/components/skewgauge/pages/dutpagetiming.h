// dutpagetiming.h - what the output timing pages share: the control's dual interface of an edited
// object, and timing values with their unit shown in and read from engineering edits
#pragma once

#include "com/unknown.h"
#include "skewgauge/qzMeasureDUTOutput.h"

class CqzEngEdit;

namespace dutpage {

// The object's output timing interface; null when it has none.
com::ComPtr<IqzMeasureDUTOutput> DUTOutputOf(IUnknown* object);
// The value shown with "s" for seconds and "UI" for any other unit.
void ShowTiming(CqzEngEdit& edit, double value, TimingUnitEnums units);
// The unit of the edit's value: seconds for "s" in either case, else unit intervals.
TimingUnitEnums EnteredUnits(const CqzEngEdit& edit);

}  // namespace dutpage
