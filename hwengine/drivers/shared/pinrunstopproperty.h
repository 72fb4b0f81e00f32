// pinrunstopproperty.h - base of the read-backs that need their first pin and "RUN_STOP" at it
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class Pin;
class Property;

// A read-back that reads from its module through its first pin and asks "RUN_STOP" at that pin
// whether the central module runs (which changes how it reads); Link needs both.
//   class RdPropWaveReady : public PinRunStopProperty<ReadOnlyProperty> { ... };
template <class Base>
class PinRunStopProperty : public Base {
public:
  using Base::Base;

  ExState Link(ConditionList& conditions) override {
    Pin* pin = nullptr;
    if (const ExState found = this->GetPin(pin, conditions); found >= 2) return found;
    return this->GetPropertyAtPin(Dstring("RUN_STOP"), runStop_, conditions);
  }

protected:
  Property* runStop_ = nullptr;
};
