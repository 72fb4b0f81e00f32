// serialfrontendfactories.cpp - descriptor-row factories of the S2346A and S2349A front ends' register drivers and read-backs
#include "drivers/identity/modulereadbacks.h"
#include "drivers/serialfrontend/gensweepdelay.h"
#include "drivers/serialfrontend/patternhandlers.h"
#include "drivers/serialfrontend/triggerhandlers.h"
#include "drivers/shared/pinregisterfactory.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/delaycontrolproperties.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

namespace {

constexpr PinRegisterRow kSweepMode{"GEN_DEL_SWEEP_MODE", 314, 0};
constexpr PinRegisterRow kLumiDelayMode{"S2346_LUMI_DELAY_MODE", 314, 0};
constexpr PinRegisterRow kLumiDelayOut{"S2346_LUMI_DELAY_OUT", 235, 0};
constexpr PinRegisterRow kErrorInsertionMode{"S2346_LUMI_ERROR_INSERTION_MODE_HW", 310, 0};
constexpr PinRegisterRow kErrorInsertionRate{"S2346_LUMI_ERROR_INSERTION_RATE_HW", 311, 0};
// A reset alternate-pattern half is not written.
constexpr PinRegisterRow kAlternateHalf{"LUMI_PATTERN_APCHANGE_IBHALF_OUT", 275, 1};
constexpr PinRegisterRow kOutputBlanking{"LUMI_OUTPUT_BLANKING_STATE", 305, 0};
constexpr PinRegisterRow kAuxOutMode{"S2349_AUX_OUT_MODE", 304, 0};
constexpr PinRegisterRow kDcTracking{"S2349_DC_TRACKING_STATE", 313, 0};

// The trigger output's mode, period, divider and bit position, written together.
const TransactionParameterRow kTriggerOutputRows[] = {
    {303, "S2346_LUMI_TRIGGER_MODE_OUT", 0},
    {301, "S2346_LUMI_TRIGGER_PERIOD", 0},
    {4, "S2346_LUMI_TRIGGER_DIVIDER_OUT", 0},
    {300, "S2346_LUMI_TRIGGER_BITPOSITION_OUT", 0},
    {0, nullptr, 0}};

// Read-backs by request code; the clock and CDR states answer 0 offline, the revision its
// reset value.
constexpr unsigned long kClockStateRequest = 37130;
constexpr unsigned long kRevisionRequest = 37136;
constexpr unsigned long kCdrStateRequest = 37129;
constexpr unsigned long kSerialOfflineZero = 0;

template <unsigned long Request, const unsigned long* Offline>
Property* MakeReadBack(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags) {
  return new PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                semanticType, categoryFlags, Request, Offline);
}

// The S2346A's delay control: sensitivity up to 4.4e-10 s/V over a range of 2.2e-10 s, its
// state read back from the module.
constexpr float kS2346aMostSensitivity = 4.4e-10f;
constexpr float kS2346aDelayRange = 2.2e-10f;
constexpr unsigned long kDelayControlStateRequest = 41197;

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kSerialFrontEndFactories[] = {
    {"DelCtrlSensitivityProperty_S2346A",
     &MakeRowPropertyWithFloat<DelCtrlSensitivityProperty, &kS2346aMostSensitivity>},
    {"DelCtrlDeviationLimitProperty_S2346A",
     &MakeRowPropertyWithFloat<DelCtrlDeviationLimitProperty, &kS2346aDelayRange>},
    {"ForceOptionSimpleProperty_DelCtrlState",
     &MakeRowProperty<ForceOptionSimpleProperty, kDelayControlStateRequest>},
    {"PropHdlrGenSweepDel", &MakeRowHandler<PropHdlrGenSweepDel>},
    {"PropHdlrLumiPatternMarkDensity", &MakeRowHandler<PropHdlrLumiPatternMarkDensity>},
    {"PropHdlrLumiPatternZeroRun", &MakeRowHandler<PropHdlrLumiPatternZeroRun>},
    {"PropHdlrLumiPatternChanged", &MakeRowHandler<PropHdlrLumiPatternChanged>},
    {"PropHdlrLumiPatternUpat0Flag", &MakeRowHandler<PropHdlrLumiPatternUpat0Flag>},
    {"PropHdlrLumiPatternMemoryLength", &MakeRowHandler<PropHdlrLumiPatternMemoryLength>},
    {"PropHdlrLumiTriggerMode", &MakeRowHandler<PropHdlrLumiTriggerMode>},
    {"PropHdlrLumiTriggerPeriod", &MakeRowHandler<PropHdlrLumiTriggerPeriod>},
    {"PropHdlrLumiTriggerSubrateDivider", &MakeRowHandler<PropHdlrLumiTriggerSubrateDivider>},
    {"HwDrvS2346aGenDelSweepMode", &MakePinRegisterRowDriver<kSweepMode>},
    {"HwDrvS2346LumiDelayMode", &MakePinRegisterRowDriver<kLumiDelayMode>},
    {"HwDrvS2346LumiDelayOut", &MakePinRegisterRowDriver<kLumiDelayOut>},
    {"HwDrvS2346LumiErrorInsertionModeHw", &MakePinRegisterRowDriver<kErrorInsertionMode>},
    {"HwDrvS2346LumiErrorInsertionRateHw", &MakePinRegisterRowDriver<kErrorInsertionRate>},
    {"HwDrvLumiApChangeIbHalfOut", &MakePinRegisterRowDriver<kAlternateHalf>},
    {"HwDrvLumiOutputBlanking", &MakePinRegisterRowDriver<kOutputBlanking>},
    {"HwDrvS2349AuxOutMode", &MakePinRegisterRowDriver<kAuxOutMode>},
    {"HwDrvS2349DcTracking", &MakePinRegisterRowDriver<kDcTracking>},
    {"HwDrvS2346LumiTriggerOutput", &MakeTransactionDriver<kTriggerOutputRows>},
    {"RdPropFrontendClockState", &MakeReadBack<kClockStateRequest, &kSerialOfflineZero>},
    {"RdProp13GRevisionState", &MakeReadBack<kRevisionRequest, nullptr>},
    {"RdPropCdrState", &MakeReadBack<kCdrStateRequest, &kSerialOfflineZero>},
};
const FactoryTable kSerialFrontEndRegistered(kSerialFrontEndFactories);

}  // namespace
