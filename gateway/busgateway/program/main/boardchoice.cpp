// boardchoice.cpp - the board class the gateway uses: NI-488.2 when its driver can be loaded
#include <dlfcn.h>

#include <cstdlib>

#include "busadapter/gpibni488.h"
#include "busgateway/boardchoice.h"
#include "busgateway/wexlgpibdevice.h"
#include "gpibboard/logfile.h"
#include "gpibsim/ni488.h"

bool Ni488DriverPresent() {
  const char* file = std::getenv("VYRKESSNI488LIB");
  void* library = ::dlopen(file != nullptr && *file != '\0' ? file : kNi488LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;
  ::dlclose(library);
  return true;
}

std::unique_ptr<CGpibDevice> MakeBoard(GatewayEngineState& state, CLogFile& log) {
  if (Ni488DriverPresent()) {
    log.Write("Using Ni488 class");
    return std::make_unique<CGPIB_ni488>();
  }
  log.Write("Using Wexl class");
  return std::make_unique<CWexlGpibDevice>(state);
}
