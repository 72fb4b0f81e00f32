// cdrsource.h - the R2357A clock module's clock and data recovery source rows
#pragma once

#include "hwengine/property.h"
#include "hwengine/propertyhandler.h"

// "CDR_LIST": the pins of the system that can serve the clock module as CDR source.
class RdPropR2357ACdrList : public Property {
public:
  using Property::Property;
};

// "EXT_FREQ_DIRECT": the frequency at the clock module's external clock input, in Hz.
class RdPropR2357aExtFreqDirect : public Property {
public:
  using Property::Property;
};

// The handler of "CDR_CURRENT", the selected CDR source; it runs in the pass before the
// clock-mode handler and accepts every source.
class PropHdlrCdrCurrent : public PropertyHandler {
public:
  PropHdlrCdrCurrent() : PropertyHandler(1) {}

  // Finds "CDR_CURRENT" among its anchors.
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;
};
