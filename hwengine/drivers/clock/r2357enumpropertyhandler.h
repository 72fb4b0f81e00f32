// r2357enumpropertyhandler.h - the R2357A's clock-generator handler and its name list
#pragma once

#include "drivers/enumerations/enumpropertyhandler.h"

// Accepts only the R2357A's "CLK_GEN" names, in which the high-resolution and external master
// clock generators give way to "CLK_GEN_EXTERN_NO_PLL" 14 and "CLK_GEN_EXTERN_CDR" 15.
class R2357EnumPropertyHandler : public EnumPropertyHandler {
public:
  R2357EnumPropertyHandler();
};
