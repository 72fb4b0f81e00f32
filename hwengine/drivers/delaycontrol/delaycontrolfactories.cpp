// delaycontrolfactories.cpp - descriptor-row factories of the generator delay and delay control
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"
#include "hwengine/frontenddelayproperties.h"

namespace {

const FactoryRegistration kDelay("PropR2316bDelay", &MakeRowProperty<PropR2316bDelay>);
const FactoryRegistration kDelayCycles("PropR2316bDelayCycles",
                                       &MakeRowProperty<PropR2316bDelayCycles>);
const FactoryRegistration kDelayTime("PropR2316bDelayTime", &MakeRowProperty<PropR2316bDelayTime>);

}  // namespace
