// windowprogram.cpp - the backend of a window program, headless under a responder script
#include "winlite/windowprogram.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "winlite/scriptedresponder.h"
#include "winlite/window.h"

namespace winlite {

int RunWindowProgram(int argc, char** argv, const char* name, int failureExitCode,
                     const std::function<int()>& body) {
  if (std::getenv(kResponderScriptVariable)) {
    display::HeadlessBackend headless;
    Startup(headless);
    const std::unique_ptr<ScriptedResponder> responder = ScriptedResponder::FromEnvironment(headless);
    const int exitCode = body();
    responder->Finish();
    Shutdown();
    return exitCode;
  }
  std::string error;
  const std::unique_ptr<display::QtBackend> backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return failureExitCode;
  }
  Startup(*backend);
  const int exitCode = body();
  Shutdown();
  return exitCode;
}

}  // namespace winlite
