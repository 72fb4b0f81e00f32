// oidatlint.cpp - checks .dat resource files: syntax, classes, fields and references
//   oidatlint [--no-stock] FILE.dat...
// The files load in order after the kit's stock resources (not with --no-stock, to check the
// stock file itself), so a file may refer to the ones before it. Prints "file:line: reason" for each bad file; exit status 1 when any is bad.
#include <cstdio>
#include <cstring>
#include <string>

#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"

int main(int argc, char** argv) {
  const bool stock = argc < 2 || std::strcmp(argv[1], "--no-stock") != 0;
  const int first = stock ? 1 : 2;
  if (argc <= first) {
    std::fprintf(stderr, "usage: oidatlint [--no-stock] FILE.dat...\n");
    return 2;
  }
  NDEvent::SetErrReportProc([](NDErrFrame* frame) { std::fprintf(stderr, "%s\n", frame->message); });
  if (stock) RES_LibInstall();
  int bad = 0;
  for (int i = first; i < argc; ++i) {
    const std::string lib = "lint" + std::to_string(i);
    if (NDRLib::LoadLibFile(lib.c_str(), argv[i]))
      std::printf("%s: ok\n", argv[i]);
    else
      ++bad;
  }
  if (stock) RES_LibExit();
  NDRLib::UnloadAll();
  return bad ? 1 : 0;
}
