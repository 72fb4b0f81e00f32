// dlopen_test.cpp - every shared library of the build loads with dlopen into a fresh process
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What the probe printed and whether it loaded the library.
struct ProbeResult {
  bool loaded;
  std::string output;
};

ProbeResult Probe(const std::filesystem::path& library) {
  const std::string command = std::string("'") + VYR_DLOPEN_PROBE + "' '" + library.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {false, "the probe could not be started"};
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  return {pclose(pipe) == 0, output};
}

// The files of the build's library targets, from the list the build writes.
std::vector<std::filesystem::path> ListedLibraries() {
  std::vector<std::filesystem::path> libraries;
  std::ifstream list(VYR_LIBRARY_LIST);
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) libraries.emplace_back(line);
  return libraries;
}

// Every library target, wherever its file lies, and every library in the library folder.
TEST(SharedLibraries, EachLoadsWithDlopenIntoAFreshProcess) {
  const std::vector<std::filesystem::path> libraries = ListedLibraries();
  ASSERT_FALSE(libraries.empty()) << "no library listed in " << VYR_LIBRARY_LIST;
  for (const auto& entry : std::filesystem::directory_iterator(VYR_LIBRARY_DIR)) {
    if (entry.path().extension() != ".so") continue;
    const bool listed = std::any_of(libraries.begin(), libraries.end(), [&](const auto& library) {
      return std::filesystem::equivalent(library, entry.path());
    });
    EXPECT_TRUE(listed) << entry.path().filename().string() << " is no library target's file";
  }
  for (const auto& library : libraries) {
    ASSERT_TRUE(std::filesystem::exists(library)) << library.string() << " was not built";
    const ProbeResult result = Probe(library);
    EXPECT_TRUE(result.loaded) << library.filename().string() << ": " << result.output;
  }
}

}  // namespace
