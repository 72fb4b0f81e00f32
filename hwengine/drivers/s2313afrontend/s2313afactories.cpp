// s2313afactories.cpp - descriptor-row factories of the S2313A front end
#include "drivers/generatorlevels/crossingwindow.h"
#include "drivers/s2313afrontend/s2313acapabilities.h"
#include "drivers/s2313afrontend/s2313ahandlers.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

namespace {

const TransactionParameterRow kS2313aLevelRows[] = {{137, "AMPLITUDE", 0},
                                                    {138, "OFFSET", 0},
                                                    {141, "OUT_EXTERNAL_ATTENUATOR", 0},
                                                    {0, nullptr, 0}};
const TransactionParameterRow kS2313aOffsetEnableRows[] = {{140, "OFFSET_ENABLE", 0},
                                                           {0, nullptr, 0}};
const TransactionParameterRow kS2313aSingleEndedRows[] = {{142, "SINGLE_ENDED_MODE_ENABLE", 0},
                                                          {0, nullptr, 0}};

PropertyHandler* MakeS2313aCrossing() { return new CrossingWindowHandler(40, 60); }

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kS2313AFactories[] = {
    {"RdPropS2313aAmplAvail", &MakeRowProperty<RdPropS2313aAmplAvail>},
    {"RdPropS2313aOffsAvail", &MakeRowProperty<RdPropS2313aOffsAvail>},
    {"RdPropS2313aSE_Avail", &MakeRowProperty<RdPropS2313aSE_Avail>},
    {"PropHdlrS2313aAmplOffset", &MakeRowHandler<PropHdlrS2313aAmplOffset>},
    {"PropHdlrS2313aExtAttenuator", &MakeRowHandler<PropHdlrS2313aExtAttenuator>},
    {"PropHdlrS2313aSE_Mode", &MakeRowHandler<PropHdlrS2313aSE_Mode>},
    {"PropHdlrS2313aCrossing", &MakeS2313aCrossing},
    {"HwDrvS2313aLevels", &MakeTransactionDriver<kS2313aLevelRows>},
    {"HwDrvS2313aOffsetEnable", &MakeTransactionDriver<kS2313aOffsetEnableRows>},
    {"HwDrvS2313aSingleEnded", &MakeTransactionDriver<kS2313aSingleEndedRows>},
};
const FactoryTable kS2313ARegistered(kS2313AFactories);

}  // namespace
