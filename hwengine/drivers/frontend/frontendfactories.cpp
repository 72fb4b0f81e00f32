// frontendfactories.cpp - descriptor-row factories of the front ends' maintenance access
#include <cstdint>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/transactiondrivers.h"
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/frontend/frontendmaintenance.h"
#include "drivers/frontend/frontendreads.h"
#include "drivers/identity/moduleidentity.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/drivers/capturefile.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/factoryregistration.h"
#include "hwengine/objectmodel/pin.h"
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

// The synchronisation state or the sampling delay found: offline the capture file's answer
// for the connector where it lists one (capturefile.h), else the register's.
class CaptureFileSyncProperty : public PinReadOnlySimpleParameterProperty {
public:
  CaptureFileSyncProperty(const char* name, int dataType, const void* resetValue, const char* attribute,
                          int semanticType, unsigned short categoryFlags, unsigned long reg,
                          const void* offlineValue = nullptr)
      : PinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags, reg,
                                           offlineValue),
        delay_(reg == kSyncPhaseOffsetRegister) {}

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override {
    // Without its module the register read below reports why.
    ModuleAccess module;
    ConditionList unused;
    unsigned long state = 0;
    double delay = 0.0;
    if (module.Find(*this, unused) < 2 && module.IsOffline() &&
        simulateddut::CaptureFileSync(module.pin->GetSignalName().c_str(), state, delay)) {
      value.append(delay_ ? DataItem(static_cast<float>(delay)) : DataItem(state));
      return 0;
    }
    return PinReadOnlySimpleParameterProperty::GetCurrentValue(value, conditions);
  }

private:
  bool delay_;
};

// An offline front end counts as synchronised.
Property* MakeSynchronized(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType, unsigned short categoryFlags) {
  static const std::uint32_t kOfflineSynchronized = 1;
  return new CaptureFileSyncProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                                     kSynchronizedRegister, &kOfflineSynchronized);
}

Property* MakeSyncPhaseOffset(const char* name, int dataType, const void* resetValue,
                              const char* attribute, int semanticType,
                              unsigned short categoryFlags) {
  return new CaptureFileSyncProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                                     kSyncPhaseOffsetRegister);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kFrontEndFactories[] = {
    {"HwDrvR231xStartSelfCalFE", &MakeDriver<HwDrvR231xStartSelfCalFE>},
    {"HwDrvR231xCalMode", &MakeCalModeDriver},
    {"HwDrvR231xRecFb", &MakeFeedbackDriver},
    {"RdPropR23XXaDacAccess", &MakeRowProperty<RdPropR23XXaDacAccess>},
    {"RdPropR231xCurve", &MakeRowProperty<RdPropR231xCurve>},
    {"RdPropR231xSynchronized", &MakeSynchronized},
    {"RdPropR231xSyncPhaseOffset", &MakeSyncPhaseOffset},
    {"HwDrvR231xStartAutoCalFE", &MakeDriver<HwDrvR231xStartAutoCalFE>},
    {"HwDrvDirectAccessDac", &MakeDriver<HwDrvDirectAccessDac>},
    {"RdParcelPropDirectAccDac", &MakeRowProperty<RdParcelPropDirectAccDac>},
    {"RdParcelPropDirectAccAdc", &MakeRowProperty<RdParcelPropDirectAccAdc>},
    {"HwDrvFrontEndSerNr", &MakeDriver<HwDrvFrontEndSerNr>},
    {"PropHdlrFrontEndSerNr", &MakeRowHandler<PropHdlrFrontEndSerNr>},
    {"RdPropFrontEndIdNr", &MakeRowProperty<RdPropFrontEndIdNr>},
    {"RdPropFrontEndSerNr", &MakeRowProperty<RdPropFrontEndSerNr>},
    {"HwDrvR2394aBothStates", &MakeDriver<HwDrvR2394aBothStates>},
    {"HwDrvNPointParams", &MakeDriver<HwDrvNPointParams>},
};
const FactoryTable kFrontEndRegistered(kFrontEndFactories);

}  // namespace
