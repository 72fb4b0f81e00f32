// lumiwords.cpp - the serial tester handlers' read of the selected pattern and the module kind
#include "drivers/serialfrontend/lumiwords.h"

#include "basetypes/dstring.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

LumiPolynomial NewPattern(const Property* patternSelect) {
  return patternSelect != nullptr ? LumiPatternTypeToPolynomial(NewWhole(patternSelect))
                                  : LumiPolynomial{kLumiNoPattern, -1};
}

LumiModuleKind LumiModuleKindOf(const Dstring& productNumber) {
  if (productNumber == "FE_S2346A_LUMI" || productNumber == "FE_S2342A_LUMI") return kLumiGenerator;
  if (productNumber == "FE_S2349A_LUMI" || productNumber == "FE_S2340A_LUMI") return kLumiAnalyzer;
  return kLumiOtherModule;
}
