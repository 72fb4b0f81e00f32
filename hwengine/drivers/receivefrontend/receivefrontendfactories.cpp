// receivefrontendfactories.cpp - descriptor-row factories of the receive front end's classes
#include "drivers/receivefrontend/r2390receive.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kR2390SweepAvailable("RdPropR2390aDelSweepAva",
                                          &MakeRowProperty<RdPropR2390aDelSweepAva>);
const FactoryRegistration kR2390SweepAvailableHandler("PropHdlrR2390aDelSweepAva",
                                                 &MakeRowHandler<PropHdlrR2390aDelSweepAva>);
const FactoryRegistration kReceiveTermination("PropHdlrR2394aRecKessTerm",
                                              &MakeRowHandler<PropHdlrR2394aRecKessTerm>);
const FactoryRegistration kLowThreshold("PropHdlrR2394aRecKessHiLoThres",
                                        &MakeRowHandler<PropHdlrR2394aRecKessHiLoThres>);

}  // namespace
