// pulseformfactories.cpp - descriptor-row factories of the generator channels' pulse form and width
#include "drivers/pulseform/gigawidth.h"
#include "drivers/pulseform/pulseform.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kPulseForm("PropHdlrPulseForm", &MakeRowHandler<PropHdlrPulseForm>);
const FactoryRegistration kGigaWidth("RdGigaWidth", &MakeRowProperty<RdGigaWidth>);

}  // namespace
