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

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kDelayControlFactories[] = {
    {"PropR2316bDelay", &MakeRowProperty<PropR2316bDelay>},
    {"PropR2316bDelayCycles", &MakeRowProperty<PropR2316bDelayCycles>},
    {"PropR2316bDelayTime", &MakeRowProperty<PropR2316bDelayTime>},
    {"DelCtrlSensitivityProperty", &MakeRowProperty<DelCtrlSensitivityProperty>},
    {"DelCtrlDeviationLimitProperty", &MakeRowProperty<DelCtrlDeviationLimitProperty>},
    {"PropHdlrR2316bDelCtrlSens", &MakeRowHandler<PropHdlrR2316bDelCtrlSens>},
    {"PropHdlrR2316bDelCtrlState", &MakeRowHandler<PropHdlrR2316bDelCtrlState>},
    {"HwDrvDelCtrl", &MakeDriver<HwDrvDelCtrl>},
    {"DelCtrlSensitivityDriver", &MakeSensitivityDriver},
};
const FactoryTable kDelayControlRegistered(kDelayControlFactories);

}  // namespace
