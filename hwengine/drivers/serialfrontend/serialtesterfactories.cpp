// serialtesterfactories.cpp - descriptor-row factories of the serial tester's trigger position, alternate pattern, tracking and error insertion
#include "drivers/serialfrontend/alternatepatternhandlers.h"
#include "drivers/serialfrontend/bitpositionhandlers.h"
#include "drivers/serialfrontend/errorinsertionhandlers.h"
#include "drivers/serialfrontend/patterntrack.h"
#include "drivers/serialfrontend/triggerwordproperties.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kSerialTesterFrontEndFactories[] = {
    {"PropertyLumiTriggerBitposition", &MakeRowProperty<PropertyLumiTriggerBitposition>},
    {"PropertyLumiTriggerPrbsNbit", &MakeRowProperty<PropertyLumiTriggerPrbsNbit>},
    {"PropertyLumiTriggerPrbsNbitPrediction",
     &MakeRowProperty<PropertyLumiTriggerPrbsNbitPrediction>},
    {"PropHdlrLumiTriggerBitposition", &MakeRowHandler<PropHdlrLumiTriggerBitposition>},
    {"PropHdlrLumiTriggerBitpositionOut", &MakeRowHandler<PropHdlrLumiTriggerBitpositionOut>},
    {"PropHdlrLumiSequencerDirty", &MakeRowHandler<PropHdlrLumiSequencerDirty>},
    {"PropHdlrLumiPatternApchangeIbhalf", &MakeRowHandler<PropHdlrLumiPatternApchangeIbhalf>},
    {"PropHdlrLumiOutputBlankingState", &MakeRowHandler<PropHdlrLumiOutputBlankingState>},
    {"PropHdlrLumiPatternTrack", &MakeRowHandler<PropHdlrLumiPatternTrack>},
    {"PropHdlrLumiErrorInsertionMode", &MakeRowHandler<PropHdlrLumiErrorInsertionMode>},
    {"PropHdlrLumiErrorInsertionRate", &MakeRowHandler<PropHdlrLumiErrorInsertionRate>},
};
const FactoryTable kSerialTesterFrontEndRegistered(kSerialTesterFrontEndFactories);

}  // namespace
