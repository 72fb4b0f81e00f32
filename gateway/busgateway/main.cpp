// main.cpp - the GPIB gateway program: its windows on the display, then the application's start
#include "basetypes/programswitches.h"
#include "busgateway/gatewaydialog.h"
#include "winlite/windowprogram.h"

// The program's version texts, which the Info dialog reads from the program file.
[[gnu::used]] static const char kVersionTexts[] =
    "@(#) FileVersion 1.1.0.0@ @(#) ProductName Velmora 38605@ @(#) LegalCopyright Copyright (c) Velmora Technologies@";

int main(int argc, char** argv) {
  static const programswitches::Program kSwitches{"busgateway", "", {}};
  return winlite::RunWindowProgram(argc, argv, kSwitches, 1, [] { return CGatewayApp::InitInstance(); });
}
