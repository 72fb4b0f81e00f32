// commonfactories.cpp - descriptor-row factories of the handlers and drivers that modules share
#include "drivers/common/cacmode.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/mastermode.h"
#include "drivers/common/runstop.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kMasterMode("PropTheMasterMode", &MakeRowProperty<PropTheMasterMode>);
const FactoryRegistration kMasterModeHandler("PropHdlrTheMasterMode",
                                             &MakeRowHandler<PropHdlrTheMasterMode>);
const FactoryRegistration kCacMode("PropHdlrCacMode", &MakeRowHandler<PropHdlrCacMode>);
const FactoryRegistration kConnection("PropHdlrConnection", &MakeRowHandler<PropHdlrConnection>);
const FactoryRegistration kSpeciesState("PropHdlrSpeciesState",
                                        &MakeRowHandler<PropHdlrSpeciesState>);
const FactoryRegistration kClockState("PropHdlrClockState", &MakeRowHandler<PropHdlrClockState>);
const FactoryRegistration kDisconnectMode("PropHdlrDisconnectMode",
                                          &MakeRowHandler<PropHdlrDisconnectMode>);
const FactoryRegistration kMainDelay("PropHdlrR23XXaMainDel", &MakeRowHandler<PropHdlrR23XXaMainDel>);
const FactoryRegistration kRunStop("PropRunStop", &MakeRowProperty<PropRunStop>);
const FactoryRegistration kRunStopHandler("PropHdlrR23XXaRs", &MakeRowHandler<PropHdlrR23XXaRs>);
const FactoryRegistration kRunStopDriver("HwDrvR23XXaRs", &MakeDriver<HwDrvR23XXaRs>);

}  // namespace
