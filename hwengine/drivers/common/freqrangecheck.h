// freqrangecheck.h - the check that a channel's period fits its connector and its CDR ranges
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;
class RdPropAnalyzerCDR;

// Checks the channel period (the system period, or 1 / the system frequency when that was
// set first, over the group factor) against the connector's "MIN_PERIOD" and "MAX_PERIOD"
// with 1e-15 s of slack; a limit of 0 is not given and not checked. A factor above 1 needs a
// clock generator with a multiplier, and an analyzer recovering its clock needs a rate within
// one of its CDR ranges (0.1 % slack). Runs while both the error checks and the frequency
// check of the system are on.
class PropHdlrFreqRangeCheck : public PropertyHandler {
public:
  PropHdlrFreqRangeCheck() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState CheckCdrRanges(double rate, ConditionList& conditions) const;

  Property* check_ = nullptr;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
  Property* factor_ = nullptr;
  Property* minPeriod_ = nullptr;
  Property* maxPeriod_ = nullptr;
  Property* clockSource_ = nullptr;
  RdPropAnalyzerCDR* cdrRanges_ = nullptr;
  Property* clockGenerator_ = nullptr;
};
