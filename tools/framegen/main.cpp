// main.cpp - framegen: the 10G Ethernet Tool
#include "basetypes/programswitches.h"
#include "framegen/framegenapp.h"
#include "winlite/windowprogram.h"

int main(int argc, char** argv) {
  static const programswitches::Program kSwitches{"framegen", "", {}};
  return winlite::RunWindowProgram(argc, argv, kSwitches, 1, [] {
    CFramegenApp app;
    app.InitInstance();
    return 0;
  });
}
