// datamodulefactories.cpp - descriptor-row factories of the data modules' delays, sequencer and reads
#include <cstddef>
#include <utility>

#include "drivers/clock/clockenumerations.h"
#include "drivers/common/datamode.h"
#include "drivers/common/transactiondrivers.h"
#include "drivers/datamodule/groupdelays.h"
#include "drivers/datamodule/ibustermination.h"
#include "drivers/datamodule/sequencerinstructions.h"
#include "drivers/datamodule/waveplotready.h"
#include "drivers/shared/enumsettingrows.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"

namespace {

const EnumValueRow kErrorRateModes[] = {
    {"ERR_RATE_EXP_0", 0}, {"ERR_RATE_EXP_1", 1}, {"ERR_RATE_EXP_ALL", 2}, {nullptr, 0}};
const EnumValueRow kDelayModes[] = {{"NORMAL_DEL", 0}, {"ANACTD_DEL", 1}, {nullptr, 0}};

const EnumSettingRow kDataModuleEnums[] = {
    {"PropHdlrR2308aFormatEnum", "HwDrvR2308aFormat", "FORMAT", 258, kSignalFormats, true, 0},
    {"PropHdlrR2308aErrRateModeEnum", "HwDrvR2308aErrRateMode", "ERR_RATE_MODE", 286,
     kErrorRateModes, true, 0},
    {"PropHdlrR2308aEclTrigTermEnum", "HwDrvR2308aEclTrigTerm", "ECL_TRIG_TERM", 1, kOnOffStates,
     false, 0},
    {"PropHdlrR2308aIbusTermEnum", "HwDrvR2308aIbusTerm", "IBUS_TERM", 0, kOnOffStates, false, 1},
    {"PropHdlrR2308aUsrCmdEnum", "HwDrvR2308aUsrCmd", "USR_CMD", 32, kUserCommands, true, 1},
    {"PropHdlrR2308aDataModeEnum", nullptr, "DATA_MODE", 0, kDataModes, true, 0},
    {"PropHdlrR2308aDelayModeEnum", nullptr, "DELAY_MODE", 0, kDelayModes, true, 0},
};

// A value read from one module register (command 400) on every read.
struct DataModuleReadRow {
  const char* propertyFactory;
  unsigned long reg;
  bool perPin;
};

const DataModuleReadRow kDataModuleReads[] = {
    {"RdPropR2308aDelay1Hw", 32781, true},       {"RdPropR2308aDelay2Hw", 32782, true},
    {"RdPropR2308aAnaDelay1Hw", 32783, true},    {"RdPropR2308aAnaDelay2Hw", 32784, true},
    {"RdPropR2308aCtdDelay1Hw", 32785, true},    {"RdPropR2308aCtdDelay2Hw", 32786, true},
    {"RdPropR2308aReadCnt", 32810, true},        {"RdPropR2308aReadWords", 32811, true},
    {"RdPropR2308aBackToCompare", 32817, true},  {"RdPropR2308aAdcFront", 36864, true},
    {"RdPropR2308aAdcStimHil", 36869, true},     {"RdPropR2308aAdcStimLol", 36870, true},
    {"RdPropR2308aAdcHiThreshold", 36871, true}, {"RdPropR2308aAdcLoThreshold", 36872, true},
    {"RdPropR2308aTemperature", 32770, false},   {"RdPropR2308aMaxFrequency", 32812, false},
    {"RdPropR2308aGetSysSelfTest", 32824, false},
    {"RdPropR2308aAdcDacTest", 36865, false},
    {"RdPropR2308aAdcMclkTest", 36866, false},   {"RdPropR2308aAdcHrlsTest", 36867, false},
    {"RdPropR2308aAdcTempVolt", 36868, false},
};

template <std::size_t I>
Property* MakeReadProperty(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType, unsigned short categoryFlags) {
  const DataModuleReadRow& s = kDataModuleReads[I];
  if (s.perPin)
    return new PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                  semanticType, categoryFlags, s.reg);
  return new NoPinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                  semanticType, categoryFlags, s.reg);
}

template <std::size_t... I>
bool RegisterReads(std::index_sequence<I...>) {
  (FactoryRegistration(kDataModuleReads[I].propertyFactory, &MakeReadProperty<I>), ...);
  return true;
}

const bool kEnumsRegistered =
    RegisterEnumSettings<kDataModuleEnums>(std::make_index_sequence<std::size(kDataModuleEnums)>());
const bool kReadsRegistered =
    RegisterReads(std::make_index_sequence<std::size(kDataModuleReads)>());

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kDataModuleFactories[] = {
    {"HwDrvR2308aDelays", &MakeDriver<HwDrvR2308aDelays>},
    {"PropHdlrR2308aDelay", &MakeRowHandler<PropHdlrR2308aDelay>},
    {"PropHdlrR2308aAnaDel", &MakeRowHandler<PropHdlrR2308aAnaDel>},
    {"SeqInstrDataParcelProperty", &MakeRowProperty<SeqInstrDataParcelProperty>},
    {"HwDrvR2308aSeqIntr", &MakeDriver<HwDrvR2308aSeqIntr>},
    {"RdPropR2308aWaveRdy", &MakeRowProperty<RdPropR2308aWaveRdy>},
    {"PropIbusTerm", &MakeRowProperty<PropIbusTerm>},
};
const FactoryTable kDataModuleRegistered(kDataModuleFactories);

}  // namespace
