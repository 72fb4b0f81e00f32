// measurementfactories.cpp - descriptor-row factories of the analyzer back end's parameters and results
#include "drivers/calibration/calselectortables.h"
#include "drivers/measurement/errorrate.h"
#include "drivers/measurement/measurementparams.h"
#include "drivers/measurement/measurementresults.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

constexpr unsigned long kTriggerRegister = 293;

// The factory table stores plain function pointers that take no driver arguments, so the sub-code
// is a template argument: each sub-code gets a function of its own.
template <unsigned long SubCode>
HardwareDriver* MakeParamsDriver() {
  // Every call allocates a new driver and hands the raw pointer to the caller.
  return new HwDrvUniBackSyncMeasParams(SubCode);
}

// The trigger needs no driver class of its own: a general single-parameter driver gets the
// property name and the register.
HardwareDriver* MakeTriggerDriver() {
  return new NoPinSingleParameterHardwareDriver("UniBackTriggerMeas", kTriggerRegister, 1);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kMeasurementFactories[] = {
    {"HwDrvUniBackSyncParams", &MakeParamsDriver<HwDrvUniBackSyncMeasParams::kSyncSubCode>},
    {"HwDrvUniBackMeasParams", &MakeParamsDriver<HwDrvUniBackSyncMeasParams::kMeasSubCode>},
    {"HwDrvUniBackTriggerMeas", &MakeTriggerDriver},
    {"RdPropExtBer", &MakeRowProperty<RdPropExtBer>},
    {"RdPropR2322ErrRate", &MakeRowProperty<RdPropR2322ErrRate, kMeasurementParameters>},
    {"RdPropOTimDataStream", &MakeRowProperty<RdPropOTimDataStream>},
    {"RdPropEyeDiagramDataStream", &MakeRowProperty<RdPropEyeDiagramDataStream>},
};
// Constructed during static initialisation, with the entries defined above it in the same file. A
// descriptor row finds its factory by the string in the entry, so a changed string must be changed
// in the rows too.
const FactoryTable kMeasurementRegistered(kMeasurementFactories);

}  // namespace
