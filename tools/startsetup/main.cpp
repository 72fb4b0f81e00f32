// main.cpp - the start-up configuration program startsetup
#include "startsetup/config_app.h"

#include "basetypes/programswitches.h"
#include "winlite/windowprogram.h"

int main(int argc, char** argv) {
  static const programswitches::Program kSwitches{"startsetup", "", {}};
  return winlite::RunWindowProgram(argc, argv, kSwitches, 1, [] { return startsetup::CConfigApp().InitInstance(); });
}
