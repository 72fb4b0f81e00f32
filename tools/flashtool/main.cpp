// main.cpp - the module update program flashtool
#include "flashtool/update_program.h"

#include "display_qt/qtbackend.h"
#include "winlite/window.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  std::string error;
  const std::unique_ptr<display::QtBackend> backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "flashtool: %s\n", error.c_str());
    return 0;
  }
  winlite::Startup(*backend);
  int exitCode = flashtool::StartUpdateProgram(std::vector<std::string>(argv + 1, argv + argc));
  winlite::Shutdown();
  return exitCode;
}
