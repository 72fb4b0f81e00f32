// spawndetached.cpp - starting a program without a shell and without waiting for it
#include "spawndetached.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace winlite::core {

bool SpawnDetached(std::vector<std::string> arguments) {
  if (arguments.empty()) return false;
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(argument.data());
  vector.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, vector[0], nullptr, nullptr, vector.data(), environ) != 0) return false;
  std::thread([child] {
    int ignored = 0;
    ::waitpid(child, &ignored, 0);
  }).detach();
  return true;
}

}  // namespace winlite::core
