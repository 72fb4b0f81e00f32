// lumiwords.h - the serial tester handlers' reads of unsigned words and of the selected pattern
#pragma once

#include "drivers/serialfrontend/patternfamily.h"

class Property;

// The new and committed values of an unsigned property; 0 where the module lacks it.
unsigned long NewWord(const Property* property);
unsigned long CommittedWord(const Property* property);

// The family of the new "LUMI_PATTERN_SELECT"; no pattern where the module lacks it.
LumiPolynomial NewPattern(const Property* patternSelect);
