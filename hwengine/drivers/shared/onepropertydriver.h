// onepropertydriver.h - base of the drivers that write one property, bound by name
#pragma once

#include "hwengine/objectmodel/hardwaredriver.h"

class Property;

// A driver of one property: Link binds it by name (FW_SYSTEM_STARTUP_ERR and 2 without it);
// the subclass writes its new value in Execute and GoAgain.
//   HwDrvR2313aClkOutput() : OnePropertyDriver("SUBRATE_CLOCK_OUTPUT") {}
class OnePropertyDriver : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;

protected:
  explicit OnePropertyDriver(const char* name) : name_(name) {}

  Property* property_ = nullptr;

private:
  const char* name_;
};
