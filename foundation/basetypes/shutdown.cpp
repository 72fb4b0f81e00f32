// shutdown.cpp - guarded request to power the computer off
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basetypes/osthread.h"

extern char** environ;

namespace {

// Orderly power-off through the init system; true when it accepted.
bool PowerOffHook() {
  char program[] = "/sbin/shutdown";
  char name[] = "shutdown";
  char powerOff[] = "-P";
  char when[] = "now";
  char* arguments[] = {name, powerOff, when, nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::atomic<ShutdownHook> currentHook{PowerOffHook};

bool ShutdownAllowed() {
  const char* setting = std::getenv("VYRKESSALLOWSHUTDOWN");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
}

}  // namespace

ShutdownHook SetShutdownHook(ShutdownHook hook) {
  return currentHook.exchange(hook != nullptr ? hook : PowerOffHook);
}

bool PortableOperationSystemShutdown() {
  // A server must not power its host off because a client asked; only a
  // machine set up for it passes the request on.
  if (!ShutdownAllowed()) {
    std::fprintf(stderr,
                 "PortableOperationSystemShutdown: power-off refused "
                 "(VYRKESSALLOWSHUTDOWN is not 1)\n");
    return false;
  }
  std::fprintf(stderr, "PortableOperationSystemShutdown: power-off requested\n");
  return currentHook.load()();
}
