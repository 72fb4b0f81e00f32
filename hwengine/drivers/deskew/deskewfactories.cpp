// deskewfactories.cpp - descriptor-row factories of the deskew handlers, reads and drivers
#include <cstdint>

#include "drivers/deskew/deskewlimits.h"
#include "drivers/deskew/deskewzeropoint.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

template <std::uint32_t TableCode>
HardwareDriver* MakeGigaDriver() {
  return new HwDrvGigaDeskew0(TableCode);
}

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kDeskewFactories[] = {
    {"PropHdlrDeskewCable", &MakeRowHandler<PropHdlrDeskewCable>},
    {"PropHdlrDeskewGigaCable", &MakeRowHandler<PropHdlrDeskewGigaCable>},
    {"PropHdlrDeskew0", &MakeRowHandler<PropHdlrDeskew0>},
    {"RdPropDeskew0", &MakeRowProperty<RdPropDeskew0>},
    {"HwDrvDeskew0", &MakeDriver<HwDrvDeskew0>},
};
const FactoryTable kDeskewRegistered(kDeskewFactories);

// One read and one driver factory per customer-deskew table code, named by the code.
#define VYR_GIGA_DESKEW(code)                                                              \
  const FactoryRegistration kRead##code("RdPropGigaDeskew0_" #code,                        \
                                        &MakeRowProperty<RdPropGigaDeskew0, 0x##code##u>); \
  const FactoryRegistration kDriver##code("HwDrvGigaDeskew0_" #code, &MakeGigaDriver<0x##code##u>);

VYR_GIGA_DESKEW(40010004)
VYR_GIGA_DESKEW(40010013)
VYR_GIGA_DESKEW(40010203)
VYR_GIGA_DESKEW(40010303)
VYR_GIGA_DESKEW(40010103)
VYR_GIGA_DESKEW(40010d01)
VYR_GIGA_DESKEW(40010e01)

#undef VYR_GIGA_DESKEW

}  // namespace
