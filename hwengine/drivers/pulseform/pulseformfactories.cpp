// pulseformfactories.cpp - descriptor-row factory of the generator channels' pulse-form handler
#include "drivers/pulseform/pulseform.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kPulseForm("PropHdlrPulseForm", &MakeRowHandler<PropHdlrPulseForm>);

}  // namespace
