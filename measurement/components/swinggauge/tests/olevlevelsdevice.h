// olevlevelsdevice.h - the demonstration system served with a simulated device of the levels 0.1
// and 0.9 V with noise of 0.01 and 0.02 V on the analyzer's first connector, for the output level
// tests that sweep the threshold on a real server
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hwengine/drivers/simulateddut.h"
#include "registry/scopedregistryroot.h"
#include "testfiles.h"
#include "testsupport/demoserver.h"

// The analyzer's first connector fed with distinct levels and noises, no jitter and a floor
// well below the Q fits' range.
inline constexpr const char* kLevelsDevice =
    "cable 0102001 0103001 delay=1.5e-9 ber=1e-9 zero=0.1 one=0.9 zeronoise=0.01 onenoise=0.02\n"
    "cable 0102002 0103002 delay=1.5e-9 clock\n";

inline simulateddut::Link LevelsLink() {
  simulateddut::Description description;
  std::string problem;
  EXPECT_TRUE(simulateddut::ReadDescription(kLevelsDevice, description, problem)) << problem;
  return description.cables.empty() ? simulateddut::Link() : description.cables[0].link;
}

// The levels device's description written into the folder; its path.
inline std::string WrittenLevelsDevice(const TempFolder& folder) {
  const std::string path = folder.File("levels.txt");
  WriteWholeFile(path, kLevelsDevice);
  return path;
}

// The demonstration system served with the levels device instead of its own, in a registry of
// its own, for the whole test program.
inline DemoServer& LevelsServer() {
  struct LevelsSystem {
    registry::ScopedRegistryRoot registry;
    TempFolder folder;
    DemoServer server{{"VYRKESSDUT=" + WrittenLevelsDevice(folder)}};
  };
  static LevelsSystem system;
  return system.server;
}
