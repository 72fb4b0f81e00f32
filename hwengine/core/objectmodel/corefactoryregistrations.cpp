// corefactoryregistrations.cpp - the firmware core's own descriptor-row factories, by name
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/propertyfactories.h"
#include "hwengine/objectmodel/singleregisterdriverfactories.h"

namespace {

const FactoryRegistration kReadOnlyProperty("ReadOnlyProperty", &MakeReadOnlyProperty);
const FactoryRegistration kParcelProperty("ParcelProperty", &MakeParcelProperty);
const FactoryRegistration kOffsetCompensationDriver("OffsetCompensationDriver",
                                                    &MakeOffsetCompensationDriver);
const FactoryRegistration kThresholdDriver("ThresholdDriver", &MakeThresholdDriver);
const FactoryRegistration kReceiveDelaySweepDriver("ReceiveDelaySweepDriver",
                                                   &MakeReceiveDelaySweepDriver);

}  // namespace
