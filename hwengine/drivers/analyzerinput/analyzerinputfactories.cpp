// analyzerinputfactories.cpp - descriptor-row factories of the analyzer input properties
#include "drivers/analyzerinput/analyzercdr.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kCdrRanges("RdPropAnalyzerCDR", &MakeRowProperty<RdPropAnalyzerCDR>);

}  // namespace
