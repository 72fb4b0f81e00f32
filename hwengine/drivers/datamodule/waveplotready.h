// waveplotready.h - the wait for a data module's waveform plot
#pragma once

#include "drivers/shared/pinrunstopproperty.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// "WAVE_PLOT_READY": while the central module runs, polls the module's data-out register 1
// until it answers 1 (ready, the answer 1) for at most 180 s, or as long as the I/O layer
// waits with time-outs off; any other word, a busy module, an offline one or the end of the
// wait give FW_MU_PR_TO_WAVEFORM_PLOT.
class RdPropR2308aWaveRdy : public PinRunStopProperty<ReadOnlyProperty> {
public:
  using PinRunStopProperty::PinRunStopProperty;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
