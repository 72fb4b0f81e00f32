// demultiplexerfactories.cpp - descriptor-row factories of the demultiplexer front end
#include "drivers/demultiplexer/demuxfrontend.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kFeatures("RdPropR2317Features", &MakeRowProperty<RdPropR2317Features>);
const FactoryRegistration kThresholdAvailable("RdPropR2317ThresholdAva",
                                              &MakeRowProperty<RdPropR2317ThresholdAva>);
const FactoryRegistration kCompensationAvailable("RdPropR2317OffsetCompAva",
                                                 &MakeRowProperty<RdPropR2317OffsetCompAva>);
const FactoryRegistration kSweepAvailable("RdPropR2317aRecSweepDelAva",
                                          &MakeRowProperty<RdPropR2317aRecSweepDelAva>);
const FactoryRegistration kThreshold("PropHdlrR2317aThreshold",
                                     &MakeRowHandler<PropHdlrR2317aThreshold>);
const FactoryRegistration kCompensation("PropHdlrR2317aOffsetCompensation",
                                        &MakeRowHandler<PropHdlrR2317aOffsetCompensation>);
const FactoryRegistration kSweep("PropHdlrR2317aRecSweepDel",
                                 &MakeRowHandler<PropHdlrR2317aRecSweepDel>);

}  // namespace
