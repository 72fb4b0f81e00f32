// identityfactories.cpp - descriptor-row factories of the identity, status and read-back classes
#include "drivers/identity/moduleidentity.h"
#include "drivers/identity/modulereadbacks.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

constexpr unsigned long kFrontEndStateRegister = 0xA100;
constexpr unsigned long kClockFrontEndStateRegister = 32805;
constexpr unsigned long kPolarityRegister = 41233;

// The sequencer modules' single steps (register 126).
HardwareDriver* MakeSingleStepsDriver() {
  return new NoPinSingleParameterHardwareDriver("SINGLE_STEPS", 126, 0);
}

const FactoryRegistration kBiosVersion("RdPropR23XXaBiosVersion",
                                       &MakeRowProperty<RdPropR23XXaBiosVersion>);
const FactoryRegistration kMessages("RdPropR23XXaRdMsgsFromBios",
                                    &MakeRowProperty<RdPropR23XXaRdMsgsFromBios>);
const FactoryRegistration kIdNumber("RdPropR23XXaIdNr", &MakeRowProperty<RdPropR23XXaIdNr>);
const FactoryRegistration kSerialNumber("RdPropR23XXaSerNr", &MakeRowProperty<RdPropR23XXaSerNr>);
const FactoryRegistration kSerialNumberHandler("PropHdlrR23XXaSerNr",
                                               &MakeRowHandler<PropHdlrR23XXaSerNr>);
const FactoryRegistration kPinNumber("RdPropR232XaPinNr", &MakeRowProperty<RdPropR232XaPinNr>);
const FactoryRegistration kRamSize("RdPropR23XXaRamSize", &MakeRowProperty<RdPropR23XXaRamSize>);
const FactoryRegistration kMinimumPeriod("PropRdReadMinPer", &MakeRowProperty<PropRdReadMinPer>);
const FactoryRegistration kFrontEndState(
    "ForceOptionSimpleProperty",
    &MakeRowProperty<ForceOptionSimpleProperty, kFrontEndStateRegister>);
const FactoryRegistration kClockFrontEndState(
    "ForceOptionSimpleProperty_FE_R2350",
    &MakeRowProperty<ForceOptionSimpleProperty, kClockFrontEndStateRegister>);
const FactoryRegistration kPolarity(
    "AlwaysReadFromModuleSimpleProperty",
    &MakeRowProperty<AlwaysReadFromModuleSimpleProperty, kPolarityRegister>);
const FactoryRegistration kSingleSteps("SingleStepsDriver", &MakeSingleStepsDriver);

}  // namespace
