// serialtesterfactories.cpp - descriptor-row factories of the serial tester's properties, handlers and drivers
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"
#include "hwengine/lumiextber.h"

namespace {

const FactoryRegistration kExtBer("RdPropLumiExtBer", &MakeRowProperty<RdPropLumiExtBer>);

}  // namespace
