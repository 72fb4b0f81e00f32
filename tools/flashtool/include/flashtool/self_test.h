// self_test.h - the self test of chosen modules, with its stand-by messages
#pragma once

#include "flashtool/module_record.h"
#include "flashtool/update_run.h"

namespace flashtool {

class UpdateEngine;

// Stand-by window messages: 10 one step, 11 the range (second parameter), 12 the end.
inline constexpr unsigned kStandbyStep = 10;
inline constexpr unsigned kStandbyRange = 11;
inline constexpr unsigned kStandbyEnd = 12;
// Seconds the modules are given to test themselves.
inline constexpr int kSelfTestSeconds = 50;

enum class SelfTestChoice { All, Selected };

// Starts the self test of every chosen record (recognised ones for All, selected ones for
// Selected), waits, and reads each result; a failure asks whether to go on. Stops when the
// cancel flag is set. True when it was neither cancelled nor did anything fail.
bool RunSelfTest(UpdateEngine& engine, const ModuleList& modules, SelfTestChoice choice,
                 AbortFlag& cancel, ProgressSink& standby);

}  // namespace flashtool
