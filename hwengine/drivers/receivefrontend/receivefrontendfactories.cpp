// receivefrontendfactories.cpp - descriptor-row factories of the receive front end's classes
#include "drivers/receivefrontend/r2390receive.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kReceiveFrontEndFactories[] = {
    {"RdPropR2390aDelSweepAva", &MakeRowProperty<RdPropR2390aDelSweepAva>},
    {"PropHdlrR2390aDelSweepAva", &MakeRowHandler<PropHdlrR2390aDelSweepAva>},
    {"PropHdlrR2394aRecKessTerm", &MakeRowHandler<PropHdlrR2394aRecKessTerm>},
    {"PropHdlrR2394aRecKessHiLoThres", &MakeRowHandler<PropHdlrR2394aRecKessHiLoThres>},
};
const FactoryTable kReceiveFrontEndRegistered(kReceiveFrontEndFactories);

}  // namespace
