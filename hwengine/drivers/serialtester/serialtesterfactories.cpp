// serialtesterfactories.cpp - descriptor-row factories of the serial tester's properties, handlers and drivers
#include "drivers/serialtester/lumifrequency.h"
#include "drivers/serialtester/lumiidentity.h"
#include "drivers/serialtester/lumilevels.h"
#include "drivers/serialtester/lumistatus.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kSerialTesterFactories[] = {
    {"RdPropLumiExtBer", &MakeRowProperty<RdPropLumiExtBer>},
    {"RdPropLumiGeneratorStatus", &MakeRowProperty<RdPropLumiGeneratorStatus>},
    {"RdPropLumiAnalyzerStatus", &MakeRowProperty<RdPropLumiAnalyzerStatus>},
    {"RdPropLumiAnalyzerFrequency", &MakeRowProperty<RdPropLumiAnalyzerFrequency>},
    {"RdPropLumiAnalyzerThrValueSet", &MakeRowProperty<RdPropLumiAnalyzerThrValueSet>},
    {"RdPropLumiAnalyzerDelValueSet", &MakeRowProperty<RdPropLumiAnalyzerDelValueSet>},
    {"RdCheckReadyState", &MakeRowProperty<RdCheckReadyState>},
    {"PropHdlrLumiFrequency", &MakeRowHandler<PropHdlrLumiFrequency>},
    {"PropHdlrLumiFrequencyTest", &MakeRowHandler<PropHdlrLumiFrequencyTest>},
    {"PropertyLumiSysFrequency", &MakeRowProperty<PropertyLumiSysFrequency>},
    {"RdPropR2346LumiFrequency", &MakeRowProperty<RdPropR2346LumiFrequency>},
    {"PropPredefinedLevel", &MakeRowProperty<PropPredefinedLevel>},
    {"PropHdlrLumiPredefinedLevel", &MakeRowHandler<PropHdlrLumiPredefinedLevel>},
    {"PropHdlrLumiAttenuation", &MakeRowHandler<PropHdlrLumiAttenuation>},
    {"PropHdlrLumiDelay", &MakeRowHandler<PropHdlrLumiDelay>},
    {"PropHdlrLumiInvOutTrack", &MakeRowHandler<PropHdlrLumiInvOutTrack>},
    {"RdPropLumiProdNo", &MakeRowProperty<RdPropLumiProdNo>},
    {"RdPropLumiReadMessageLog", &MakeRowProperty<RdPropLumiReadMessageLog>},
};
const FactoryTable kSerialTesterRegistered(kSerialTesterFactories);

}  // namespace
