// gigawidth.h - the width of the gigabit generator channels, derived from period and duty cycle
#pragma once

#include "hwengine/objectmodel/property.h"

// "WIDTh" of the gigabit generator front ends: the width follows the channel period and the
// duty cycle (channel period x "DCYCle" / 100); a value set is taken and ignored.
class RdGigaWidth : public Property {
public:
  using Property::Property;

  ExState Link(ConditionList& conditions) override;
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* dutyCycle_ = nullptr;
  Property* hold_ = nullptr;
  Property* period_ = nullptr;
  Property* gamux_ = nullptr;
};
