// singleregisterdriverfactories.h - descriptor-table factories of ready-made single-register drivers
#pragma once

class HardwareDriver;

// Pin drivers with check mode 0 (they select the pin through register 127 first).
HardwareDriver* MakeOffsetCompensationDriver();  // "R2317A_OFFSET_COMPENSATION", register 139
HardwareDriver* MakeThresholdDriver();           // "KESS_THRESHOLD", register 133
HardwareDriver* MakeReceiveDelaySweepDriver();   // "REC_DEL_SWEEP", register 235
