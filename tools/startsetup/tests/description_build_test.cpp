// description_build_test.cpp - build runs: golden files, backups, statuses, headers, write failures
#include "startsetup_test_support.h"

#include "startsetup/description_build.h"

#include "basetypes/conditionlist.h"
#include "hwengine/descriptions/descriptionfiles.h"
#include "hwengine/descriptions/descriptionpool.h"

#include <sys/stat.h>

namespace startsetup_test {
namespace {

using startsetup::RunSystemBuild;

// The file's lines without the time of the creation line.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::string text = ReadFile(path);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back("(no CR LF) " + text.substr(start));
      break;
    }
    std::string line = text.substr(start, end - start);
    if (line.rfind("// Created : ", 0) == 0) line = "// Created : (time)";
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

class BuildTest : public BuilderTest {
protected:
  int Build() { return RunSystemBuild(*builder, log, configDir_.string()); }
  std::filesystem::path Golden(const char* name) const {
    return std::filesystem::path(STARTSETUP_GOLDEN_DIR) / name;
  }
  // Reads the written files with the firmware core and checks every system it lists.
  std::vector<std::string> CoreSystems() {
    DescriptionPool pool;
    ConditionList conditions;
    EXPECT_EQ(ReadDescriptionFiles(pool, (configDir_ / "vyrsys.txt").c_str(),
                                   (configDir_ / "vyrits.txt").c_str(), nullptr, conditions),
              0);
    std::vector<std::string> names;
    for (const std::string& line : FileLines(configDir_ / "vyrsys.txt"))
      if (line.rfind("SYSTEM ", 0) == 0) {
        names.push_back(line.substr(7));
        EXPECT_EQ(CheckSystem(pool, Dstring(names.back().c_str()), conditions), 0) << names.back();
      }
    for (unsigned long i = 0; i < conditions.length(); ++i)
      ADD_FAILURE() << conditions[i].message.c_str();
    return names;
  }
};

TEST_F(BuildTest, AMultiplexerFrameGivesTheGoldenFilesThatTheFirmwareCoreReads) {
  ConfigureInterfaces({0});
  PlaceMultiplexerFrame();
  ASSERT_EQ(Build(), startsetup::BuildDone);
  EXPECT_EQ(FileLines(configDir_ / "vyrits.txt"), FileLines(Golden("vyrits_multiplexer.txt")));
  EXPECT_EQ(FileLines(configDir_ / "vyrsys.txt"), FileLines(Golden("vyrsys_multiplexer.txt")));
  const std::vector<std::string> systems = CoreSystems();
  ASSERT_GE(systems.size(), 3u);
  EXPECT_EQ(systems[0], "KESSA_13A");
  EXPECT_EQ(systems[1], "KESSA_13A_OFF");
  EXPECT_EQ(systems[2], "DEMO_A");
  EXPECT_EQ(systems.back(), "DEMO_DEMUX");
  EXPECT_TRUE(Logged("<*** SYSTEM BUILD FINISHED ***>"));
}

TEST_F(BuildTest, BackupsAreLoggedOnTheFirstAndKeptFromTheSecondBuild) {
  ConfigureInterfaces({0});
  PlaceMultiplexerFrame();
  ASSERT_EQ(Build(), startsetup::BuildDone);
  const std::string its = (configDir_ / "vyrits.txt.bak").string();
  const std::string sys = (configDir_ / "vyrsys.txt.bak").string();
  const std::string question = "<Is it only readable or do we have a filesytem problem?";
  std::vector<std::string> backups;
  for (const std::string& line : LogLines())
    if (line.find(".bak") != std::string::npos && line.find("file name") == std::string::npos)
      backups.push_back(line);
  EXPECT_EQ(backups, (std::vector<std::string>{
                         "<Rename failed -> " + its + ">", "<Try to remove -> " + its + ">",
                         "<Remove failed -> " + its + ">", question + its + ">",
                         "<Rename failed again -> " + its + ">", question + its + ">",
                         "<Rename failed -> " + sys + ">", "<Try to remove -> " + sys + ">",
                         "<Remove failed -> " + sys + ">", question + sys + ">",
                         "<Rename failed again -> " + sys + ">", question + sys + ">"}));
  EXPECT_FALSE(std::filesystem::exists(its));

  // The second build moves the files to their backup names; the third finds the backups.
  const std::string first = ReadFile(configDir_ / "vyrsys.txt");
  for (int build = 2; build <= 3; ++build) {
    log.OpenAt((base_ / "sysConfig.log").string());
    ASSERT_EQ(Build(), startsetup::BuildDone);
    backups.clear();
    for (const std::string& line : LogLines())
      if (line.find(".bak") != std::string::npos && line.find("file name") == std::string::npos)
        backups.push_back(line);
    if (build == 2)
      EXPECT_EQ(backups,
                (std::vector<std::string>{"<Created -> " + its + ">", "<Created -> " + sys + ">"}));
    else
      EXPECT_EQ(backups, (std::vector<std::string>{
                             "<Rename failed -> " + its + ">", "<Try to remove -> " + its + ">",
                             "<Created -> " + its + ">", "<Rename failed -> " + sys + ">",
                             "<Try to remove -> " + sys + ">", "<Created -> " + sys + ">"}));
    EXPECT_EQ(ReadFile(sys), first);
    EXPECT_TRUE(std::filesystem::exists(configDir_ / "vyrsys.txt"));
  }
}

TEST_F(BuildTest, WithoutInterfacesOrTransportOnlyDemoEntriesAreWritten) {
  ASSERT_EQ(Build(), startsetup::BuildNoInterface);
  EXPECT_TRUE(Logged("<ReadRegistry ERROR -> No registry entries found or no interface configured for use!>"));
  EXPECT_TRUE(Logged("<System Build Summary -> Error reading Module Information>"));
  const std::vector<std::string> demoOnly = FileLines(configDir_ / "vyrsys.txt");
  EXPECT_EQ(CoreSystems(), (std::vector<std::string>{"DEMO_A", "DEMO_B", "DEMO_3p3G", "DEMO_3p3G_OPTIC",
                                                     "DEMO_10p8G", "DEMO_13p5G", "DEMO_MUX", "DEMO_DEMUX"}));
  std::vector<std::string> golden = FileLines(Golden("vyrsys_multiplexer.txt"));
  const auto demo = std::find(golden.begin(), golden.end(), "// Start of system definition ");
  const auto demoEnd = std::find(golden.rbegin(), golden.rend(), "// End of system definition ").base();
  golden.erase(demo, demoEnd + 1);  // with the blank line behind
  EXPECT_EQ(demoOnly, golden);
  EXPECT_NE(std::string(startsetup::SummaryText(startsetup::BuildNoInterface))
                .find("Demo Systems were created."),
            std::string::npos);

  SwitchOffSimulatedBus();
  ConfigureInterfaces({0, 1});
  builder.reset();
  builder = std::make_unique<startsetup::CSystemBuilder>(log);
  builder->clock = FixedTime;
  PlaceMultiplexerFrame();
  ASSERT_EQ(Build(), startsetup::BuildNoTransport);
  EXPECT_EQ(FileLines(configDir_ / "vyrsys.txt"), demoOnly);
  int scans = 0;
  for (const std::string& line : LogLines()) scans += line == "<AddInterfaceContent -> Started!>";
  EXPECT_EQ(scans, 1);  // the second interface is not scanned
  EXPECT_TRUE(Logged("<System Build Summary -> Errors using VISA/WEXL I/O Libraries>"));
}

TEST_F(BuildTest, AnInterfaceCountBeyondEveryInterfaceIsRefusedAsAnInvalidRegistry) {
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces", key);
  key.WriteNumber("NumInterfaces", 0x30000000);
  ASSERT_EQ(Build(), startsetup::BuildRegistryInvalid);
  EXPECT_TRUE(Logged("<ReadRegistry ERROR -> No valid registry entry found!>"));
  EXPECT_EQ(CoreSystems().size(), 8u);  // the demo systems are written all the same
}

TEST_F(BuildTest, HeadersShowTheCreationTimeAndASecondCommentLine) {
  ASSERT_EQ(Build(), startsetup::BuildNoInterface);
  const std::string text = ReadFile(configDir_ / "vyrits.txt");
  EXPECT_NE(text.find("\r\n// Created : Mon Feb 03 09:05:07 2003\r\n//\r\n//\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(base_ / "sysConfig.log").substr(0, 62),
            "Mon Feb 03 09:05:07 2003  <*** SYSTEM BUILD STARTED ***>\r\nMon ");
}

TEST_F(BuildTest, AFailedWriteIsReportedAsAFailure) {
  // The old instrument file cannot be moved away (its backup name is a folder that cannot be
  // removed), so it stays and is written again: it leads to a full device.
  std::filesystem::create_directories(configDir_ / "vyrits.txt.bak" / "kept");
  std::filesystem::create_symlink("/dev/full", configDir_ / "vyrits.txt");
  EXPECT_EQ(Build(), startsetup::BuildInstrumentFileNotOpened);
  EXPECT_TRUE(Logged("<Unable to write file -> " + (configDir_ / "vyrits.txt").string() + ">"));
  EXPECT_FALSE(Logged("<*** SYSTEM BUILD FINISHED ***>"));
  EXPECT_TRUE(Logged("<*** SYSTEM BUILD STOPPED ***>"));

  std::filesystem::remove(configDir_ / "vyrits.txt");
  std::filesystem::create_directories(configDir_ / "vyrsys.txt.bak" / "kept");
  std::filesystem::remove(configDir_ / "vyrsys.txt");
  std::filesystem::create_symlink("/dev/full", configDir_ / "vyrsys.txt");
  EXPECT_EQ(Build(), startsetup::BuildSystemFileNotOpened);
  EXPECT_TRUE(Logged("<Unable to write file -> " + (configDir_ / "vyrsys.txt").string() + ">"));
}

TEST_F(BuildTest, AFileThatCannotBeOpenedStopsTheBuild) {
  std::filesystem::create_directories(configDir_ / "vyrsys.txt.bak" / "kept");
  std::filesystem::create_directories(configDir_ / "vyrsys.txt" / "kept");
  EXPECT_EQ(Build(), startsetup::BuildSystemFileNotOpened);
  EXPECT_TRUE(Logged("<Unable to open file -> " + (configDir_ / "vyrsys.txt").string() + ">"));
  EXPECT_FALSE(std::filesystem::exists(configDir_ / "vyrits.txt"));
}

}  // namespace
}  // namespace startsetup_test
