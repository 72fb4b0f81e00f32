// main.cpp - framegen: the 10G Ethernet Tool
#include <cstdio>
#include <string>

#include "display_qt/qtbackend.h"
#include "framegen/framegenapp.h"
#include "winlite/window.h"

int main(int argc, char** argv) {
  std::string error;
  auto backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "framegen: %s\n", error.c_str());
    return 1;
  }
  winlite::Startup(*backend);
  {
    CFramegenApp app;
    app.InitInstance();
  }
  winlite::Shutdown();
  return 0;
}
