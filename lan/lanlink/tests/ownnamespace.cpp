// ownnamespace.cpp - the test program's lanlink in a name space of this run's own
#include "../src/drivertable.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

// lanlink maps its region when the program loads, under the name space the program was started
// with. Before any test runs, the library starts again in a name space of this process and this
// moment, which the firmware servers and children the tests start inherit: a run never meets
// the region and named objects of another run, at the same time or left over from an earlier one.
__attribute__((constructor)) void StartInOwnNameSpace() {
  const char* given = std::getenv("VYRKESSNAMEDSYNC");
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::string space = std::string(given != nullptr ? given : "lanlinktest") + "-" + std::to_string(getpid()) +
                            "-" + std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec);
  lanlink::EndLibrary();
  setenv("VYRKESSNAMEDSYNC", space.c_str(), 1);
  lanlink::StartLibrary();
}

}  // namespace
