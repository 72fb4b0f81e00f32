// main.cpp - the firmware server program rigdaemon
#include "basetypes/programswitches.h"
#include "rigdaemon/firmwareserverprogram.h"
#include "rigserver/commandline.h"

int main(int argc, char** argv) {
  const int checked = programswitches::Check(ServerProgramSwitches(), argc, argv);
  return checked != programswitches::kStart ? checked : RunFirmwareServerProgram(argc, argv);
}
