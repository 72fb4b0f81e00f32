// serialanalyzerfactories.cpp - descriptor-row factories of the serial tester analyzer's detector, sync, gate and threshold rules
#include "drivers/serialanalyzer/analyzerstates.h"
#include "drivers/serialanalyzer/dctracking.h"
#include "drivers/serialanalyzer/decisionthreshold.h"
#include "drivers/serialanalyzer/errordetector.h"
#include "drivers/serialanalyzer/measurementsettings.h"
#include "drivers/serialanalyzer/synchandlers.h"
#include "drivers/shared/pinregisterfactory.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

namespace {

constexpr PinRegisterRow kErrorOutMode{"S2349_LUMI_ERROR_OUT_MODE", 308, 0};
// A reset neither starts a synchronisation nor rewrites the sync threshold.
constexpr PinRegisterRow kSyncEvent{"SYNC_EVENT", 275, 1};
constexpr PinRegisterRow kSyncThreshold{"SYNC_THRESHOLD_OUT", 312, 1};
constexpr PinRegisterRow kBerThreshold{"S2349_LUMI_BER_THRESHOLD", 312, 0};
constexpr PinRegisterRow kAutoThreshold{"LUMI_VOLT_ZOTHRESHOLD_AUTO", 313, 0};

// The analyzer's trigger output: mode, period and divider, written together.
const TransactionParameterRow kAnalyzerTriggerRows[] = {
    {303, "S2346_LUMI_TRIGGER_MODE_OUT", 0},
    {301, "S2346_LUMI_TRIGGER_PERIOD", 0},
    {4, "S2346_LUMI_TRIGGER_DIVIDER_OUT", 0},
    {0, nullptr, 0}};

// Compare gating and burst synchronisation, written together.
const TransactionParameterRow kGatingRows[] = {
    {306, "S2349_LUMI__COMPARE_GATING_STATE", 0}, {307, "ACCU_GATE_BURST", 0}, {0, nullptr, 0}};

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kSerialAnalyzerFactories[] = {
    {"PropHdlrLumiErrordetectMode", &MakeRowHandler<PropHdlrLumiErrordetectMode>},
    {"PropHdlrLumiErrordetectBlockValues", &MakeRowHandler<PropHdlrLumiErrordetectBlockValues>},
    {"PropHdlrLumiErrordetectBitErrorAddress",
     &MakeRowHandler<PropHdlrLumiErrordetectBitErrorAddress>},
    {"PropHdlrAuxMode", &MakeRowHandler<PropHdlrAuxMode>},
    {"HwDrvS2349LumiErrorOutMode", &MakePinRegisterRowDriver<kErrorOutMode>},
    {"HwDrvS2349LumiTriggerOutput", &MakeTransactionDriver<kAnalyzerTriggerRows>},
    {"PropHdlrLumiSyncEvent", &MakeRowHandler<PropHdlrLumiSyncEvent>},
    {"PropHdlrLumiSyncThreshold", &MakeRowHandler<PropHdlrLumiSyncThreshold>},
    {"PropHdlrS2349LumiGatingAndBursting", &MakeRowHandler<PropHdlrS2349LumiGatingAndBursting>},
    {"PropHdlrLumiGate", &MakeRowHandler<PropHdlrLumiGate>},
    {"PropHdlrLoggFileName", &MakeRowHandler<PropHdlrLoggFileName>},
    {"PropHdlrLumiEyeThreshold", &MakeRowHandler<PropHdlrLumiEyeThreshold>},
    {"HwDrvLumiSyncEvent", &MakePinRegisterRowDriver<kSyncEvent>},
    {"HwDrvLumiSyncThresholdOut", &MakePinRegisterRowDriver<kSyncThreshold>},
    {"HwDrvS2349LumiBerThreshold", &MakePinRegisterRowDriver<kBerThreshold>},
    {"HwDrvS2349LumiGating", &MakeTransactionDriver<kGatingRows>},
    {"PropHdlrLumiCdrDcTracking", &MakeRowHandler<PropHdlrLumiCdrDcTracking>},
    {"PropHdlrVoltZothAuto", &MakeRowHandler<PropHdlrVoltZothAuto>},
    {"PropHdlrDelSweep", &MakeRowHandler<PropHdlrDelSweep>},
    {"HwDrvLumiVoltZothAuto", &MakePinRegisterRowDriver<kAutoThreshold>},
    {"PropertyLumiCdrDcTrackingMeasure", &MakeRowProperty<PropertyLumiCdrDcTrackingMeasure>},
    {"RdPropLumiAnalyzerCDR", &MakeRowProperty<RdPropLumiAnalyzerCDR>},
    {"PropertyEyeAlignmentStatus", &MakeRowProperty<PropertyEyeAlignmentStatus>},
};
const FactoryTable kSerialAnalyzerRegistered(kSerialAnalyzerFactories);

}  // namespace
