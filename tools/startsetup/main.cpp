// main.cpp - the start-up configuration program startsetup
#include "startsetup/config_sheet.h"

#include "winlite/windowprogram.h"

int main(int argc, char** argv) {
  return winlite::RunWindowProgram(argc, argv, "startsetup", 1, [] { return startsetup::RunConfigProgram({}); });
}
