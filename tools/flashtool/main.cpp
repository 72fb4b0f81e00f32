// main.cpp - the module update program flashtool
#include "flashtool/update_program.h"

#include "basetypes/programswitches.h"
#include "winlite/windowprogram.h"

#include <string>
#include <vector>

namespace {

const programswitches::Program kSwitches{"flashtool", "", {
    {"/autorun", "", "start \"Update Essential\" after the scan and close when done"},
    {"/silent", "", "no message boxes for the single-instance and configuration conditions"},
    {"/proc=", "PID", "wait for that process to end before starting"},
    {"/vxi", "", "accepted, no effect"},
}, true, true};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return winlite::RunWindowProgram(argc, argv, kSwitches, 0,
                                   [&] { return flashtool::StartUpdateProgram(arguments); });
}
