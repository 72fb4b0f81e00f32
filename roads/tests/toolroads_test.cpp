// toolroads_test.cpp - ./dev tool NAME and ./dev workbench bring their window up against the
// server found listening, headless under a responder script, and end when it is closed
#include "devroad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ToolRoadsTest, EachToolsWindowComesUpAndClosesWithoutAFailure) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const struct {
    const char* tool;
    const char* title;
  } cases[] = {
      {"framegen", "10G Ethernet Tool"},
      {"startsetup", "Velmora 38605 Configuration Tool"},
      {"sysstart", "38605 2-System Start Utility"},
      {"busgateway", "GPIB To Velmora 38605 Gateway"},
  };
  for (const auto& c : cases) {
    const std::string title = c.title;
    const DevRoad::Outcome outcome = road.Run({"tool", c.tool}, {"wait|" + title, "close|" + title});
    EXPECT_EQ(outcome.code, 0) << c.tool << "\n" << outcome.output << Joined(outcome.transcript);
    for (const std::string& line : outcome.transcript)
      EXPECT_NE(line.rfind("failed|", 0), 0u) << c.tool << ": " << Joined(outcome.transcript);
  }
}

// The workbench registers its components the first time, finds the server listening instead of
// starting one, and its frame comes up without a message about the connection.
TEST(ToolRoadsTest, TheWorkbenchRegistersItsComponentsAndConnectsToTheListeningServer) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const std::string frame = "Velmora 38605 Measurements";
  const DevRoad::Outcome outcome = road.Run({"workbench"}, {"wait|" + frame, "close|" + frame});
  EXPECT_EQ(outcome.code, 0) << outcome.output << Joined(outcome.transcript);
  EXPECT_EQ(Joined(outcome.transcript), "") << outcome.output;
  EXPECT_EQ(outcome.output.find("starting one"), std::string::npos) << outcome.output;
  EXPECT_TRUE(std::filesystem::exists(road.Folder() + "/registry/.workbench-components"));
  EXPECT_NE(road.ServerOutput().find("connected from 127.0.0.1"), std::string::npos) << road.ServerOutput();
}

}  // namespace
