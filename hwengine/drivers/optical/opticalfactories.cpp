// opticalfactories.cpp - descriptor-row factories of the optical transmitter and receiver
#include "drivers/common/transactiondrivers.h"
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/identity/modulereadbacks.h"
#include "drivers/optical/receivercommands.h"
#include "drivers/optical/receiverthreshold.h"
#include "drivers/optical/transmitterlevels.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

namespace {

// The module reads the optical output state back under this request code.
constexpr unsigned long kOpticStateRequest = 0xA0AF;

// The module takes the high and low power in watts.
const TransactionParameterRow kOpticPowerRows[] = {
    {170, "HIGH_POWER_WATT", 0}, {171, "LOW_POWER_WATT", 0}, {0, nullptr, 0}};

HardwareDriver* MakeOpticStateDriver() {
  return new PinEnumParameterHardwareDriver("OPTIC_STATE", 175, kOnOffStates, 0);
}
HardwareDriver* MakeAvPThresholdDriver() {
  return new PinSingleParameterHardwareDriver("AVERAGE_POWER_WATT_THRESHOLD", 173, 0);
}
HardwareDriver* MakeWavelengthDriver() {
  return new PinSingleParameterHardwareDriver("WAVELENGTH", 174, 0);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kOpticalFactories[] = {
    {"ForceOptionSimpleProperty_OpticState",
     &MakeRowProperty<ForceOptionSimpleProperty, kOpticStateRequest>},
    {"HwDrvOpticState", &MakeOpticStateDriver},
    {"PropHdlrR2385aOpticLevels", &MakeRowHandler<PropHdlrR2385aOpticLevels>},
    {"HwDrvR2385aOpticPower", &MakeTransactionDriver<kOpticPowerRows>},
    {"PropHdlrR2388aAvPThreshold", &MakeRowHandler<PropHdlrR2388aAvPThreshold>},
    {"HwDrvR2388aAvPThreshold", &MakeAvPThresholdDriver},
    {"PropHdlrR2388aWavelength", &MakeRowHandler<PropHdlrR2388aWavelength>},
    {"HwDrvR2388aWavelength", &MakeWavelengthDriver},
    {"HwDrvR2388aMeasure", &MakeDriver<HwDrvR2388aMeasure>},
    {"HwDrvR2388aDLCalibration", &MakeDriver<HwDrvR2388aDLCalibration>},
};
const FactoryTable kOpticalRegistered(kOpticalFactories);

}  // namespace
