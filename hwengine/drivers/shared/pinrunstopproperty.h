// pinrunstopproperty.h - base of the read-backs that need their first pin and "RUN_STOP" at it
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "hwengine/objectmodel/pinbound.h"

class ConditionList;
class Property;

// A read-back that reads from its module through its first pin and asks "RUN_STOP" at that pin
// whether the central module runs (which changes how it reads); Link needs both.
//   class RdPropWaveReady : public PinRunStopProperty<ReadOnlyProperty> { ... };
template <class Base>
class PinRunStopProperty : public PinBound<Base> {
public:
  using PinBound<Base>::PinBound;

  ExState Link(ConditionList& conditions) override {
    if (const ExState found = PinBound<Base>::Link(conditions); found >= 2) return found;
    return this->GetPropertyAtPin(Dstring("RUN_STOP"), runStop_, conditions);
  }

protected:
  Property* runStop_ = nullptr;
};
