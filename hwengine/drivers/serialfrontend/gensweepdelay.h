// gensweepdelay.h - the generator clock output's delay sweep, in periods and in seconds
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// "GEN_DEL_SWEEP" in periods of the channel (0 to 1 while error checks are on) becomes
// "GEN_DEL_SWEEP_DERIVED" in seconds, at most 1/620 MHz; the module clock is written again
// with it. A change of the period or of the multiplexer runs it too.
class PropHdlrGenSweepDel : public PropertyHandler {
public:
  PropHdlrGenSweepDel() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* period_ = nullptr;
  Property* sweep_ = nullptr;
  Property* multiplexer_ = nullptr;
  Property* derived_ = nullptr;
  Property* masterClockPeriod_ = nullptr;
};
