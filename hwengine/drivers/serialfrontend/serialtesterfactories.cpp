// serialtesterfactories.cpp - descriptor-row factories of the serial tester's trigger position, alternate pattern, tracking and error insertion
#include "drivers/serialfrontend/alternatepatternhandlers.h"
#include "drivers/serialfrontend/bitpositionhandlers.h"
#include "drivers/serialfrontend/errorinsertionhandlers.h"
#include "drivers/serialfrontend/patterntrack.h"
#include "drivers/serialfrontend/triggerwordproperties.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kRowOfTriggerBitposition(
    "PropertyLumiTriggerBitposition", &MakeRowProperty<PropertyLumiTriggerBitposition>);
const FactoryRegistration kRowOfTriggerPrbsWord("PropertyLumiTriggerPrbsNbit",
                                           &MakeRowProperty<PropertyLumiTriggerPrbsNbit>);
const FactoryRegistration kRowOfTriggerPrediction(
    "PropertyLumiTriggerPrbsNbitPrediction",
    &MakeRowProperty<PropertyLumiTriggerPrbsNbitPrediction>);
const FactoryRegistration kRowOfTriggerBitpositionCheck(
    "PropHdlrLumiTriggerBitposition", &MakeRowHandler<PropHdlrLumiTriggerBitposition>);
const FactoryRegistration kRowOfTriggerBitpositionOut(
    "PropHdlrLumiTriggerBitpositionOut", &MakeRowHandler<PropHdlrLumiTriggerBitpositionOut>);
const FactoryRegistration kRowOfSequencerDirty("PropHdlrLumiSequencerDirty",
                                          &MakeRowHandler<PropHdlrLumiSequencerDirty>);
const FactoryRegistration kRowOfInsertBHalf("PropHdlrLumiPatternApchangeIbhalf",
                                       &MakeRowHandler<PropHdlrLumiPatternApchangeIbhalf>);
const FactoryRegistration kRowOfOutputBlanking("PropHdlrLumiOutputBlankingState",
                                          &MakeRowHandler<PropHdlrLumiOutputBlankingState>);
const FactoryRegistration kRowOfPatternTrack("PropHdlrLumiPatternTrack",
                                        &MakeRowHandler<PropHdlrLumiPatternTrack>);
const FactoryRegistration kRowOfErrorInsertionMode(
    "PropHdlrLumiErrorInsertionMode", &MakeRowHandler<PropHdlrLumiErrorInsertionMode>);
const FactoryRegistration kRowOfErrorInsertionRate(
    "PropHdlrLumiErrorInsertionRate", &MakeRowHandler<PropHdlrLumiErrorInsertionRate>);

}  // namespace
