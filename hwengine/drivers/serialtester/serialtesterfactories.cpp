// serialtesterfactories.cpp - descriptor-row factories of the serial tester's properties, handlers and drivers
#include "drivers/serialtester/lumifrequency.h"
#include "drivers/serialtester/lumiidentity.h"
#include "drivers/serialtester/lumilevels.h"
#include "drivers/serialtester/lumistatus.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/objectmodel/factoryregistration.h"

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
const FactoryRegistration kRate("PropHdlrLumiFrequency", &MakeRowHandler<PropHdlrLumiFrequency>);
const FactoryRegistration kRateTest("PropHdlrLumiFrequencyTest",
                                    &MakeRowHandler<PropHdlrLumiFrequencyTest>);
const FactoryRegistration kSystemFrequency("PropertyLumiSysFrequency",
                                           &MakeRowProperty<PropertyLumiSysFrequency>);
const FactoryRegistration kClockOutputFrequency("RdPropR2346LumiFrequency",
                                                &MakeRowProperty<RdPropR2346LumiFrequency>);
const FactoryRegistration kPredefinedLevel("PropPredefinedLevel",
                                           &MakeRowProperty<PropPredefinedLevel>);
const FactoryRegistration kPredefinedLevelHandler("PropHdlrLumiPredefinedLevel",
                                                  &MakeRowHandler<PropHdlrLumiPredefinedLevel>);
const FactoryRegistration kAttenuation("PropHdlrLumiAttenuation",
                                       &MakeRowHandler<PropHdlrLumiAttenuation>);
const FactoryRegistration kDelay("PropHdlrLumiDelay", &MakeRowHandler<PropHdlrLumiDelay>);
const FactoryRegistration kInvertedTracking("PropHdlrLumiInvOutTrack",
                                            &MakeRowHandler<PropHdlrLumiInvOutTrack>);
const FactoryRegistration kProductNumber("RdPropLumiProdNo", &MakeRowProperty<RdPropLumiProdNo>);
const FactoryRegistration kMessageLog("RdPropLumiReadMessageLog",
                                      &MakeRowProperty<RdPropLumiReadMessageLog>);

}  // namespace
