// lumiwords.cpp - the serial tester handlers' read of the selected pattern
#include "drivers/serialfrontend/lumiwords.h"

#include "drivers/shared/driverhelpers.h"
#include "hwengine/property.h"

LumiPolynomial NewPattern(const Property* patternSelect) {
  return patternSelect != nullptr ? LumiPatternTypeToPolynomial(NewWhole(patternSelect))
                                  : LumiPolynomial{kLumiNoPattern, -1};
}
