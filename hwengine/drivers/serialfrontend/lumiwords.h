// lumiwords.h - the serial tester handlers' read of the selected pattern and the module kind
#pragma once

#include "drivers/serialfrontend/patternfamily.h"

class Dstring;
class Property;

// What a serial tester module is, by its product number.
enum LumiModuleKind { kLumiOtherModule, kLumiGenerator, kLumiAnalyzer };
LumiModuleKind LumiModuleKindOf(const Dstring& productNumber);

// The family of the new "LUMI_PATTERN_SELECT"; no pattern where the module lacks it.
LumiPolynomial NewPattern(const Property* patternSelect);
