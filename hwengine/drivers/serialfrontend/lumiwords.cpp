// lumiwords.cpp - the serial tester handlers' reads of unsigned words and of the selected pattern
#include "drivers/serialfrontend/lumiwords.h"

#include "drivers/shared/driverhelpers.h"
#include "hwengine/property.h"

unsigned long NewWord(const Property* property) {
  return property != nullptr ? WholeNumber(property->NewValue()) : 0;
}

unsigned long CommittedWord(const Property* property) {
  return property != nullptr ? WholeNumber(property->CurrentValue()) : 0;
}

LumiPolynomial NewPattern(const Property* patternSelect) {
  return patternSelect != nullptr ? LumiPatternTypeToPolynomial(NewWord(patternSelect))
                                  : LumiPolynomial{kLumiNoPattern, -1};
}
