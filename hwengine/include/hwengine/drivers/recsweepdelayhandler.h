// recsweepdelayhandler.h - the receive delay-sweep handler that receiver handlers build on
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Turns "REC_DEL_SWEEP" (unit intervals, -1 to 1 while error checking is on) into the delay
// "REC_DEL_SWEEP_DER" of one channel period at the pin's multiplexer, and marks the actual
// delay "REC_DEL_ACT" changed. A period, frequency or multiplexer change brings it in again.
// Front ends with other sweep rules derive from it and replace Link and Validate:
//   class PropHdlrOtherSweep : public PropHdlrR2319aRecSweepDel {
//     ExState Validate(ConditionList& c) override;  // uses sweep_, period_, ...
//   };
class PropHdlrR2319aRecSweepDel : public PropertyHandler {
public:
  PropHdlrR2319aRecSweepDel() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

protected:
  // With error checking on, a sweep beyond one unit interval either way: its condition and 2.
  ExState CheckSweepRange(double sweep, ConditionList& conditions) const;
  // "REC_DEL_SWEEP_DER" becomes the sweep in seconds at the cycle period.
  void DeriveSweepDelay(double cycle, double sweep);

  Property* sweep_ = nullptr;         // REC_DEL_SWEEP
  Property* period_ = nullptr;        // PERIOD
  Property* frequency_ = nullptr;     // FREQUENCY
  Property* multiplexer_ = nullptr;   // GAMUX
  Property* derivedDelay_ = nullptr;  // REC_DEL_SWEEP_DER
  Property* actualDelay_ = nullptr;   // REC_DEL_ACT
};
