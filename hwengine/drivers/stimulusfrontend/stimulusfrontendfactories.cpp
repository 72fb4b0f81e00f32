// stimulusfrontendfactories.cpp - descriptor-row factories of the stimulus front end's handlers
#include "drivers/shared/rowfactory.h"
#include "drivers/stimulusfrontend/r2393levels.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kStimulusFrontEndFactories[] = {
    {"PropHdlrR2393aLevel", &MakeRowHandler<PropHdlrR2393aLevel>},
};
const FactoryTable kStimulusFrontEndRegistered(kStimulusFrontEndFactories);

}  // namespace
