// lumihardwaredetection.h - the serial tester's description made from the modules it finds
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DescriptionPool;
class ModuleIo;

// Adds the system "S275XA" to the pool with the serial tester's generator "S2758A_GEN" (S2346A)
// and analyzer "S2758A_ANA" (S2349A) as the frame of the configured interface holds them;
// without an interface or either module, both as offline modules. When the frame cannot be
// read the setting GetContinueOfflineAfterFailedDetection decides: go on as if the frame were
// empty, or answer 2 with the read's conditions.
ExState DetectLumiHardware(DescriptionPool& pool, ModuleIo* moduleIo, ConditionList& conditions);
