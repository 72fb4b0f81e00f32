// singleregisterdriverfactories.cpp - the ready-made single-register drivers
#include "hwengine/objectmodel/singleregisterdriverfactories.h"

#include "hwengine/exportednames.h"
#include "hwengine/objectmodel/singleparameterdrivers.h"

HardwareDriver* MakeOffsetCompensationDriver() {
  return new PinSingleParameterHardwareDriver(prNameR2317A_OFFSET_COMP, 139, 0);
}

HardwareDriver* MakeThresholdDriver() {
  return new PinSingleParameterHardwareDriver(prNameR2322_KESS_THRESHOLD, 133, 0);
}

HardwareDriver* MakeReceiveDelaySweepDriver() {
  return new PinSingleParameterHardwareDriver(prNameR2322_REC_DEL_SWEEP, 235, 0);
}
