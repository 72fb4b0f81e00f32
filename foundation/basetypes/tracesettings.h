// tracesettings.h - debug trace settings read from the LorvoDebug environment variables
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the environment asks of the debug trace; read once per process.
struct TraceSettings {
  static constexpr std::size_t kMaxSpecText = 1050;  // characters of LorvoDebug taken
  static constexpr std::size_t kMaxSpecs = 49;

  int debugAll = 0;
  int debugAny = 0;
  int hwIo = 0;
  std::string headerFormat = "%s";
  std::vector<std::string> specs;
  bool indent = false;
  bool fileSet = false;
  std::string file;  // LorvoDebugFile: "stdout", "stderr" or a file name
};

// Looks an environment variable up: its text, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

TraceSettings ReadTraceSettings(const EnvironmentLookup& lookup);

// The specifications in a LorvoDebug text: pieces between commas, empty ones dropped, at most
// kMaxSpecs taken from the first kMaxSpecText characters.
std::vector<std::string> CutTraceSpecs(std::string_view text);
