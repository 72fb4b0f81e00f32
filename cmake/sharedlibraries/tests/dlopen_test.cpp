// dlopen_test.cpp - every shared library of the build loads with dlopen into a fresh process
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

TEST(SharedLibraries, EachLoadsWithDlopenIntoAFreshProcess) {
  std::vector<std::filesystem::path> libraries;
  for (const auto& entry : std::filesystem::directory_iterator(VYR_LIBRARY_DIR))
    if (entry.path().extension() == ".so") libraries.push_back(entry.path());
  ASSERT_FALSE(libraries.empty()) << "no shared library in " << VYR_LIBRARY_DIR;
  for (const auto& library : libraries) {
    const ProbeResult result = Probe(library);
    EXPECT_TRUE(result.loaded) << library.filename().string() << ": " << result.output;
  }
}

}  // namespace
