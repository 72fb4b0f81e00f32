// serialanalyzerfactories.cpp - descriptor-row factories of the serial tester analyzer's detector, sync, gate and threshold rules
#include "drivers/serialanalyzer/errordetector.h"
#include "drivers/shared/pinregisterfactory.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"
#include "hwengine/transactionhardwaredriver.h"

namespace {

constexpr PinRegisterRow kErrorOutMode{"S2349_LUMI_ERROR_OUT_MODE", 308, 0};

// The analyzer's trigger output: mode, period and divider, written together.
const TransactionParameterRow kAnalyzerTriggerRows[] = {
    {303, "S2346_LUMI_TRIGGER_MODE_OUT", 0},
    {301, "S2346_LUMI_TRIGGER_PERIOD", 0},
    {4, "S2346_LUMI_TRIGGER_DIVIDER_OUT", 0},
    {0, nullptr, 0}};

HardwareDriver* MakeAnalyzerTriggerDriver() {
  return new TransactionHardwareDriver(kAnalyzerTriggerRows);
}

const FactoryRegistration kDetectMode("PropHdlrLumiErrordetectMode",
                                      &MakeRowHandler<PropHdlrLumiErrordetectMode>);
const FactoryRegistration kDetectBlock("PropHdlrLumiErrordetectBlockValues",
                                       &MakeRowHandler<PropHdlrLumiErrordetectBlockValues>);
const FactoryRegistration kDetectAddress("PropHdlrLumiErrordetectBitErrorAddress",
                                         &MakeRowHandler<PropHdlrLumiErrordetectBitErrorAddress>);
const FactoryRegistration kAuxMode("PropHdlrAuxMode", &MakeRowHandler<PropHdlrAuxMode>);
const FactoryRegistration kErrorOut("HwDrvS2349LumiErrorOutMode",
                                    &MakePinRegisterRowDriver<kErrorOutMode>);
const FactoryRegistration kAnalyzerTrigger("HwDrvS2349LumiTriggerOutput",
                                           &MakeAnalyzerTriggerDriver);

}  // namespace
