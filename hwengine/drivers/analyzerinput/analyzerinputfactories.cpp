// analyzerinputfactories.cpp - descriptor-row factories of the analyzer input properties
#include "hwengine/drivers/analyzercdr.h"
#include "drivers/analyzerinput/kesstermination.h"
#include "drivers/analyzerinput/s2349termination.h"
#include "drivers/analyzerinput/startdelaysweep.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kAnalyzerInputFactories[] = {
    {"RdPropAnalyzerCDR", &MakeRowProperty<RdPropAnalyzerCDR>},
    {"PropHdlrR2319bRecKESSTerm", &MakeRowHandler<PropHdlrR2319bRecKESSTerm>},
    {"PropHdlrR2314aRecKESSTerm", &MakeRowHandler<PropHdlrR2314aRecKESSTerm>},
    {"PropHdlrS2349aRecKESSTerm", &MakeRowHandler<PropHdlrS2349aRecKESSTerm>},
    {"HwDrvR2314aRecKessTerm", &MakeDriver<HwDrvR2314aRecKessTerm>},
    {"HwDrvR2319bRecKessTerm", &MakeDriver<HwDrvR2319bRecKessTerm>},
    {"PropHdlrR2319bRecSweepDel", &MakeRowHandler<PropHdlrR2319bRecSweepDel>},
};
const FactoryTable kAnalyzerInputRegistered(kAnalyzerInputFactories);

}  // namespace
