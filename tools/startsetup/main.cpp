// main.cpp - the start-up configuration program startsetup
#include "startsetup/config_sheet.h"

#include "display_qt/qtbackend.h"
#include "winlite/window.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  std::string error;
  const std::unique_ptr<display::QtBackend> backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "startsetup: %s\n", error.c_str());
    return 1;
  }
  winlite::Startup(*backend);
  const int exitCode = startsetup::RunConfigProgram({});
  winlite::Shutdown();
  return exitCode;
}
