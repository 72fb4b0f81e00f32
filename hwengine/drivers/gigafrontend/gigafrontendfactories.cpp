// gigafrontendfactories.cpp - descriptor-row factories of the gigabit front ends' levels and receivers
#include "drivers/gigafrontend/r2316levels.h"
#include "drivers/gigafrontend/r2319receiver.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/recsweepdelayhandler.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

HardwareDriver* MakeDetectEnableDriver() {
  return new PinSingleParameterHardwareDriver("DETECT_ENABLE", 285, 0);
}
HardwareDriver* MakeSweepDelayDriver() {
  return new PinSingleParameterHardwareDriver("REC_DEL_SWEEP_DER", 235, 0);
}

const FactoryRegistration kLevels("PropHdlrR2316aLevel", &MakeRowHandler<PropHdlrR2316aLevel>);
const FactoryRegistration kReceiver("PropHdlrR2319aRecKESSTerm",
                                    &MakeRowHandler<PropHdlrR2319aRecKESSTerm>);
const FactoryRegistration kSweepDelay("PropHdlrR2319aRecSweepDel",
                                      &MakeRowHandler<PropHdlrR2319aRecSweepDel>);
const FactoryRegistration kReceiverDriver("HwDrvR2319aRecKessTerm",
                                          &MakeDriver<HwDrvR2319aRecKessTerm>);
const FactoryRegistration kDetectEnableDriver("HwDrvR2319aDetectEnable", &MakeDetectEnableDriver);
const FactoryRegistration kSweepDelayDriver("HwDrvR2319aRecSweepDelDer", &MakeSweepDelayDriver);

}  // namespace
