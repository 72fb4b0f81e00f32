// frontendfactories.cpp - descriptor-row factories of the front ends' maintenance access
#include "drivers/frontend/frontendmaintenance.h"
#include "drivers/identity/moduleidentity.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kAutoCal("HwDrvR231xStartAutoCalFE",
                                   &MakeDriver<HwDrvR231xStartAutoCalFE>);
const FactoryRegistration kDacWrite("HwDrvDirectAccessDac", &MakeDriver<HwDrvDirectAccessDac>);
const FactoryRegistration kDacRead("RdParcelPropDirectAccDac",
                                   &MakeRowProperty<RdParcelPropDirectAccess, false>);
const FactoryRegistration kAdcRead("RdParcelPropDirectAccAdc",
                                   &MakeRowProperty<RdParcelPropDirectAccess, true>);
const FactoryRegistration kSerial("HwDrvFrontEndSerNr", &MakeDriver<HwDrvFrontEndSerNr>);
const FactoryRegistration kSerialHandler("PropHdlrFrontEndSerNr",
                                         &MakeRowHandler<PropHdlrFrontEndSerNr>);
const FactoryRegistration kIdRead("RdPropFrontEndIdNr", &MakeRowProperty<RdPropFrontEndIdNr>);
const FactoryRegistration kSerialRead("RdPropFrontEndSerNr", &MakeRowProperty<RdPropFrontEndSerNr>);
const FactoryRegistration kBothStates("HwDrvR2394aBothStates", &MakeDriver<HwDrvR2394aBothStates>);
const FactoryRegistration kNPoint("HwDrvNPointParams", &MakeDriver<HwDrvNPointParams>);

}  // namespace
