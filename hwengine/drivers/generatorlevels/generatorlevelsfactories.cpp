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

const FactoryRegistration kGeneratorR2316bLevel("PropHdlrR2316bLevel", &MakeRowHandler<PropHdlrR2316bLevel>);
const FactoryRegistration kGeneratorR2311aLevel("PropHdlrR2311aLevel", &MakeRowHandler<PropHdlrR2311aLevel>);
const FactoryRegistration kGeneratorS2346aLevel("PropHdlrS2346aLevel", &MakeS2346aDataLevel);
const FactoryRegistration kGeneratorS2346aClockLevel("PropHdlrS2346aLevel_ClockOut", &MakeS2346aClockLevel);
const FactoryRegistration kGeneratorS2346aCrossing("PropHdlrS2346aCrossing", &MakeS2346aCrossing);

const FactoryRegistration kGeneratorR2316bCrossing("PropHdlrR2316bCrossing",
                                                   &MakeRowHandler<PropHdlrR2316bCrossing>);
const FactoryRegistration kGeneratorR2316bPolarity("PropHdlrR2316bPolarity",
                                                   &MakeRowHandler<PropHdlrR2316bPolarity>);
const FactoryRegistration kGeneratorR2316bSignalPerf("PropHdlrR2316bSignalPerf",
                                                     &MakeRowHandler<PropHdlrR2316bSignalPerf>);
const FactoryRegistration kGeneratorCrossingDriver("HwDrvR2316bCrossing", &MakeCrossingDriver);

}  // namespace
