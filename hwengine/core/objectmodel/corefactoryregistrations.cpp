// corefactoryregistrations.cpp - the firmware core's own descriptor-row factories, by name
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/propertyfactories.h"
#include "hwengine/objectmodel/singleregisterdriverfactories.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kCoreFactories[] = {
    {"ReadOnlyProperty", &MakeReadOnlyProperty},
    {"ParcelProperty", &MakeParcelProperty},
    {"OffsetCompensationDriver", &MakeOffsetCompensationDriver},
    {"ThresholdDriver", &MakeThresholdDriver},
    {"ReceiveDelaySweepDriver", &MakeReceiveDelaySweepDriver},
};
const FactoryTable kCoreRegistered(kCoreFactories);

}  // namespace
