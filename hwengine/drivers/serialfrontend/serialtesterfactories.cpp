// serialtesterfactories.cpp - descriptor-row factories of the serial tester's trigger position, alternate pattern, tracking and error insertion
#include "drivers/serialfrontend/bitpositionhandlers.h"
#include "drivers/serialfrontend/triggerwordproperties.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kTriggerBitposition(
    "PropertyLumiTriggerBitposition", &MakeRowProperty<PropertyLumiTriggerBitposition>);
const FactoryRegistration kTriggerPrbsWord("PropertyLumiTriggerPrbsNbit",
                                           &MakeRowProperty<PropertyLumiTriggerPrbsNbit>);
const FactoryRegistration kTriggerPrediction(
    "PropertyLumiTriggerPrbsNbitPrediction",
    &MakeRowProperty<PropertyLumiTriggerPrbsNbitPrediction>);
const FactoryRegistration kTriggerBitpositionCheck(
    "PropHdlrLumiTriggerBitposition", &MakeRowHandler<PropHdlrLumiTriggerBitposition>);
const FactoryRegistration kTriggerBitpositionOut(
    "PropHdlrLumiTriggerBitpositionOut", &MakeRowHandler<PropHdlrLumiTriggerBitpositionOut>);

}  // namespace
