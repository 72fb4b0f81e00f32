// update_program.h - the update program's start: log, options, the caller, one instance
#pragma once

#include <string>
#include <vector>

namespace flashtool {

// Opens the log, reads the options, waits at most 30 s for the calling process to end,
// registers as the single instance and runs the windows (the window layer is started by the
// caller). Returns the exit code.
int StartUpdateProgram(const std::vector<std::string>& arguments);

// Waits until the process ends, at most `milliseconds`; false when it cannot be watched
// (already ended) or is still running afterwards.
bool WaitForProcessEnd(unsigned long processId, int milliseconds);

}  // namespace flashtool
