// demolink.h - the simulated device's link to the analyzer input that the shared server's eye
// port borrows, as the demonstration system's description gives it
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "hwengine/drivers/simulateddut.h"
#include "sharedserver.h"

inline simulateddut::Link DemoEyeLink() {
  std::ifstream file(SharedDemoServer().Directory() + "/dut.txt");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  simulateddut::Description description;
  std::string problem;
  EXPECT_TRUE(simulateddut::ReadDescription(text, description, problem)) << problem;
  for (const simulateddut::Cable& cable : description.cables)
    if (cable.analyzer == "0103001") return cable.link;
  ADD_FAILURE() << "no cable to 0103001";
  return {};
}
