// main.cpp - the module update program flashtool
#include "flashtool/update_program.h"

#include "winlite/windowprogram.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return winlite::RunWindowProgram(argc, argv, "flashtool", 0,
                                   [&] { return flashtool::StartUpdateProgram(arguments); });
}
