// clockreadonly.h - the clock module's read-only properties: PLL, run state, DAC, clock input
#pragma once

#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/readonlyproperty.h"

class Pin;

// The state of the phase-locked loop (register 32831): 0 offline. Other read-only properties
// that need their pin build on it.
class RdPropR2350PLLState : public PinBound<ReadOnlyProperty> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// The sequencer's run state (register 32786, read with command 401 while the central module
// runs); offline 3 while "RUN_STOP" starts the central module (or, with a capture file loaded,
// the run of the capture, capturefile.h), else 1.
class RdPropR2350RunState : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
  Pin* pin_ = nullptr;
};

// A DAC of the calibration input: the request's item 0 names the DAC, item 1 receives its
// value (register 32807 plus the DAC number). The property can be set: its driver writes the
// new value into register 500.
class RdPropR2350DacAccess : public PinBound<Property> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// Appends the frequency in Hz that the module counts at its clock input: a count of
// 0xFFFFFFFF at the narrow request means it needs 64 bits, read as 8 big-endian bytes from the
// wide request; a shorter block is FW_MODULE_DATA_TOO_SHORT. Offline the property's reset value.
ExState ReadClockInputFrequency(const Property& property, unsigned long narrowRequest,
                                unsigned long wideRequest, DataParcel& value,
                                ConditionList& conditions);

// The frequency at the clock input (registers 32785 and 32769).
class RdPropR2350aExtFreq : public RdPropR2350PLLState {
public:
  using RdPropR2350PLLState::RdPropR2350PLLState;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
