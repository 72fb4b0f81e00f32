// enumerationfactories.cpp - descriptor-row factories of the enumeration handler and drivers
#include "drivers/enumerations/enumpropertyhandler.h"
#include "drivers/enumerations/fabricationcommand.h"
#include "hwengine/exportednames.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

PropertyHandler* MakeFabCmdEnumHandler() {
  return new EnumPropertyHandler(prName_FAB_CMD, kClockFabricationCommands);
}

HardwareDriver* MakeClockFabCmdDriver() { return new HwDrvFabCmd(kClockFabricationCommands); }

// The front ends' disconnect mode (register 294) and species state (register 172).
HardwareDriver* MakeDisconnectModeDriver() {
  return new PinSingleParameterHardwareDriver(prName_DISCONNECT_MODE, 294, 0);
}

HardwareDriver* MakeSpeciesStateDriver() {
  return new PinSingleParameterHardwareDriver(prName_SpeciesState, 172, 0);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kEnumerationFactories[] = {
    {"PropHdlrFabCmdEnum", &MakeFabCmdEnumHandler},
    {"HwDrvFabCmd", &MakeClockFabCmdDriver},
    {"DisconnectModeDriver", &MakeDisconnectModeDriver},
    {"SpeciesStateDriver", &MakeSpeciesStateDriver},
};
const FactoryTable kEnumerationRegistered(kEnumerationFactories);

}  // namespace
