// systembuildsteps.h - the steps that build, check and classify an allocated system
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DescriptionPool;
class System;

// The whole build: instantiate every instrument, check the hardware, resolve the external
// links, classify, name the pins and link the property network. 2 or more when the system
// cannot be used.
ExState BuildSystem(System& system, DescriptionPool& description, ConditionList& conditions);

// The serial tester's module check in its firmware process; elsewhere the composition check
// and the upper-bay check.
ExState CheckHardware(System& system, ConditionList& conditions);
// Clock groups, data modules and front ends against the supported mixes (skipped when
// VYRKESSNOCHECKS is set), with the 40-gigabit rules.
ExState CheckComposition(System& system, ConditionList& conditions);
ExState CheckFortyGigComposition(System& system, ConditionList& conditions);

// The module-type mask, over-programming, the system kind and the largest multiplexer factor.
ExState ClassifySystem(System& system, ConditionList& conditions);
// The reset values that the system kind gives some properties.
ExState ApplyResetOverrides(System& system, ConditionList& conditions);
// The identity rows (product, kind, connection type, connectors, first pin, terminal) of the
// front ends of offline modules, from the generated offline identity table.
ExState ApplyOfflineIdentities(System& system, ConditionList& conditions);
// Links every property, resets it, links every handler and every active driver.
ExState LinkPropertyNetwork(System& system, ConditionList& conditions);

// The local-bus termination of the data modules right of each clock module in its frame.
void SetBusTerminations(System& system, ConditionList& conditions);
