// centralsignals.h - the central signals of clock group 1 that the framework drives
#pragma once

#include "basetypes/dstring.h"

// Signal index of the first clock group's central signals: the clock module signal
// ("RUN_STATE"), the clock generator (its clock properties), the start/stop condition source.
enum CentralSignal : unsigned { kClockModuleSignal = 0, kClockGeneratorSignal = 5,
                                kStartStopSourceSignal = 6 };

// The name of the central signal in the current context; empty while the context has no
// configuration or no clock group, so that the firmware refuses the access.
Dstring CentralSignalName(CentralSignal signal);
