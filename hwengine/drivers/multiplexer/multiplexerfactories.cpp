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

const FactoryRegistration kMuxDeskewTable(
    "PinDependentParcelPropertyR2313aMuxDeskewTable",
    &MakeRowProperty<PinDependentParcelPropertyR2313aMuxDeskewTable>);
const FactoryRegistration kOutputDelaySweep("PinDependentPropertyR2313OutpDelSwe",
                                            &MakeRowProperty<PinDependentPropertyR2313OutpDelSwe>);
const FactoryRegistration kOutputDelaySweepProm(
    "PinDependentPropertyR2313OutpDelSweProm",
    &MakeRowProperty<PinDependentPropertyR2313OutpDelSweProm>);
const FactoryRegistration kDeskewTableHandler("PropHdlrR2313aMuxDeskewTable",
                                              &MakeRowHandler<PropHdlrR2313aMuxDeskewTable>);
const FactoryRegistration kDeskewTableDriver("HwDrvR2313aMuxDeskewTable",
                                             &MakeDriver<HwDrvR2313aMuxDeskewTable>);
const FactoryRegistration kSweepHandler("PropHdlrR2313aOutpDelSwe",
                                        &MakeRowHandler<PropHdlrR2313aOutpDelSwe>);
const FactoryRegistration kSweepModeHandler("PropHdlrR2313aOutDelSweepMode",
                                            &MakeRowHandler<PropHdlrR2313aOutDelSweepMode>);
const FactoryRegistration kSweepDriver("HwDrvR2313aOutpDelSwe", &MakeDriver<HwDrvR2313aOutpDelSwe>);
const FactoryRegistration kSweepPromDriver("HwDrvR2313aOutpDelSweProm",
                                           &MakeDriver<HwDrvR2313aOutpDelSweProm>);

const FactoryRegistration kExtClockInput("HwDrvR2313a_17aExtClkInput",
                                         &MakeDriver<HwDrvR2313a_17aExtClkInput>);
const FactoryRegistration kExtClockInputHandler("PropHdlrR2313a_17aExtClkInput",
                                                &MakeRowHandler<PropHdlrR2313a_17aExtClkInput>);
const FactoryRegistration kClockOutput("HwDrvR2313aClkOutput", &MakeDriver<HwDrvR2313aClkOutput>);
const FactoryRegistration kClockOutputHandler("PropHdlrR2313aClkOutput",
                                              &MakeRowHandler<PropHdlrR2313aClkOutput>);
const FactoryRegistration kMasterClock("HwDrvR2313a_17aMclk", &MakeDriver<HwDrvR2313a_17aMclk>);
const FactoryRegistration kPllState("RdPropR2313a_17aPLLState",
                                    &MakeRowProperty<RdPropR2313a_17aPLLState>);
const FactoryRegistration kDelayOffsetLock("PropHdlrR2313a17aSysDelOffs",
                                           &MakeRowHandler<PropHdlrR2313a17aSysDelOffs>);

const FactoryRegistration kAmplitudeAvailable("RdPropR2313aAmplAvail",
                                              &MakeRowProperty<RdPropR2313aAmplAvail>);
const FactoryRegistration kOffsetAvailable("RdPropR2313aOffsAvail",
                                           &MakeRowProperty<RdPropR2313aOffsAvail>);
const FactoryRegistration kAmplitudeOffset("PropHdlrR2313aAmplOffset",
                                           &MakeRowHandler<PropHdlrR2313aAmplOffset>);
const FactoryRegistration kAttenuator("PropHdlrR2313aExtAttenuator",
                                      &MakeRowHandler<PropHdlrR2313aExtAttenuator>);
const FactoryRegistration kLevelDriver("HwDrvR2313aLevels", &MakeMuxLevelDriver);
const FactoryRegistration kAttenuatorDriver("HwDrvR2313aExtAttenuator", &MakeMuxAttenuatorDriver);
const FactoryRegistration kOffsetEnableDriver("HwDrvR2313aOffsetEnable",
                                              &MakeMuxOffsetEnableDriver);

}  // namespace
