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

HardwareDriver* MakeOpticPowerDriver() { return new TransactionHardwareDriver(kOpticPowerRows); }
HardwareDriver* MakeOpticStateDriver() {
  return new PinEnumParameterHardwareDriver("OPTIC_STATE", 175, kOnOffStates, 0);
}
HardwareDriver* MakeAvPThresholdDriver() {
  return new PinSingleParameterHardwareDriver("AVERAGE_POWER_WATT_THRESHOLD", 173, 0);
}
HardwareDriver* MakeWavelengthDriver() {
  return new PinSingleParameterHardwareDriver("WAVELENGTH", 174, 0);
}

const FactoryRegistration kOpticalOpticState("ForceOptionSimpleProperty_OpticState",
                                      &MakeRowProperty<ForceOptionSimpleProperty,
                                                       kOpticStateRequest>);
const FactoryRegistration kOpticalOpticStateDriver("HwDrvOpticState", &MakeOpticStateDriver);
const FactoryRegistration kOpticalOpticLevels("PropHdlrR2385aOpticLevels",
                                       &MakeRowHandler<PropHdlrR2385aOpticLevels>);
const FactoryRegistration kOpticalOpticPower("HwDrvR2385aOpticPower", &MakeOpticPowerDriver);
const FactoryRegistration kOpticalThreshold("PropHdlrR2388aAvPThreshold",
                                     &MakeRowHandler<PropHdlrR2388aAvPThreshold>);
const FactoryRegistration kOpticalThresholdDriver("HwDrvR2388aAvPThreshold", &MakeAvPThresholdDriver);
const FactoryRegistration kOpticalWavelength("PropHdlrR2388aWavelength",
                                      &MakeRowHandler<PropHdlrR2388aWavelength>);
const FactoryRegistration kOpticalWavelengthDriver("HwDrvR2388aWavelength", &MakeWavelengthDriver);
const FactoryRegistration kOpticalMeasure("HwDrvR2388aMeasure", &MakeDriver<HwDrvR2388aMeasure>);
const FactoryRegistration kOpticalDarkLevel("HwDrvR2388aDLCalibration",
                                     &MakeDriver<HwDrvR2388aDLCalibration>);

}  // namespace
