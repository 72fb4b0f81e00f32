// startupchecks.h - module firmware (BIOS) version checks and the module update launch
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DescriptionPool;
class Dstring;
class Instrument;

// Before the firmware core drives a module, the module software version in its
// identification string must belong to this software's release and be at least the version
// required for its module type. The serial tester's firmware process reacts to a failed check
// by starting the module update program and ending itself; every other process only reports.
//   DescriptionPool pool;
//   InstallStartupChecks(pool);   // the identity reads of the pool now check firmware

// 1 with the required version text ("5.69.3.65") when the table has the module type (exact
// text), else 0 with `required` untouched.
int GetRequiredBiosVersion(const Dstring& type, Dstring& required);

// 1 when the module passes: offline, or the switch VYRKESSNOCHECKS or
// VYRKESSNOBIOSVERSIONCHECKS is set, or its version (read into `actual`) is of the required
// release (in `required`) and not older. 0 when it fails or cannot be read.
int CheckBiosVersion(DescriptionPool& pool, Instrument& instrument, Dstring& required,
                     Dstring& actual, ConditionList& conditions);

// The check as the identity read runs it: 0 when passed; else the condition that says why,
// the module update in the serial tester's firmware process, and 2.
ExState CheckModuleFirmware(DescriptionPool& pool, Instrument& instrument,
                            ConditionList& conditions);

// Starts the module update program for the pool's index-th instrument ("flashtool.exe
// /proc=<this process> /autorun" in the programs directory) and ends this process once it
// runs; when it cannot be started nothing happens. How the program is started and the
// process ended can be replaced (moduleupdatehooks.h).
void StartModuleUpdate(DescriptionPool& pool, unsigned long instrumentIndex);

// Makes the pool's identity reads run CheckModuleFirmware and StartModuleUpdate.
void InstallStartupChecks(DescriptionPool& pool);
