// lumiwords.h - the serial tester handlers' read of the selected pattern
#pragma once

#include "drivers/serialfrontend/patternfamily.h"

class Property;

// The family of the new "LUMI_PATTERN_SELECT"; no pattern where the module lacks it.
LumiPolynomial NewPattern(const Property* patternSelect);
