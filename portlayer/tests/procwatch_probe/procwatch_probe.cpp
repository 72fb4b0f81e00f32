// procwatch_probe.cpp - registers itself in the process registry and reports the result
//
// Prints the result of ProcessInfo::Register on the first line, its text after it and the
// line "--end--". With the argument "hold" a registered probe stays until its standard input
// closes, then ends normally (and so unregisters). With "bring" a probe refused for the
// instance limit brings the running instance's windows to the front before it reports, as the
// window programs do.
#include "procwatch/process_info.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const int result = ProcessInfo::Register();
  if (result == 1 && argc > 1 && std::strcmp(argv[1], "bring") == 0) ProcessInfo::BringWindowsToTop();
  std::printf("%d\n%s\n--end--\n", result, ProcessInfo::GetErrorStr(result));
  std::fflush(stdout);
  if (result == 0 && argc > 1 && std::strcmp(argv[1], "hold") == 0) {
    while (std::getchar() != EOF) {
    }
  }
  return 0;
}
