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

const FactoryRegistration kMasterMode("PropTheMasterMode", &MakeRowProperty<PropTheMasterMode>);
const FactoryRegistration kMasterModeHandler("PropHdlrTheMasterMode",
                                             &MakeRowHandler<PropHdlrTheMasterMode>);
const FactoryRegistration kCacMode("PropHdlrCacMode", &MakeRowHandler<PropHdlrCacMode>);
const FactoryRegistration kConnection("PropHdlrConnection", &MakeRowHandler<PropHdlrConnection>);
const FactoryRegistration kSpeciesState("PropHdlrSpeciesState",
                                        &MakeRowHandler<PropHdlrSpeciesState>);
const FactoryRegistration kClockStateHandler("PropHdlrClockState", &MakeRowHandler<PropHdlrClockState>);
const FactoryRegistration kDisconnectMode("PropHdlrDisconnectMode",
                                          &MakeRowHandler<PropHdlrDisconnectMode>);
const FactoryRegistration kMainDelay("PropHdlrR23XXaMainDel", &MakeRowHandler<PropHdlrR23XXaMainDel>);
const FactoryRegistration kRunStop("PropRunStop", &MakeRowProperty<PropRunStop>);
const FactoryRegistration kRunStopHandler("PropHdlrR23XXaRs", &MakeRowHandler<PropHdlrR23XXaRs>);
const FactoryRegistration kRunStopDriver("HwDrvR23XXaRs", &MakeDriver<HwDrvR23XXaRs>);
const FactoryRegistration kOpc("HwDrvR23XXaOPC", &MakeDriver<HwDrvR23XXaOPC>);
const FactoryRegistration kSerialNumber("HwDrvR23XXaSerNr", &MakeDriver<HwDrvR23XXaSerNr>);
const FactoryRegistration kSequenceCompact("HwDrvR23XXaModSeqCompact",
                                           &MakeDriver<HwDrvR23XXaModSeqCompact>);
const FactoryRegistration kMainDelayDriver("HwDrvR23XXaMainDel", &MakeDriver<HwDrvR23XXaMainDel>);
const FactoryRegistration kConnect("HwDrvR23XXaConnect", &MakeDriver<HwDrvR23XXaConnect>);
const FactoryRegistration kUpdateCplds("HwDrvR23XXUpdateCPLDs", &MakeDriver<HwDrvR23XXUpdateCPLDs>);
const FactoryRegistration kMuxEtc("HwDrvR23XXaMuxEtc", &MakeDriver<HwDrvR23XXaMuxEtc>);
const FactoryRegistration kLevelsSlopesCac("HwDrvR232XaLevelsSlopesCac",
                                           &MakeDriver<HwDrvR232XaLevelsSlopesCac>);
const FactoryRegistration kLevels("HwDrvR231XaLevels", &MakeDriver<HwDrvR231XaLevels>);
const FactoryRegistration kAttenuatedLevels("HwDrvR231XaLevelsWithExtAttenuation",
                                            &MakeDriver<HwDrvR231XaLevelsWithExtAttenuation>);
const FactoryRegistration kClockState("HwDrvR23XXaCState", &MakeDriver<HwDrvR23XXaCState>);
const FactoryRegistration kStateDriver("HwDrvR23XXaState", &MakeStateDriver);
const FactoryRegistration kFormatDriver("HwDrvR23XXaFormat", &MakeFormatDriver);
const FactoryRegistration kInToCompareDriver("HwDrvR23XXaInToCompare", &MakeInToCompareDriver);
const FactoryRegistration kPolarityDriver("HwDrvR23XXaPolarity", &MakePolarityDriver);
const FactoryRegistration kDacAccessDriver("HwDrvR23XXaDacAccess", &MakeDacAccessDriver);

const FactoryRegistration kMultiplierLimit("MultiplierLimitProperty",
                                           &MakeRowProperty<MultiplierLimitProperty>);
const FactoryRegistration kTrigMuxLimit("TrigMuxMultLimitProperty",
                                        &MakeRowProperty<TrigMuxMultLimitProperty>);
const FactoryRegistration kMuxCheck("PropHdlrR2308aMux1_2SplsNrThres",
                                    &MakeRowHandler<PropHdlrR2308aMux1_2SplsNrThres>);
const FactoryRegistration kFrequencyRange("PropHdlrFreqRangeCheck",
                                          &MakeRowHandler<PropHdlrFreqRangeCheck>);
const FactoryRegistration kR2329Levels("PropHdlrR2308aLevel", &MakeRowHandler<PropHdlrR2308aLevel>);
const FactoryRegistration kDataMode("HwDrvDataMode", &MakeDataModeDriver<0>);
const FactoryRegistration kDataMode1("HwDrvDataMode_1", &MakeDataModeDriver<1>);
const FactoryRegistration kDataMode2("HwDrvDataMode_2", &MakeDataModeDriver<2>);
const FactoryRegistration kDataMode3("HwDrvDataMode_3", &MakeDataModeDriver<3>);

}  // namespace
