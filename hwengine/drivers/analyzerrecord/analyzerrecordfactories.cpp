// analyzerrecordfactories.cpp - descriptor-row factories of the analyzer record classes
#include "drivers/analyzerrecord/analyzerreadbacks.h"
#include "drivers/analyzerrecord/kessrecordmode.h"
#include "drivers/analyzerrecord/receivedelay.h"
#include "drivers/analyzerrecord/recorddata.h"
#include "drivers/analyzerrecord/recordmode.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

const FactoryRegistration kCapturedData("RdPropR2322aRecCaptData",
                                        &MakeRowProperty<RdPropR2322aRecData, 0u>);
const FactoryRegistration kErrorMemory("RdPropR2322aRecErrorMem",
                                       &MakeRowProperty<RdPropR2322aRecData, 1u>);
const FactoryRegistration kErrorFlag("RdPropR2322ErrFlag", &MakeRowProperty<RdPropR2322ErrFlag>);
const FactoryRegistration kWaveResult("RdPropR23XXaWaveResult",
                                      &MakeRowProperty<RdPropR23XXaWaveResult>);

HardwareDriver* MakeRecordModeDriver() { return new HwDrvR2322aRecModeCnt(); }

const FactoryRegistration kRecordModeDriver("HwDrvR2322aRecModeCnt", &MakeRecordModeDriver);
const FactoryRegistration kResetErrorCount("PropHdlrR2322aResetErrCnt",
                                           &MakeRowHandler<PropHdlrR2322aResetErrCnt>);
const FactoryRegistration kActualDelay("RdPropR231xActDelay",
                                       &MakeRowProperty<RdPropR231xActDelay>);
const FactoryRegistration kMaxMuxDegraded("RdPropR2322MaxMuxDegraded",
                                          &MakeRowProperty<RdPropR2322MaxMuxDegraded>);

const FactoryRegistration kKessRecordMode("PropHdlrR2322aKessRecMode",
                                          &MakeRowHandler<PropHdlrR2322aKessRecMode>);
const FactoryRegistration kReceiveDelay("PropHdlrR2322aRecDelay",
                                        &MakeRowHandler<PropHdlrR2322aRecDelay>);

}  // namespace
