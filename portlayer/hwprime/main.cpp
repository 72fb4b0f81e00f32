// main.cpp - hwprime, the demonstration system's hardware initialization at log-in
#include "basetypes/programswitches.h"
#include "portlayer/io_config.h"

#include <cstdio>

// The modules of the demonstration system are simulated, so there is nothing to initialise: the
// program only records the finished state that the start-up configuration program and the
// firmware server's start wait for. The state is volatile, as after a real log-in.
int main(int argc, char** argv) {
  static const programswitches::Program kSwitches{"hwprime", "", {}};
  if (const int code = programswitches::Check(kSwitches, argc, argv); code != programswitches::kStart) return code;
  if (IoConfig().HWPRIME_WriteStatusInformation(1) != IoSuccess) {
    std::fprintf(stderr, "hwprime: the finished state could not be written to the registry\n");
    return 1;
  }
  return 0;
}
