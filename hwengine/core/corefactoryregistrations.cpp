// corefactoryregistrations.cpp - the firmware core's own descriptor-row factories, by name
#include "hwengine/factoryregistration.h"
#include "hwengine/propertyfactories.h"
#include "hwengine/singleregisterdriverfactories.h"

namespace {

const FactoryRegistration kReadOnlyProperty("ReadOnlyProperty", &MakeReadOnlyProperty);
const FactoryRegistration kParcelProperty("ParcelProperty", &MakeParcelProperty);
const FactoryRegistration kOffsetCompensationDriver("OffsetCompensationDriver",
                                                    &MakeOffsetCompensationDriver);
const FactoryRegistration kThresholdDriver("ThresholdDriver", &MakeThresholdDriver);
const FactoryRegistration kReceiveDelaySweepDriver("ReceiveDelaySweepDriver",
                                                   &MakeReceiveDelaySweepDriver);

}  // namespace
