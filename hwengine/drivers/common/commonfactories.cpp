// commonfactories.cpp - descriptor-row factories of the handlers and drivers that modules share
#include "drivers/common/cacmode.h"
#include "drivers/common/datamode.h"
#include "drivers/common/freqrangecheck.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/mastermode.h"
#include "drivers/common/moduledrivers.h"
#include "drivers/common/multiplierlimits.h"
#include "drivers/common/muxcheck.h"
#include "drivers/common/r2329levels.h"
#include "drivers/common/runstop.h"
#include "drivers/common/transactiondrivers.h"
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

HardwareDriver* MakeStateDriver() {
  return new PinEnumParameterHardwareDriver("STATE", 256, kOnOffStates, 0);
}
HardwareDriver* MakeFormatDriver() {
  return new PinEnumParameterHardwareDriver("FORMat", 258, kSignalFormats, 0);
}
HardwareDriver* MakeInToCompareDriver() {
  return new PinSingleParameterHardwareDriver("IN_TO_COMPARE", 276, 0);
}
HardwareDriver* MakePolarityDriver() {
  return new PinSingleParameterHardwareDriver("POLARITY", 273, 0);
}
template <int Variant>
HardwareDriver* MakeDataModeDriver() {
  return new HwDrvDataMode(Variant);
}
HardwareDriver* MakeDacAccessDriver() {
  return new NoPinSingleParameterHardwareDriver("DAC_ACCESS", 500, 1);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kCommonFactories[] = {
    {"PropTheMasterMode", &MakeRowProperty<PropTheMasterMode>},
    {"PropHdlrTheMasterMode", &MakeRowHandler<PropHdlrTheMasterMode>},
    {"PropHdlrCacMode", &MakeRowHandler<PropHdlrCacMode>},
    {"PropHdlrConnection", &MakeRowHandler<PropHdlrConnection>},
    {"PropHdlrSpeciesState", &MakeRowHandler<PropHdlrSpeciesState>},
    {"PropHdlrClockState", &MakeRowHandler<PropHdlrClockState>},
    {"PropHdlrDisconnectMode", &MakeRowHandler<PropHdlrDisconnectMode>},
    {"PropHdlrR23XXaMainDel", &MakeRowHandler<PropHdlrR23XXaMainDel>},
    {"PropRunStop", &MakeRowProperty<PropRunStop>},
    {"PropHdlrR23XXaRs", &MakeRowHandler<PropHdlrR23XXaRs>},
    {"HwDrvR23XXaRs", &MakeDriver<HwDrvR23XXaRs>},
    {"HwDrvR23XXaOPC", &MakeDriver<HwDrvR23XXaOPC>},
    {"HwDrvR23XXaSerNr", &MakeDriver<HwDrvR23XXaSerNr>},
    {"HwDrvR23XXaModSeqCompact", &MakeDriver<HwDrvR23XXaModSeqCompact>},
    {"HwDrvR23XXaMainDel", &MakeDriver<HwDrvR23XXaMainDel>},
    {"HwDrvR23XXaConnect", &MakeDriver<HwDrvR23XXaConnect>},
    {"HwDrvR23XXUpdateCPLDs", &MakeDriver<HwDrvR23XXUpdateCPLDs>},
    {"HwDrvR23XXaMuxEtc", &MakeDriver<HwDrvR23XXaMuxEtc>},
    {"HwDrvR232XaLevelsSlopesCac", &MakeDriver<HwDrvR232XaLevelsSlopesCac>},
    {"HwDrvR231XaLevels", &MakeDriver<HwDrvR231XaLevels>},
    {"HwDrvR231XaLevelsWithExtAttenuation", &MakeDriver<HwDrvR231XaLevelsWithExtAttenuation>},
    {"HwDrvR23XXaCState", &MakeDriver<HwDrvR23XXaCState>},
    {"HwDrvR23XXaState", &MakeStateDriver},
    {"HwDrvR23XXaFormat", &MakeFormatDriver},
    {"HwDrvR23XXaInToCompare", &MakeInToCompareDriver},
    {"HwDrvR23XXaPolarity", &MakePolarityDriver},
    {"HwDrvR23XXaDacAccess", &MakeDacAccessDriver},
    {"MultiplierLimitProperty", &MakeRowProperty<MultiplierLimitProperty>},
    {"TrigMuxMultLimitProperty", &MakeRowProperty<TrigMuxMultLimitProperty>},
    {"PropHdlrR2308aMux1_2SplsNrThres", &MakeRowHandler<PropHdlrR2308aMux1_2SplsNrThres>},
    {"PropHdlrFreqRangeCheck", &MakeRowHandler<PropHdlrFreqRangeCheck>},
    {"PropHdlrR2308aLevel", &MakeRowHandler<PropHdlrR2308aLevel>},
    {"HwDrvDataMode", &MakeDataModeDriver<0>},
    {"HwDrvDataMode_1", &MakeDataModeDriver<1>},
    {"HwDrvDataMode_2", &MakeDataModeDriver<2>},
    {"HwDrvDataMode_3", &MakeDataModeDriver<3>},
};
const FactoryTable kCommonRegistered(kCommonFactories);

}  // namespace
