// generatorlevelsfactories.cpp - descriptor-row factories of the generator front ends' level and crossing handlers
#include "drivers/generatorlevels/correctedlevels.h"
#include "drivers/generatorlevels/crossingwindow.h"
#include "drivers/generatorlevels/r2316bsignal.h"
#include "drivers/generatorlevels/s2346alevels.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

// The data outputs (pins 1 and 2) reach 3 V, the clock outputs (pins 3 and 4) 2.8 V.
PropertyHandler* MakeS2346aDataLevel() { return new PropHdlrS2346aLevel(3.0f); }
PropertyHandler* MakeS2346aClockLevel() { return new PropHdlrS2346aLevel(2.8f); }
PropertyHandler* MakeS2346aCrossing() { return new CrossingWindowHandler(10, 90); }
HardwareDriver* MakeCrossingDriver() { return new PinSingleParameterHardwareDriver("CROSsing", 135, 0); }

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kGeneratorLevelFactories[] = {
    {"PropHdlrR2316bLevel", &MakeRowHandler<PropHdlrR2316bLevel>},
    {"PropHdlrR2311aLevel", &MakeRowHandler<PropHdlrR2311aLevel>},
    {"PropHdlrS2346aLevel", &MakeS2346aDataLevel},
    {"PropHdlrS2346aLevel_ClockOut", &MakeS2346aClockLevel},
    {"PropHdlrS2346aCrossing", &MakeS2346aCrossing},
    {"PropHdlrR2316bCrossing", &MakeRowHandler<PropHdlrR2316bCrossing>},
    {"PropHdlrR2316bPolarity", &MakeRowHandler<PropHdlrR2316bPolarity>},
    {"PropHdlrR2316bSignalPerf", &MakeRowHandler<PropHdlrR2316bSignalPerf>},
    {"HwDrvR2316bCrossing", &MakeCrossingDriver},
};
const FactoryTable kGeneratorLevelRegistered(kGeneratorLevelFactories);

}  // namespace
