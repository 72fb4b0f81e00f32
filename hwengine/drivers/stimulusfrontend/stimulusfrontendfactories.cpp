// stimulusfrontendfactories.cpp - descriptor-row factories of the stimulus front end's handlers
#include "drivers/shared/rowfactory.h"
#include "drivers/stimulusfrontend/r2393levels.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kStimulusLevels("PropHdlrR2393aLevel",
                                          &MakeRowHandler<PropHdlrR2393aLevel>);

}  // namespace
