// cleanchild.h - runs test code in a child process with a controlled environment
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a child run left behind.
struct ChildOutcome {
  bool exitedNormally = false;
  std::string result;          // what the body returned
  std::string standardOutput;  // everything the child wrote there
  std::string standardError;
};

using EnvironmentSettings = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Forks; the child removes the variables that tracing and the environment settings read,
// applies the settings (nullopt unsets), runs the body and exits. Settings that are loaded
// once per process (trace switches, environment table) start afresh in each child.
ChildOutcome RunInCleanChild(const EnvironmentSettings& settings,
                             const std::function<std::string()>& body);
