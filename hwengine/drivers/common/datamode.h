// datamode.h - the driver that writes a channel's data mode in its front-end family's coding
#pragma once

#include "drivers/enumerations/enumparameterdrivers.h"

// Writes "DATA_MODE" ("DATA" 0, "ONES" 1, "CLOC" 2) into register 282 of the selected pin.
// The families code it apart: variants 0 and 3 write 1 as 2, variant 1 writes 2 as 1, and
// variant 2 writes any non-zero mode as 2 on a fast channel ("SIGNAL_PERFORMANCE" 1), else
// as 1.
//   new HwDrvDataMode(0)   // R2316 and R2312 front ends
class HwDrvDataMode : public PinEnumParameterHardwareDriver {
public:
  explicit HwDrvDataMode(int variant);

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;

  // The register word of the mode for this variant.
  unsigned long Encode(unsigned long mode) const;

private:
  int variant_;
  Property* signalPerformance_ = nullptr;
};

// "DATA" 0, "ONES" 1, "CLOC" 2.
extern const EnumValueRow kDataModes[];
