// outputdelaysweep.h - the output delay sweep values of the R2313 multiplexer module
#pragma once

#include "hwengine/property.h"

// "OUTPUT_DELAY_SWEEP": the delay offsets of the multiplexer output for its sweep modes, one
// for mode 0 (the base value) and, in mode 1, one for the internal clocks and one for the
// external clock. The pulse-form computation adds the value of the running clock source:
//   float offset = sweep->GetExternalClockValue().f();
class PinDependentPropertyR2313OutpDelSwe : public Property {
public:
  using Property::Property;

  // Starts every value at the module's standard offsets.
  ExState Link(ConditionList& conditions) override;

  // Copies of the pending values, each a float item.
  DataItem GetBaseValue() const;
  DataItem GetInternalClockValue() const;
  DataItem GetExternalClockValue() const;

private:
  float base_ = 0.0f;
  float internalClock_ = 0.0f;
  float externalClock_ = 0.0f;
};
