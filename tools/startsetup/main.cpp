// main.cpp - the start-up configuration program startsetup
#include "startsetup/config_sheet.h"

#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "winlite/scriptedresponder.h"
#include "winlite/window.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
  // Driven by a responder script (tests run the program so), the windows stay headless.
  if (std::getenv(winlite::kResponderScriptVariable)) {
    display::HeadlessBackend headless;
    winlite::Startup(headless);
    const std::unique_ptr<winlite::ScriptedResponder> responder = winlite::ScriptedResponder::FromEnvironment(headless);
    const int exitCode = startsetup::RunConfigProgram({});
    responder->Finish();
    winlite::Shutdown();
    return exitCode;
  }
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
