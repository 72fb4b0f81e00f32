// delaycontrolfactories.cpp - descriptor-row factories of the generator delay and delay control
#include "drivers/delaycontrol/delaycontrol.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/delaycontrolproperties.h"
#include "hwengine/drivers/frontenddelayproperties.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

// The register that takes the pin's delay-control sensitivity.
constexpr unsigned long kSensitivityRegister = 238;

HardwareDriver* MakeSensitivityDriver() {
  return new PinSingleParameterHardwareDriver("DelCtrl_SENSitivity", kSensitivityRegister, 0);
}

const FactoryRegistration kDelay("PropR2316bDelay", &MakeRowProperty<PropR2316bDelay>);
const FactoryRegistration kDelayCycles("PropR2316bDelayCycles",
                                       &MakeRowProperty<PropR2316bDelayCycles>);
const FactoryRegistration kDelayTime("PropR2316bDelayTime", &MakeRowProperty<PropR2316bDelayTime>);

const FactoryRegistration kSensitivity("DelCtrlSensitivityProperty",
                                       &MakeRowProperty<DelCtrlSensitivityProperty>);
const FactoryRegistration kDeviation("DelCtrlDeviationLimitProperty",
                                     &MakeRowProperty<DelCtrlDeviationLimitProperty>);
const FactoryRegistration kSensitivityHandler("PropHdlrR2316bDelCtrlSens",
                                              &MakeRowHandler<PropHdlrR2316bDelCtrlSens>);
const FactoryRegistration kStateHandler("PropHdlrR2316bDelCtrlState",
                                        &MakeRowHandler<PropHdlrR2316bDelCtrlState>);
const FactoryRegistration kDelayControlDriver("HwDrvDelCtrl", &MakeDriver<HwDrvDelCtrl>);
const FactoryRegistration kSensitivityDriver("DelCtrlSensitivityDriver", &MakeSensitivityDriver);

}  // namespace
