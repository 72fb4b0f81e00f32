// toolroads_test.cpp - ./dev tool NAME and ./dev workbench bring their window up against the
// server found listening, headless under a responder script, and end when it is closed; the
// module tools work on the demonstration frame, the gateway on the simulated GPIB board
#include "devroad.h"

#include "vyrbuildtree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

// The gateway finds the simulated GPIB board configured as the I/O library's interface, opens it
// and connects to the server, with no box about an interface it could not open.
TEST(ToolRoadsTest, TheGatewayOpensTheSimulatedBoardWithoutAComplaint) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const std::string title = "GPIB To Velmora 38605 Gateway";
  const DevRoad::Outcome outcome = road.Run({"tool", "busgateway"}, {"wait|" + title, "close|" + title});
  EXPECT_EQ(outcome.code, 0) << outcome.output << Joined(outcome.transcript);
  for (const std::string& line : outcome.transcript) EXPECT_NE(line.rfind("box|", 0), 0u) << Joined(outcome.transcript);
  EXPECT_NE(road.ServerOutput().find("connected from 127.0.0.1"), std::string::npos) << road.ServerOutput();
}

// The workbench registers its components the first time, finds the server listening instead of
// starting one, and its frame comes up, offering a new workspace, without a message about the
// connection.
TEST(ToolRoadsTest, TheWorkbenchRegistersItsComponentsAndConnectsToTheListeningServer) {
  DevRoad road;
  ASSERT_TRUE(road.ServerListening()) << road.ServerOutput();
  const std::string frame = "Velmora 38605 Measurements";
  // A plain start offers a new workspace; Cancel leaves the empty frame.
  const DevRoad::Outcome outcome =
      road.Run({"workbench"}, {"wait|Workspace", "click|Workspace|2", "wait|" + frame, "close|" + frame});
  EXPECT_EQ(outcome.code, 0) << outcome.output << Joined(outcome.transcript);
  EXPECT_EQ(Joined(outcome.transcript), "") << outcome.output;
  EXPECT_EQ(outcome.output.find("starting one"), std::string::npos) << outcome.output;
  EXPECT_TRUE(std::filesystem::exists(road.Folder() + "/registry/.workbench-components"));
  EXPECT_NE(road.ServerOutput().find("connected from 127.0.0.1"), std::string::npos) << road.ServerOutput();
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// startsetup offers the demonstration frame's interface selected, as the only one; its system
// build writes the descriptions of the frame's three modules into the build tree's configuration
// folder, its Serial Numbers page shows the modules' numbers, and OK closes it without a complaint.
void SelectTheInterfaceAndBuildTheSystems(const DevRoad& road) {
  const std::string sheet = "Velmora 38605 Configuration Tool";
  const std::string selection = "VISA Interfaces available for use";
  const std::string folder = VyrBuildTreePath("cfg");
  for (const char* file : {"vyrits.txt", "vyrsys.txt", "vyrits.txt.bak", "vyrsys.txt.bak"})
    std::filesystem::remove(folder + "/" + file);
  const DevRoad::Outcome outcome = road.Run(
      {"tool", "startsetup"},
      {"wait|" + sheet, "press|" + sheet + "|1030", "wait|" + selection, "list|" + selection + "|1017",
       "click|" + selection + "|1", "text|" + sheet + "|1032", "click|" + sheet + "|1031",
       // The Serial Numbers page, on the clock module in slot 1, then on the data module in slot 2.
       "click|" + sheet + "|12322", "text|" + sheet + "|11041", "text|" + sheet + "|11045",
       "click|" + sheet + "|11007", "text|" + sheet + "|11041", "text|" + sheet + "|11045",
       "click|" + sheet + "|1"});
  EXPECT_EQ(outcome.code, 0) << outcome.output << Joined(outcome.transcript);
  EXPECT_EQ(outcome.transcript,
            (std::vector<std::string>{"list|1017|VXI0", "text|1032|1 Interface",
                                      "box|Velmora 38605 System Builder|System built successfully!\\n",
                                      "text|11041|R2350B", "text|11045|DE43100101", "text|11041|R2318A",
                                      "text|11045|DE43100102"}))
      << outcome.output;
  const std::string instruments = FileText(folder + "/vyrits.txt");
  for (const char* entry : {"INSTRUMENT R2350B_01 = R2350B\r\n", "INSTRUMENT R2318A_01 = R2318A\r\n",
                            "INSTRUMENT R2318A_02 = R2318A\r\n",
                            "  FRONTENDS_offline = {R2319A,R2319A}\r\n  INTERFACE = \"VXI0\"\r\n  VXI_LA = 34\r\n"})
    EXPECT_NE(instruments.find(entry), std::string::npos) << entry << " in\n" << instruments;
  const std::string systems = FileText(folder + "/vyrsys.txt");
  EXPECT_NE(systems.find("  R2350B_01\r\n  R2318A_01\r\n  R2318A_02\r\n"), std::string::npos) << systems;
}

TEST(ToolRoadsTest, StartsetupBuildsTheDemonstrationFramesSystemsIntoTheBuildTree) {
  DevRoad road;
  SelectTheInterfaceAndBuildTheSystems(road);
}

// With the interface selected, flashtool /autorun updates the two data modules that run an
// older BIOS than the build tree's BIOS files and ends with their number.
TEST(ToolRoadsTest, FlashtoolAutorunUpdatesTheDemonstrationModulesThatNeedIt) {
  DevRoad road;
  SelectTheInterfaceAndBuildTheSystems(road);
  const std::string warning = "Important Warning - Velmora Module Update Tool";
  const DevRoad::Outcome outcome =
      road.Run({"tool", "flashtool", "/autorun"}, {"wait|" + warning, "click|" + warning + "|1"});
  EXPECT_EQ(outcome.code, 2) << outcome.output << Joined(outcome.transcript);
  const std::string log = FileText(road.Folder() + "/modupd.log");
  for (const char* line :
       {"    r2350b_4Mb.xs (Version 1.30)\r\n", "    r2318_4Mb.xs (Version 1.30)\r\n",
        "  R2350B  LA: 32  Slot: 1  Frame: 1  UrBios: 2.01  SpBios: 1.30  Update: no\r\n",
        "  R2318A  LA: 33  Slot: 2  Frame: 1  UrBios: 2.01  SpBios: 1.23  Update: yes\r\n",
        "  R2318A  LA: 34  Slot: 3  Frame: 1  UrBios: 2.01  SpBios: 1.23  Update: yes\r\n",
        "\tErasing EEPROM of R2318A (LA: 33, Slot: 2, Frame: 1)\r\n",
        "\tErasing EEPROM of R2318A (LA: 34, Slot: 3, Frame: 1)\r\n", "\t...All successful\r\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
  EXPECT_EQ(log.find("Erasing EEPROM of R2350B"), std::string::npos) << log;
}

}  // namespace
