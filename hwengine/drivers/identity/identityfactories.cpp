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

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kIdentityFactories[] = {
    {"RdPropR23XXaBiosVersion", &MakeRowProperty<RdPropR23XXaBiosVersion>},
    {"RdPropR23XXaRdMsgsFromBios", &MakeRowProperty<RdPropR23XXaRdMsgsFromBios>},
    {"RdPropR23XXaIdNr", &MakeRowProperty<RdPropR23XXaIdNr>},
    {"RdPropR23XXaSerNr", &MakeRowProperty<RdPropR23XXaSerNr>},
    {"PropHdlrR23XXaSerNr", &MakeRowHandler<PropHdlrR23XXaSerNr>},
    {"RdPropR232XaPinNr", &MakeRowProperty<RdPropR232XaPinNr>},
    {"RdPropR23XXaRamSize", &MakeRowProperty<RdPropR23XXaRamSize>},
    {"PropRdReadMinPer", &MakeRowProperty<PropRdReadMinPer>},
    {"ForceOptionSimpleProperty",
     &MakeRowProperty<ForceOptionSimpleProperty, kFrontEndStateRegister>},
    {"ForceOptionSimpleProperty_FE_R2350",
     &MakeRowProperty<ForceOptionSimpleProperty, kClockFrontEndStateRegister>},
    {"AlwaysReadFromModuleSimpleProperty",
     &MakeRowProperty<AlwaysReadFromModuleSimpleProperty, kPolarityRegister>},
    {"SingleStepsDriver", &MakeSingleStepsDriver},
};
const FactoryTable kIdentityRegistered(kIdentityFactories);

}  // namespace
