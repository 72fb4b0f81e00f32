// dlopenprobe.cpp - loads one shared library into this fresh process, as a plug-in host or
// Python's ctypes would, and prints why when it cannot
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dlopenprobe <shared library>\n");
    return 2;
  }
  if (!dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL)) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  return 0;
}
