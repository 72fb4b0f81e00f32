// ibustermination.h - the read-back of a module's instruction-bus termination
#pragma once

#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"

// "IBUS_TERM": its current value is read from module register 0 (command 400); offline it is
// the stored value. Setting it goes through its enumeration handler and driver.
class PropIbusTerm : public PinBound<Property> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
