// clockfactories.cpp - descriptor-row factories of the clock module's properties and drivers
#include <cstddef>
#include <iterator>
#include <utility>

#include "drivers/clock/cdrsource.h"
#include "drivers/clock/clockdrivers.h"
#include "drivers/clock/clockenumerations.h"
#include "drivers/clock/clockhandlers.h"
#include "drivers/clock/clockreadonly.h"
#include "drivers/clock/r2357enumpropertyhandler.h"
#include "drivers/clock/sysperiodmux.h"
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/enumerations/enumpropertyhandler.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/enumsettingrows.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/extclkperderproperty.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"
#include "hwengine/drivers/simulatedinputs.h"

namespace {

const EnumSettingRow kClockEnums[] = {
    {"PropHdlrR2350ClkGenEnum", "HwDrvR2350ClkGen", "CLK_GEN", 256, kClockGenerators, false, 0},
    {"PropHdlrR2350MasterSlaveEnum", "HwDrvR2350MasterSlave", "MASTER_SLAVE", 259,
     kMasterSlaveModes, false, 0},
    {"PropHdlrR2350StStCondEnum", "HwDrvR2350StStCond", "STST_COND", 257, kStartStopConditions,
     false, 0},
    {"PropHdlrR2350UsrCmdEnum", "HwDrvR2350UsrCmd", "USR_CMD", 32, kUserCommands, false, 1},
    {"PropHdlrR2350SeqEvent0Enum", "HwDrvR2350SeqEvent0", "SEQ_EVENT_0", 264, kSequencerEventLevels,
     true, 0},
    {"PropHdlrR2350SeqEvent1Enum", "HwDrvR2350SeqEvent1", "SEQ_EVENT_1", 265, kSequencerEventLevels,
     true, 0},
    {"PropHdlrR2350EclTrigEnableEnum", "HwDrvR2350EclTrigEnable", "ECL_TRIG_ENABLE", 269,
     kTriggerLineEnables, true, 0},
    {"PropHdlrR2350TrigOutStateEnum", "HwDrvR2350TrigOutState", "STATE", 279, kTriggerOutputStates,
     true, 0},
    {"PropHdlrR2350CalInEnableEnum", "HwDrvR2350CalInEnable", "ENABLE", 133,
     kCalibrationInputEnables, true, 0},
};

// A setting written as it is into one register.
struct ClockParameterRow {
  const char* driverFactory;
  const char* property;
  unsigned long reg;
  bool perPin;
  int checkMode;
};

const ClockParameterRow kClockParameters[] = {
    {"HwDrvR2350FbEnable", "FB_ENABLE", 280, false, 0},
    {"HwDrvR2350SeqDivFac", "SEQ_DIV_FAC", 262, false, 0},
    {"HwDrvR2350MclkDivFac", "MCLK_DIV_FAC", 278, false, 0},
    {"HwDrvR2350InstrLatency", "INSTRUCTION_LATENCY", 228, true, 0},
    {"HwDrvR2350ClockInTermVolt", "TERM_VOLT", 128, true, 0},
    {"HwDrvR2350ExtInThreshold", "THRESHOLD", 129, true, 0},
    {"HwDrvR2350ExtInTermVolt", "TERM_VOLT", 131, true, 0},
    {"HwDrvR2350CalInThreshold", "THRESHOLD", 132, true, 0},
    {"HwDrvR2350CalInTermVolt", "TERM_VOLT", 130, true, 0},
    {"HwDrvR2350DacAccess", "DAC_ACCESS", 500, false, 1},
};

// A state read from one module register on every read.
struct ClockReadRow {
  const char* propertyFactory;
  unsigned long reg;
};

const ClockReadRow kClockReads[] = {
    {"RdPropR2350CalVoltage", 32768},   {"RdPropR2350ExtInState", 32781},
    {"RdPropR2350ProbeAcDetect", 32783},
    {"RdPropR2350VxiFrequency", 32784}, {"RdPropR2350GetSysSelfTest", 32778},
};

template <std::size_t I>
HardwareDriver* MakeClockParameterDriver() {
  const ClockParameterRow& s = kClockParameters[I];
  if (s.perPin) return new PinSingleParameterHardwareDriver(s.property, s.reg, s.checkMode);
  return new NoPinSingleParameterHardwareDriver(s.property, s.reg, s.checkMode);
}

// Read without any access offline, where the module's value is taken as 0.
template <std::size_t I>
Property* MakeClockReadProperty(const char* name, int dataType, const void* resetValue,
                                const char* attribute, int semanticType,
                                unsigned short categoryFlags) {
  static const unsigned kOfflineZero = 0;
  return new NoPinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                  semanticType, categoryFlags, kClockReads[I].reg,
                                                  &kOfflineZero);
}

// The calibration input's state; while the simulated input has an edge, it answers instead.
class RdPropR2350ProbeInState : public NoPinReadOnlySimpleParameterProperty {
public:
  static constexpr unsigned long kRegister = 32782;
  static constexpr unsigned kOfflineLow = 0;
  RdPropR2350ProbeInState(const char* name, int dataType, const void* resetValue,
                          const char* attribute, int semanticType, unsigned short categoryFlags)
      : NoPinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute, semanticType,
                                             categoryFlags, kRegister, &kOfflineLow) {}

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override {
    unsigned long level = 0;
    if (simulatedinputs::ReadCalibrationInput(*this, level)) {
      value.append(DataItem(level));
      return 0;
    }
    return NoPinReadOnlySimpleParameterProperty::GetCurrentValue(value, conditions);
  }
};

template <std::size_t... I>
bool RegisterClockParameters(std::index_sequence<I...>) {
  (FactoryRegistration(kClockParameters[I].driverFactory, &MakeClockParameterDriver<I>), ...);
  return true;
}

template <std::size_t... I>
bool RegisterClockReads(std::index_sequence<I...>) {
  (FactoryRegistration(kClockReads[I].propertyFactory, &MakeClockReadProperty<I>), ...);
  return true;
}

const bool kClockEnumsRegistered =
    RegisterEnumSettings<kClockEnums>(std::make_index_sequence<std::size(kClockEnums)>());
const bool kClockParametersRegistered =
    RegisterClockParameters(std::make_index_sequence<std::size(kClockParameters)>());
const bool kClockReadsRegistered =
    RegisterClockReads(std::make_index_sequence<std::size(kClockReads)>());

// The R2357A writes its own clock generator names, the CDR clock among them.
HardwareDriver* MakeR2357ClockGeneratorDriver() {
  return new NoPinEnumParameterHardwareDriver("CLK_GEN", kClockEnums[0].reg, kR2357ClockGenerators,
                                              kClockEnums[0].checkMode);
}
// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kClockFactories[] = {
    {"R2357EnumPropertyHandler", &MakeRowHandler<R2357EnumPropertyHandler>},
    {"HwDrvR2357ClkGen", &MakeR2357ClockGeneratorDriver},
    {"HwDrvR2350StartAutoCal", &MakeDriver<HwDrvR2350StartAutoCal>},
    {"HwDrvR2350aSingleSteps", &MakeDriver<HwDrvR2350aSingleSteps>},
    {"HwDrvR2350aSysSelfTest", &MakeDriver<HwDrvR2350aSysSelfTest>},
    {"HwDrvR2350bMclk", &MakeDriver<HwDrvR2350bMclk>},
    {"HwDrvR2350aTriggerDelFacSrc", &MakeDriver<HwDrvR2350aTriggerDelFacSrc>},
    {"HwDrvR2350TriggerLevels", &MakeTransactionDriver<kTriggerLevelRows>},
    {"HwDrvR2350ExtClock", &MakeTransactionDriver<kExternalClockRows>},
    {"RdPropR2350ProbeInState", &MakeRowProperty<RdPropR2350ProbeInState>},
    {"RdPropR2350PLLState", &MakeRowProperty<RdPropR2350PLLState>},
    {"RdPropR2350RunState", &MakeRowProperty<RdPropR2350RunState>},
    {"RdPropR2350DacAccess", &MakeRowProperty<RdPropR2350DacAccess>},
    {"RdPropR2350aExtFreq", &MakeRowProperty<RdPropR2350aExtFreq>},
    {"PropHdlrR2350aEIn", &MakeRowHandler<PropHdlrR2350aEIn>},
    {"PropHdlrR2350aCinTV", &MakeRowHandler<PropHdlrR2350aCinTV>},
    {"PropHdlrR2350aCaInTV", &MakeRowHandler<PropHdlrR2350aCaInTV>},
    {"PropHdlrR2350aCaInTh", &MakeRowHandler<PropHdlrR2350aCaInTh>},
    {"PropHdlrR2350aInstrLat", &MakeRowHandler<PropHdlrR2350aInstrLat>},
    {"PropHdlrRCDelay", &MakeRowHandler<PropHdlrRCDelay>},
    {"PropHdlrPATTenuation", &MakeRowHandler<PropHdlrPATTenuation>},
    {"PropHdlrPDELay", &MakeRowHandler<PropHdlrPDELay>},
    {"PropHdlrMclkDivFac", &MakeRowHandler<PropHdlrMclkDivFac>},
    {"PropHdlrR23XXaSysDelOffs", &MakeRowHandler<PropHdlrR23XXaSysDelOffs>},
    {"PropHdlrR2398aTriggerLevels", &MakeRowHandler<PropHdlrR2398aTriggerLevels>},
    {"PropHdlrR2398aStStCdSrc", &MakeRowHandler<PropHdlrR2398aStStCdSrc>},
    {"PropHdlrR2398aSysPeriodMux", &MakeRowHandler<PropHdlrR2398aSysPeriodMux>},
    {"RdPropR2357ACdrList", &MakeRowProperty<RdPropR2357ACdrList>},
    {"PropHdlrCdrCurrent", &MakeRowHandler<PropHdlrCdrCurrent>},
    {"RdPropR2357aExtFreqDirect", &MakeRowProperty<RdPropR2357aExtFreqDirect>},
    {"ExtClkPerDerProperty", &MakeExtClkPerDerProperty},
    {"R2357ExtClkPerDerProperty", &MakeR2357ExtClkPerDerProperty},
};
const FactoryTable kClockRegistered(kClockFactories);

}  // namespace
