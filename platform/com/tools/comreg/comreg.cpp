// comreg.cpp - registers or unregisters in-process server libraries in the project's registry
#include <cstdio>
#include <cstring>
#include <string>

#include "com/server.h"

int main(int argc, char** argv) {
  bool unregister = false;
  int first = 1;
  if (argc > 1 && (std::strcmp(argv[1], "/u") == 0 || std::strcmp(argv[1], "-u") == 0)) {
    unregister = true;
    first = 2;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: comreg [-u] library...\n");
    return 2;
  }
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    HRESULT result = com::RegisterServerLibrary(argv[i], unregister);
    if (FAILED(result)) {
      std::fprintf(stderr, "comreg: %s: %s failed (0x%08X)\n", argv[i],
                   unregister ? "DllUnregisterServer" : "DllRegisterServer",
                   static_cast<unsigned>(result));
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
