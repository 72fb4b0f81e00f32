// lumiprocess_test.cpp - recognising the serial tester firmware by its command line
#include "hwengine/firmwareinterface/lumiprocess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LumiProcess, CommandLineRule) {
  using namespace std::string_literals;
  struct Case {
    std::string commandLine;
    int answer;
  } const cases[] = {
      {"/opt/vyr/bin/s275xfw\0-x\0"s, 1},
      {"s275xfw.exe"s, 1},
      {"/opt/vyr/bin/rigdaemon\0--lumi=s275xfw\0"s, 0},
      {"/usr/bin/hwengine_tests\0"s, 0},
      {""s, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsLumiFirmwareCommandLine(c.commandLine.data(), c.commandLine.size()), c.answer)
        << c.commandLine;
  EXPECT_EQ(IsLumiFirmwareCommandLine(nullptr, 0), 0);
}

TEST(LumiProcess, TestsCanForceEitherAnswer) {
  EXPECT_EQ(IsLumiFirmwareProcess(), 0);  // the test program is neither firmware
  ForceLumiFirmwareProcess(1);
  EXPECT_EQ(IsLumiFirmwareProcess(), 1);
  ForceLumiFirmwareProcess(0);
  EXPECT_EQ(IsLumiFirmwareProcess(), 0);
  ForceLumiFirmwareProcess(-1);
  EXPECT_EQ(IsLumiFirmwareProcess(), 0);
}

}  // namespace
