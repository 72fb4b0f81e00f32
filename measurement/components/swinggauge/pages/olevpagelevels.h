// olevpagelevels.h - what the output level pages share: the control's dual interface of an edited
// object, and level and ratio values with their unit shown in and read from engineering edits
#pragma once

#include "com/unknown.h"
#include "swinggauge/qzMeasureOutputLevel.h"

class CqzEngEdit;
class CqzTavMeasurePropPage;

namespace olevpage {

// The object's output level interface; null when it has none.
com::ComPtr<IqzMeasureOutputLevel> OutputLevelOf(IUnknown* object);
// A level edit's units for the value's unit: volts "V"/"v" with "munpf"; watts and dBm
// "W"/"w" with "munpf" and "dBm"/"dbm" without; each with the page's step of that unit. The
// value is shown in its unit.
void ShowLevel(const CqzTavMeasurePropPage& page, CqzEngEdit& edit, double value, ThresholdUnitEnums units);
// The unit of the edit's value by its unit text, in any case: "W" watts, "dBm" dBm, else volts.
ThresholdUnitEnums EnteredLevelUnits(const CqzEngEdit& edit);
// A ratio edit's units "[-]", "dB", "db" without multipliers; the value shown with "dB" in dB.
void ShowRatio(CqzEngEdit& edit, double value, RatioUnitsEnums units);
RatioUnitsEnums EnteredRatioUnits(const CqzEngEdit& edit);

}  // namespace olevpage
