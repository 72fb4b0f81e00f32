// multiplexerfactories.cpp - descriptor-row factories of the multiplexer and demultiplexer modules
#include "drivers/multiplexer/muxclocks.h"
#include "drivers/multiplexer/muxdeskewdrivers.h"
#include "hwengine/drivers/muxdeskewtable.h"
#include "drivers/multiplexer/muxlevels.h"
#include "hwengine/drivers/outputdelaysweep.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/drivers/multiplexerlevels.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kMultiplexerFactories[] = {
    {"PinDependentParcelPropertyR2313aMuxDeskewTable",
     &MakeRowProperty<PinDependentParcelPropertyR2313aMuxDeskewTable>},
    {"PinDependentPropertyR2313OutpDelSwe", &MakeRowProperty<PinDependentPropertyR2313OutpDelSwe>},
    {"PinDependentPropertyR2313OutpDelSweProm",
     &MakeRowProperty<PinDependentPropertyR2313OutpDelSweProm>},
    {"PropHdlrR2313aMuxDeskewTable", &MakeRowHandler<PropHdlrR2313aMuxDeskewTable>},
    {"HwDrvR2313aMuxDeskewTable", &MakeDriver<HwDrvR2313aMuxDeskewTable>},
    {"PropHdlrR2313aOutpDelSwe", &MakeRowHandler<PropHdlrR2313aOutpDelSwe>},
    {"PropHdlrR2313aOutDelSweepMode", &MakeRowHandler<PropHdlrR2313aOutDelSweepMode>},
    {"HwDrvR2313aOutpDelSwe", &MakeDriver<HwDrvR2313aOutpDelSwe>},
    {"HwDrvR2313aOutpDelSweProm", &MakeDriver<HwDrvR2313aOutpDelSweProm>},
    {"HwDrvR2313a_17aExtClkInput", &MakeDriver<HwDrvR2313a_17aExtClkInput>},
    {"PropHdlrR2313a_17aExtClkInput", &MakeRowHandler<PropHdlrR2313a_17aExtClkInput>},
    {"HwDrvR2313aClkOutput", &MakeDriver<HwDrvR2313aClkOutput>},
    {"PropHdlrR2313aClkOutput", &MakeRowHandler<PropHdlrR2313aClkOutput>},
    {"HwDrvR2313a_17aMclk", &MakeDriver<HwDrvR2313a_17aMclk>},
    {"RdPropR2313a_17aPLLState", &MakeRowProperty<RdPropR2313a_17aPLLState>},
    {"PropHdlrR2313a17aSysDelOffs", &MakeRowHandler<PropHdlrR2313a17aSysDelOffs>},
    {"RdPropR2313aAmplAvail", &MakeRowProperty<RdPropR2313aAmplAvail>},
    {"RdPropR2313aOffsAvail", &MakeRowProperty<RdPropR2313aOffsAvail>},
    {"PropHdlrR2313aAmplOffset", &MakeRowHandler<PropHdlrR2313aAmplOffset>},
    {"PropHdlrR2313aExtAttenuator", &MakeRowHandler<PropHdlrR2313aExtAttenuator>},
    {"HwDrvR2313aLevels", &MakeMuxLevelDriver},
    {"HwDrvR2313aExtAttenuator", &MakeMuxAttenuatorDriver},
    {"HwDrvR2313aOffsetEnable", &MakeMuxOffsetEnableDriver},
};
const FactoryTable kMultiplexerRegistered(kMultiplexerFactories);

}  // namespace
