// main.cpp - the GPIB gateway program: its windows on the display, then the application's start
#include <cstdio>
#include <memory>
#include <string>

#include "busgateway/gatewaydialog.h"
#include "display_qt/qtbackend.h"
#include "winlite/window.h"

// The program's version texts, which the Info dialog reads from the program file.
[[gnu::used]] static const char kVersionTexts[] =
    "@(#) FileVersion 1.1.0.0@ @(#) ProductName Velmora 38605@ @(#) LegalCopyright Copyright (c) Velmora Technologies@";

int main(int argc, char** argv) {
  std::string error;
  const std::unique_ptr<display::QtBackend> backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "The gateway's windows cannot be shown: %s\n", error.c_str());
    return 1;
  }
  winlite::Startup(*backend);
  const int code = CGatewayApp::InitInstance();
  winlite::Shutdown();
  return code;
}
