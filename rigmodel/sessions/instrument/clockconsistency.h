// clockconsistency.h - the clock settings that End derives from the clock input
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class KessCommandContext;

// Inside the open firmware transaction of the context: with clockFromInput, "FREQUENCY" and
// "PERIOD" follow from the frequency at the clock input (measured, or given by a queued
// frequency or period command through the external multiplier and divider); with
// clockReferenceDetect alone, "CLK_GEN" takes the reference range of that frequency. The
// frequency is kept as "LAST_EXT_FREQ". The worst state.
ExState KeepClockConsistent(const KessCommandContext& context, ConditionList& conditions);
