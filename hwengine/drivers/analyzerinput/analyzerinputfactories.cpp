// analyzerinputfactories.cpp - descriptor-row factories of the analyzer input properties
#include "hwengine/drivers/analyzercdr.h"
#include "drivers/analyzerinput/kesstermination.h"
#include "drivers/analyzerinput/s2349termination.h"
#include "drivers/analyzerinput/startdelaysweep.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kCdrRanges("RdPropAnalyzerCDR", &MakeRowProperty<RdPropAnalyzerCDR>);
const FactoryRegistration kR2319bTermination("PropHdlrR2319bRecKESSTerm",
                                             &MakeRowHandler<PropHdlrR2319bRecKESSTerm>);
const FactoryRegistration kR2314aTermination("PropHdlrR2314aRecKESSTerm",
                                             &MakeRowHandler<PropHdlrR2314aRecKESSTerm>);
const FactoryRegistration kS2349aTermination("PropHdlrS2349aRecKESSTerm",
                                             &MakeRowHandler<PropHdlrS2349aRecKESSTerm>);
const FactoryRegistration kTableADriver("HwDrvR2314aRecKessTerm",
                                        &MakeDriver<HwDrvR2314aRecKessTerm>);
const FactoryRegistration kTableBDriver("HwDrvR2319bRecKessTerm",
                                        &MakeDriver<HwDrvR2319bRecKessTerm>);
const FactoryRegistration kSweepDelay("PropHdlrR2319bRecSweepDel",
                                      &MakeRowHandler<PropHdlrR2319bRecSweepDel>);

}  // namespace
