// analyzerrecordfactories.cpp - descriptor-row factories of the analyzer record classes
#include "drivers/analyzerrecord/analyzerreadbacks.h"
#include "drivers/analyzerrecord/kessrecordmode.h"
#include "drivers/analyzerrecord/receivedelay.h"
#include "drivers/analyzerrecord/recorddata.h"
#include "drivers/analyzerrecord/recordmode.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

HardwareDriver* MakeRecordModeDriver() { return new HwDrvR2322aRecModeCnt(); }

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kAnalyzerRecordFactories[] = {
    {"RdPropR2322aRecCaptData", &MakeRowProperty<RdPropR2322aRecData, 0u>},
    {"RdPropR2322aRecErrorMem", &MakeRowProperty<RdPropR2322aRecData, 1u>},
    {"RdPropR2322ErrFlag", &MakeRowProperty<RdPropR2322ErrFlag>},
    {"RdPropR23XXaWaveResult", &MakeRowProperty<RdPropR23XXaWaveResult>},
    {"HwDrvR2322aRecModeCnt", &MakeRecordModeDriver},
    {"PropHdlrR2322aResetErrCnt", &MakeRowHandler<PropHdlrR2322aResetErrCnt>},
    {"RdPropR231xActDelay", &MakeRowProperty<RdPropR231xActDelay>},
    {"RdPropR2322MaxMuxDegraded", &MakeRowProperty<RdPropR2322MaxMuxDegraded>},
    {"PropHdlrR2322aKessRecMode", &MakeRowHandler<PropHdlrR2322aKessRecMode>},
    {"PropHdlrR2322aRecDelay", &MakeRowHandler<PropHdlrR2322aRecDelay>},
};
const FactoryTable kAnalyzerRecordRegistered(kAnalyzerRecordFactories);

}  // namespace
