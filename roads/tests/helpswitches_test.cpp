// helpswitches_test.cpp - every program that ./dev starts lists its switches for --help
#include "devroad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HelpSwitchesTest, EveryDevProgramCommandListsItsProgramsSwitches) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const struct {
    std::vector<std::string> words;
    const char* program;
    const char* aSwitch;
  } cases[] = {
      {{"run", "--help"}, "rigdaemon", "-ExitWhenIdle"},
      {{"gui", "-h"}, "frontdesk", "-Server VALUE"},
      {{"workbench", "/?"}, "gaugedesk", "/nologo"},
      {{"tool", "framegen", "--help"}, "framegen", "--help"},
      {{"tool", "flashtool", "/?"}, "flashtool", "/proc=PID"},
      {{"tool", "startsetup", "--help"}, "startsetup", "--help"},
      {{"tool", "sysstart", "--help"}, "sysstart", "--help"},
      {{"tool", "busgateway", "--help"}, "busgateway", "--help"},
  };
  for (const auto& c : cases) {
    const DevRoad::Outcome outcome = road.Run(c.words);
    EXPECT_EQ(outcome.code, 0) << c.program << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find(std::string("Usage: ") + c.program), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(c.aSwitch), std::string::npos) << outcome.output;
  }
}

TEST(HelpSwitchesTest, AnUnknownSwitchIsNamedAndTheCommandFails) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const DevRoad::Outcome outcome = road.Run({"tool", "sysstart", "-Bogus"});
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(outcome.output.find("sysstart: Unknown command-line switch \"-Bogus\""), std::string::npos)
      << outcome.output;
}

TEST(HelpSwitchesTest, ANameThatIsNoToolSaysWhatToDo) {
  DevRoad road;
  const struct {
    const char* name;
    const char* says;
  } cases[] = {{"lansetup", "opened from startsetup"}, {"nosuchtool", "usage: ./dev tool NAME"}};
  for (const auto& c : cases) {
    const DevRoad::Outcome outcome = road.Run({"tool", c.name});
    EXPECT_EQ(outcome.code, 2) << c.name;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
  }
}

}  // namespace
