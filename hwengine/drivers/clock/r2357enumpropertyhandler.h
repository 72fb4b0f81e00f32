// r2357enumpropertyhandler.h - the R2357A's clock-generator handler and its name list
#pragma once

#include "drivers/enumerations/enumpropertyhandler.h"

// Accepts only the R2357A's "CLK_GEN" names, in which the high-resolution and external master
// clock generators give way to "CLK_GEN_EXTERN_NO_PLL" 14 and "CLK_GEN_EXTERN_CDR" 15. The
// external 1, 2 and 5 MHz references are refused before the name check; the internal, VXI and
// 10 MHz clocks need the sequencer as start/stop source, and the CDR clock a CDR source.
class R2357EnumPropertyHandler : public EnumPropertyHandler {
public:
  R2357EnumPropertyHandler();

  // The base link, then "STST_COND_SRC" and "CDR_CURRENT" at the pin.
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* startStopSource_ = nullptr;
  Property* cdrSource_ = nullptr;
};
