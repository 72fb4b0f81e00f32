// spawndetached.h - a program started with an argument vector (no shell), not waited for
#pragma once

#include <string>
#include <vector>

namespace winlite::core {

// The first argument is the program, looked up on the PATH; false when it cannot be started.
// Its end is collected on a thread of its own, so that it leaves no zombie.
bool SpawnDetached(std::vector<std::string> arguments);

}  // namespace winlite::core
