// multiplexerfactories.cpp - descriptor-row factories of the multiplexer module's properties
#include "drivers/multiplexer/muxdeskewtable.h"
#include "drivers/multiplexer/outputdelaysweep.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/factoryregistration.h"

namespace {

const FactoryRegistration kMuxDeskewTable(
    "PinDependentParcelPropertyR2313aMuxDeskewTable",
    &MakeRowProperty<PinDependentParcelPropertyR2313aMuxDeskewTable>);
const FactoryRegistration kOutputDelaySweep("PinDependentPropertyR2313OutpDelSwe",
                                            &MakeRowProperty<PinDependentPropertyR2313OutpDelSwe>);

}  // namespace
