// serialtesterfactories.cpp - descriptor-row factories of the serial tester's properties, handlers and drivers
#include "drivers/serialtester/lumistatus.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"
#include "hwengine/lumiextber.h"

namespace {

const FactoryRegistration kExtBer("RdPropLumiExtBer", &MakeRowProperty<RdPropLumiExtBer>);
const FactoryRegistration kGeneratorStatus("RdPropLumiGeneratorStatus",
                                           &MakeRowProperty<RdPropLumiGeneratorStatus>);
const FactoryRegistration kAnalyzerStatus("RdPropLumiAnalyzerStatus",
                                          &MakeRowProperty<RdPropLumiAnalyzerStatus>);
const FactoryRegistration kAnalyzerFrequency("RdPropLumiAnalyzerFrequency",
                                             &MakeRowProperty<RdPropLumiAnalyzerFrequency>);
const FactoryRegistration kThresholdValues("RdPropLumiAnalyzerThrValueSet",
                                           &MakeRowProperty<RdPropLumiAnalyzerThrValueSet>);
const FactoryRegistration kDelayValues("RdPropLumiAnalyzerDelValueSet",
                                       &MakeRowProperty<RdPropLumiAnalyzerDelValueSet>);
const FactoryRegistration kReadyState("RdCheckReadyState", &MakeRowProperty<RdCheckReadyState>);

}  // namespace
