// crossingwindow.h - the crossing point of a generator output within a fixed window
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// "CROSsing" in percent must lie in the front end's window, bounds included:
//   new CrossingWindowHandler(10, 90)   // the S2346A's data outputs
class CrossingWindowHandler : public PropertyHandler {
public:
  CrossingWindowHandler(float lowest, float highest)
      : PropertyHandler(0), lowest_(lowest), highest_(highest) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

protected:
  Property* crossing_ = nullptr;

private:
  float lowest_;
  float highest_;
};
