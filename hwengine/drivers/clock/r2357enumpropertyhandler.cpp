// r2357enumpropertyhandler.cpp - the R2357A's clock-generator handler and its name list
#include "drivers/clock/r2357enumpropertyhandler.h"

#include "drivers/clock/clockenumerations.h"

R2357EnumPropertyHandler::R2357EnumPropertyHandler()
    : EnumPropertyHandler("CLK_GEN", kR2357ClockGenerators) {}
