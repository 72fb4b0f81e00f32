// shellexecute.cpp - opening a file through the desktop's opener
#include "winlite/shellexecute.h"

#include <sys/stat.h>

#include <cstring>

#include "spawndetached.h"

namespace winlite {

namespace {

HINSTANCE Result(long code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

HINSTANCE ShellExecute(HWND, const char* verb, const char* file, const char*, const char*, int) {
  if (verb != nullptr && std::strcmp(verb, "open") != 0) return Result(kShellNoAssociation);
  struct stat status {};
  if (file == nullptr || stat(file, &status) != 0) return Result(2);
  // The opener runs on; its end is collected so that it leaves no zombie.
  if (!core::SpawnDetached({"xdg-open", file})) return Result(kShellNoAssociation);
  return Result(42);
}

}  // namespace winlite
