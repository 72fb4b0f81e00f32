// main.cpp - sysstart: starts two systems of the firmware server one after the other
#include <cstdio>
#include <string>

#include "display_qt/qtbackend.h"
#include "sysstart/twosystemstartapp.h"
#include "winlite/window.h"

int main(int argc, char** argv) {
  std::string error;
  auto backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "sysstart: %s\n", error.c_str());
    return 1;
  }
  winlite::Startup(*backend);
  CTwoSystemStartApp::Run();
  winlite::Shutdown();
  return 0;
}
