// frontendfactories.cpp - descriptor-row factories of the front ends' maintenance access
#include <cstdint>

#include "drivers/common/transactiondrivers.h"
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/frontend/frontendmaintenance.h"
#include "drivers/frontend/frontendreads.h"
#include "drivers/identity/moduleidentity.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

namespace {

constexpr unsigned long kCalModeRegister = 498;
constexpr unsigned long kFeedbackRegister = 288;
constexpr unsigned long kSynchronizedRegister = 41513;
constexpr unsigned long kSyncPhaseOffsetRegister = 41514;

HardwareDriver* MakeCalModeDriver() {
  return new PinSingleParameterHardwareDriver("CAL_MODE", kCalModeRegister, 1);
}

HardwareDriver* MakeFeedbackDriver() {
  return new PinEnumParameterHardwareDriver("REC_FB", kFeedbackRegister, kOnOffStates, 0);
}

// An offline front end counts as synchronised.
Property* MakeSynchronized(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType, unsigned short categoryFlags) {
  static const std::uint32_t kOfflineSynchronized = 1;
  return new PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                semanticType, categoryFlags,
                                                kSynchronizedRegister, &kOfflineSynchronized);
}

Property* MakeSyncPhaseOffset(const char* name, int dataType, const void* resetValue,
                              const char* attribute, int semanticType,
                              unsigned short categoryFlags) {
  return new PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute,
                                                semanticType, categoryFlags,
                                                kSyncPhaseOffsetRegister);
}

const FactoryRegistration kSelfCal("HwDrvR231xStartSelfCalFE",
                                   &MakeDriver<HwDrvR231xStartSelfCalFE>);
const FactoryRegistration kCalMode("HwDrvR231xCalMode", &MakeCalModeDriver);
const FactoryRegistration kFeedback("HwDrvR231xRecFb", &MakeFeedbackDriver);
const FactoryRegistration kDacAccess("RdPropR23XXaDacAccess",
                                     &MakeRowProperty<RdPropR23XXaDacAccess>);
const FactoryRegistration kCurve("RdPropR231xCurve", &MakeRowProperty<RdPropR231xCurve>);
const FactoryRegistration kSynchronized("RdPropR231xSynchronized", &MakeSynchronized);
const FactoryRegistration kSyncPhaseOffset("RdPropR231xSyncPhaseOffset", &MakeSyncPhaseOffset);
const FactoryRegistration kAutoCal("HwDrvR231xStartAutoCalFE",
                                   &MakeDriver<HwDrvR231xStartAutoCalFE>);
const FactoryRegistration kDacWrite("HwDrvDirectAccessDac", &MakeDriver<HwDrvDirectAccessDac>);
const FactoryRegistration kDacRead("RdParcelPropDirectAccDac",
                                   &MakeRowProperty<RdParcelPropDirectAccess, false>);
const FactoryRegistration kAdcRead("RdParcelPropDirectAccAdc",
                                   &MakeRowProperty<RdParcelPropDirectAccess, true>);
const FactoryRegistration kSerial("HwDrvFrontEndSerNr", &MakeDriver<HwDrvFrontEndSerNr>);
const FactoryRegistration kSerialHandler("PropHdlrFrontEndSerNr",
                                         &MakeRowHandler<PropHdlrFrontEndSerNr>);
const FactoryRegistration kIdRead("RdPropFrontEndIdNr", &MakeRowProperty<RdPropFrontEndIdNr>);
const FactoryRegistration kSerialRead("RdPropFrontEndSerNr", &MakeRowProperty<RdPropFrontEndSerNr>);
const FactoryRegistration kBothStates("HwDrvR2394aBothStates", &MakeDriver<HwDrvR2394aBothStates>);
const FactoryRegistration kNPoint("HwDrvNPointParams", &MakeDriver<HwDrvNPointParams>);

}  // namespace
