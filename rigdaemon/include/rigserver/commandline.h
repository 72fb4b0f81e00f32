// commandline.h - the firmware server's own command-line switches
#pragma once

#include <vector>

class ConditionList;
namespace programswitches {
struct Program;
}
struct ServerSettings;

// Takes the server's switches out of the command line into settings and leaves every other
// word (program name first) in rest for the environment settings ("-Port 2204" and the like):
//   -Listen <IPv4 address>   listen on that address only (default: all addresses)
//   -ExitWhenIdle            end the server when the last client has gone
//   -NoResolve               show client addresses, do not look up host names
//   -Window                  show the server's window (on the display Qt finds)
//   -RequestMemory <MiB>     what the unfinished requests of all clients may hold together
// False, with a condition appended, for a switch without its argument, an address that is not
// one or a request memory that is not a whole number of MiB from 1 on.
bool ParseServerSwitches(int argc, char** argv, ServerSettings& settings,
                         std::vector<char*>& rest, ConditionList& conditions);

// The server's switches and the environment settings' switches, for --help and the check of
// the command line before the start.
const programswitches::Program& ServerProgramSwitches();
