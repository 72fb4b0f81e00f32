// measurementfactories.cpp - descriptor-row factories of the analyzer back end's parameters and results
#include "drivers/measurement/measurementparams.h"
#include "drivers/measurement/measurementresults.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

constexpr unsigned long kTriggerRegister = 293;

template <unsigned long SubCode>
HardwareDriver* MakeParamsDriver() {
  return new HwDrvUniBackSyncMeasParams(SubCode);
}

HardwareDriver* MakeTriggerDriver() {
  return new NoPinSingleParameterHardwareDriver("UniBackTriggerMeas", kTriggerRegister, 1);
}

const FactoryRegistration kSyncParams(
    "HwDrvUniBackSyncParams", &MakeParamsDriver<HwDrvUniBackSyncMeasParams::kSyncSubCode>);
const FactoryRegistration kMeasParams(
    "HwDrvUniBackMeasParams", &MakeParamsDriver<HwDrvUniBackSyncMeasParams::kMeasSubCode>);
const FactoryRegistration kTrigger("HwDrvUniBackTriggerMeas", &MakeTriggerDriver);
const FactoryRegistration kExtBer("RdPropExtBer", &MakeRowProperty<RdPropExtBer>);
const FactoryRegistration kTimingStream("RdPropOTimDataStream",
                                        &MakeRowProperty<RdPropOTimDataStream>);
const FactoryRegistration kEyeStream("RdPropEyeDiagramDataStream",
                                     &MakeRowProperty<RdPropEyeDiagramDataStream>);

}  // namespace
