// pulseformfactories.cpp - descriptor-row factories of the generator channels' pulse form and width
#include "drivers/pulseform/gigawidth.h"
#include "drivers/pulseform/pulseform.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kPulseFormFactories[] = {
    {"PropHdlrPulseForm", &MakeRowHandler<PropHdlrPulseForm>},
    {"RdGigaWidth", &MakeRowProperty<RdGigaWidth>},
};
const FactoryTable kPulseFormRegistered(kPulseFormFactories);

}  // namespace
