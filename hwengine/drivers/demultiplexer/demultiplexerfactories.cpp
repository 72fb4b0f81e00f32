// demultiplexerfactories.cpp - descriptor-row factories of the demultiplexer front end
#include "drivers/demultiplexer/demuxfrontend.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kDemultiplexerFactories[] = {
    {"RdPropR2317Features", &MakeRowProperty<RdPropR2317Features>},
    {"RdPropR2317ThresholdAva", &MakeRowProperty<RdPropR2317ThresholdAva>},
    {"RdPropR2317OffsetCompAva", &MakeRowProperty<RdPropR2317OffsetCompAva>},
    {"RdPropR2317aRecSweepDelAva", &MakeRowProperty<RdPropR2317aRecSweepDelAva>},
    {"PropHdlrR2317aThreshold", &MakeRowHandler<PropHdlrR2317aThreshold>},
    {"PropHdlrR2317aOffsetCompensation", &MakeRowHandler<PropHdlrR2317aOffsetCompensation>},
    {"PropHdlrR2317aRecSweepDel", &MakeRowHandler<PropHdlrR2317aRecSweepDel>},
};
const FactoryTable kDemultiplexerRegistered(kDemultiplexerFactories);

}  // namespace
