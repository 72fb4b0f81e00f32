// moduleupdatehooks.h - what the start-up checks may do to the process, replaceable for tests
#pragma once

// The start-up checks can start the module update program, end the firmware process and ask
// whether to go on offline when the serial tester's hardware detection fails. A server has
// nobody to ask and a test must not lose its process, so each of these is a setting:
//   ProgramStarter previous = SetProgramStarter(RecordStart);   // the test's own starter
//   ProcessEnder previousEnd = SetProcessEnder(RecordEnd);
//   ...
//   SetProgramStarter(previous);
// A null hook restores the default: the program is spawned, the process ends at once.

// Starts `program` with the argument vector (null-ended, the program's name first) in the
// directory; true when it runs.
using ProgramStarter = bool (*)(const char* program, const char* const* arguments,
                                const char* directory);
// Ends the process with the exit code; nothing is cleaned up.
using ProcessEnder = void (*)(int exitCode);

// Each answers the hook it replaces.
ProgramStarter SetProgramStarter(ProgramStarter starter);
ProcessEnder SetProcessEnder(ProcessEnder ender);
ProgramStarter GetProgramStarter();
ProcessEnder GetProcessEnder();

// The answer to "Do you wish to continue with offline systems?" after a failed hardware
// detection: true (the default) goes on with offline modules, false fails the reading.
void SetContinueOfflineAfterFailedDetection(bool answer);
bool GetContinueOfflineAfterFailedDetection();
