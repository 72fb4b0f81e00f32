// windowprogram.h - the start of a window program: its switches checked, then its windows on the
// screen, or headless and driven by the responder script that the environment names (tests and
// users' scripts run the program so)
#pragma once

#include <functional>

namespace programswitches {
struct Program;
}

namespace winlite {

// Checks the command line against the program's switches (--help lists them and ends with 0,
// an unknown one is named and ends with 1), then starts the window layer on the backend the
// environment chooses, runs the program's body and shuts the layer down; the body's exit code.
// With VYRKESSGUISCRIPT set the windows stay headless and the scripted responder serves them
// until its script has ended; otherwise they show through the Qt backend, and when it cannot
// start, "<name>: <reason>" goes to standard error and the result is failureExitCode.
int RunWindowProgram(int argc, char** argv, const programswitches::Program& switches, int failureExitCode,
                     const std::function<int()>& body);

}  // namespace winlite
