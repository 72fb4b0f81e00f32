// windowprogram.cpp - the start of a window program: its switches, then its backend, headless
// under a responder script
#include "winlite/windowprogram.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "basetypes/programswitches.h"
#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "winlite/scriptedresponder.h"
#include "winlite/window.h"

namespace winlite {

int RunWindowProgram(int argc, char** argv, const programswitches::Program& switches, int failureExitCode,
                     const std::function<int()>& body) {
  if (const int checked = programswitches::Check(switches, argc, argv); checked != programswitches::kStart)
    return checked;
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
    std::fprintf(stderr, "%s: %s\n", switches.name.c_str(), error.c_str());
    return failureExitCode;
  }
  Startup(*backend);
  const int exitCode = body();
  Shutdown();
  return exitCode;
}

}  // namespace winlite
