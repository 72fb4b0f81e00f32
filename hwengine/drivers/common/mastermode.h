// mastermode.h - the master-mode property and the handler that keeps exactly one master clock
#pragma once

#include <vector>

#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"

// "THE_MASTER": only its first reset takes the reset value; later resets keep the master
// choice the system made.
class PropTheMasterMode : public Property {
public:
  using Property::Property;

  void Reset() override;

private:
  int resets_ = 0;
};

// One handler for all clock modules of a system: the first instance to link takes over the
// "THE_MASTER" properties of the others, which then do nothing. While exactly one module is
// master, no "THE_MASTER" may change (FW_ERR_MASTER_SLAVE_CHANGED); arming all modules
// without a master warns with FW_ERR_NO_MASTER_KNOWN.
class PropHdlrTheMasterMode : public PropertyHandler {
public:
  PropHdlrTheMasterMode() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  int IsActive() const { return active_; }
  void Retire() { active_ = 0; }

private:
  int active_ = 1;
  std::vector<Property*> masters_;
  Property* runStop_ = nullptr;
};
