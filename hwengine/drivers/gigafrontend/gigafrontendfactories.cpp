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

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kGigaFrontEndFactories[] = {
    {"PropHdlrR2316aLevel", &MakeRowHandler<PropHdlrR2316aLevel>},
    {"PropHdlrR2319aRecKESSTerm", &MakeRowHandler<PropHdlrR2319aRecKESSTerm>},
    {"PropHdlrR2319aRecSweepDel", &MakeRowHandler<PropHdlrR2319aRecSweepDel>},
    {"HwDrvR2319aRecKessTerm", &MakeDriver<HwDrvR2319aRecKessTerm>},
    {"HwDrvR2319aDetectEnable", &MakeDetectEnableDriver},
    {"HwDrvR2319aRecSweepDelDer", &MakeSweepDelayDriver},
};
const FactoryTable kGigaFrontEndRegistered(kGigaFrontEndFactories);

}  // namespace
