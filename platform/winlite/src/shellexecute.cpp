// shellexecute.cpp - opening a file through the desktop's opener
#include "winlite/shellexecute.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace winlite {

namespace {

HINSTANCE Result(long code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

HINSTANCE ShellExecute(HWND, const char* verb, const char* file, const char*, const char*, int) {
  if (verb != nullptr && std::strcmp(verb, "open") != 0) return Result(kShellNoAssociation);
  struct stat status {};
  if (file == nullptr || stat(file, &status) != 0) return Result(2);
  std::string opener = "xdg-open";
  std::string path = file;
  char* arguments[] = {opener.data(), path.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0)
    return Result(kShellNoAssociation);
  // The opener runs on; its end is collected so that it leaves no zombie.
  std::thread([child] {
    int ignored = 0;
    waitpid(child, &ignored, 0);
  }).detach();
  return Result(42);
}

}  // namespace winlite
