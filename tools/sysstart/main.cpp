// main.cpp - sysstart: starts two systems of the firmware server one after the other
#include "basetypes/programswitches.h"
#include "sysstart/twosystemstartapp.h"
#include "winlite/windowprogram.h"

int main(int argc, char** argv) {
  static const programswitches::Program kSwitches{"sysstart", "", {}};
  return winlite::RunWindowProgram(argc, argv, kSwitches, 1, [] {
    CTwoSystemStartApp::Run();
    return 0;
  });
}
