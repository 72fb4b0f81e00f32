// propertytexts.h - texts of property value states and category flags for the status dump
#pragma once

#include "basetypes/dstring.h"

// "Undefined", "Reset", "Changed", "Unchanged", "ReadOnly"; "<unknown property value state>".
const char* PropertyStateName(int state);

// "0x%X = " then the names of the set flags in three groups separated by ": ", each name
// followed by a blank: SignalConfig GroupConfig SystemEnv, then Timing Levels Pattern Mode Misc,
// then NoStoreRecall ResetOnRecall AllSignals. 0x2011 gives
// "0x2011 = SignalConfig : Timing : ResetOnRecall ".
Dstring CategoryFlagsText(unsigned short flags);
