// settingtransferdemo_test.cpp - setting export and import through the instrument on the demonstration system
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../measmodelfixture.h"
#include "../plantedlinks.h"

namespace {

class SettingTransferDemo : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    setenv("VYRKESSDRIVES", ("C=" + directory).c_str(), 1);
  }
  void TearDown() override { unsetenv("VYRKESSDRIVES"); }

  // The meta queue's tokens without those of the commands whose handlers this build lacks.
  std::vector<std::string> TransferErrors() {
    std::vector<std::string> tokens;
    for (const std::string& token : ErrorTokens("VYR"))
      if (token != "KESS_FUNCTION_NOT_AVAILABLE") tokens.push_back(token);
    return tokens;
  }

  std::string FileText(const char* name) const {
    std::ifstream in(directory + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

}  // namespace

TEST_F(SettingTransferDemo, ExportFileIsWrittenInTheDataDirectoryThroughTheInstrument) {
  const std::string command = ":VYR:MMEM:SETT:EXP " + handle + ",\"export.txt\",NDEL";
  EXPECT_GE(Run(command.c_str()), 0);
  const std::string script = FileText("export.txt");
  EXPECT_EQ(script.rfind("// Exported on ", 0), 0u);
  EXPECT_NE(script.find("\n// Setting: "), std::string::npos);
  // The module list names the front ends that the offline modules report.
  EXPECT_NE(script.find("//\tR2318A\t{R2316A,R2316A}\n//\tR2318A\t{R2319A,R2319A}"),
            std::string::npos)
      << script;
  // The client block is over: a second handle on the system is served again.
  const std::string other = CreateHandle("D2", kOther);
  EXPECT_EQ(Run((":" + other + ":MMEM:SETT:NAME?").c_str(), kOther), 0);
}

// A drive whose file takes nothing ("/dev/full" fails every write with ENOSPC): the command
// reports that the file could not be written, and the client block still ends.
TEST_F(SettingTransferDemo, ExportToAFileThatCannotBeWrittenReportsTheFailure) {
  setenv("VYRKESSDRIVES", ("C=" + directory + ";D=/dev").c_str(), 1);
  EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP " + handle + ",\"D:full\",NDEL").c_str()), 1);
  EXPECT_EQ(TransferErrors(), std::vector<std::string>{"KESS_CANNOT_WRITE_EXPORT_FILE"});
  const std::string other = CreateHandle("D2", kOther);
  EXPECT_EQ(Run((":" + other + ":MMEM:SETT:NAME?").c_str(), kOther), 0);
}

TEST_F(SettingTransferDemo, FileNamesOutsideTheDataDirectoryAreRefusedBeforeOpening) {
  const std::filesystem::path outside = std::filesystem::path(directory).parent_path() / "outside.txt";
  for (const std::string& name : {std::string("..\\\\outside.txt"), outside.string(), std::string("C:/../outside.txt")}) {
    EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP " + handle + ",\"" + name + "\"").c_str()), 1) << name;
    EXPECT_EQ(TransferErrors(),
              (std::vector<std::string>{"KESS_CANNOT_OPEN_EXPORT_FILE", "KESS_FILE_OUTSIDE_DATA_DIRECTORY"}))
        << name;
    EXPECT_EQ(Run((":VYR:MMEM:SETT:IMP " + handle + ",\"" + name + "\"").c_str()), 1) << name;
    EXPECT_EQ(TransferErrors(),
              (std::vector<std::string>{"KESS_CANNOT_OPEN_COMMAND_FILE", "KESS_FILE_OUTSIDE_DATA_DIRECTORY"}))
        << name;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(SettingTransferDemo, LinksPlantedInTheDataDirectoryLeadNoExportOut) {
  const PlantedLinks links(directory);
  for (const std::string& name : links.Names()) {
    EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP " + handle + ",\"" + name + "\"").c_str()), 1) << name;
    EXPECT_EQ(TransferErrors(),
              (std::vector<std::string>{"KESS_CANNOT_OPEN_EXPORT_FILE", "KESS_FILE_OUTSIDE_DATA_DIRECTORY"}))
        << name;
  }
  EXPECT_TRUE(links.OutsideUntouched());
}

TEST_F(SettingTransferDemo, ImportRunsTheFileOnTheHandleAndUnblocksIt) {
  std::ofstream(directory + "/import.txt") << "// settings\n:MMEM:SETT:NAME?\n";
  EXPECT_GE(Run((":VYR:MMEM:SETT:IMP " + handle + ",\"import.txt\"").c_str()), 0);
  EXPECT_EQ(TransferErrors(), std::vector<std::string>{});
  const std::string other = CreateHandle("D2", kOther);
  EXPECT_EQ(Run((":" + other + ":MMEM:SETT:NAME?").c_str(), kOther), 0);
  EXPECT_EQ(Run((":VYR:MMEM:SETT:IMP " + handle + ",\"missing.txt\"").c_str()), 1);
  EXPECT_EQ(TransferErrors(), std::vector<std::string>{"KESS_CANNOT_OPEN_COMMAND_FILE"});
}

TEST_F(SettingTransferDemo, AnotherClientsBlockRefusesTheTransferAtOnce) {
  // Each client runs on its own thread, as in the server.
  const std::string other = CreateHandle("D2", kOther);
  int blocked = -1;
  std::thread([&] { blocked = Run((":" + other + ":SYST:CLI:BLOC").c_str(), kOther); }).join();
  ASSERT_EQ(blocked, 0);
  EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP " + handle + ",\"blocked.txt\"").c_str()), -19);
  EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP? " + handle).c_str()), -19);
  EXPECT_EQ(Run((":VYR:MMEM:SETT:IMP " + handle + ",\"blocked.txt\"").c_str()), -19);
  // The meta application stays free for the blocking client.
  int unblocked = -1;
  std::thread([&] {
    EXPECT_EQ(Run(":VYR:IDN?", kOther), 0);
    unblocked = Run((":" + other + ":SYST:CLI:UNL").c_str(), kOther);
  }).join();
  EXPECT_EQ(unblocked, 0);
  EXPECT_FALSE(std::filesystem::exists(directory + "/blocked.txt"));
}
