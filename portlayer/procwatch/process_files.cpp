// process_files.cpp - executables of running processes, read from /proc
#include "process_files.h"

#include <limits.h>
#include <unistd.h>

namespace {

bool ReadLink(const std::string& link, std::string& target) {
  char buffer[PATH_MAX];
  ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return false;
  target.assign(buffer, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

bool ExecutableOf(int pid, std::string& path) {
  return pid > 0 && ReadLink("/proc/" + std::to_string(pid) + "/exe", path);
}

bool OwnExecutable(std::string& path) {
  return ReadLink("/proc/self/exe", path);
}

int OwnProcessId() {
  return static_cast<int>(getpid());
}
