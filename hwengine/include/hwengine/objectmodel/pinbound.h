// pinbound.h - a property or driver whose Link needs no more than its first pin
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Pin;

// Link answers what finding the item's first pin answers, so that an item without a pin
// fails at link and never reads or writes:
//   class PropIbusTerm : public PinBound<Property> { ... };
template <class Base>
class PinBound : public Base {
public:
  using Base::Base;

  ExState Link(ConditionList& conditions) override {
    Pin* pin = nullptr;
    return this->GetPin(pin, conditions);
  }
};
