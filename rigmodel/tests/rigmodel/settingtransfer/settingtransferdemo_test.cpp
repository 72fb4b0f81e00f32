// settingtransferdemo_test.cpp - setting export and import through the instrument on the demonstration system
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../linkswapper.h"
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

// A second thread keeps swapping the name, and the folder it lies in, with links out of the
// data directory while the exports run: each one is written inside or refused, never outside.
TEST_F(SettingTransferDemo, ExportsRacingLinksSwappedInWriteNothingOutside) {
  LinkSwapper swapper(directory, "race.txt", "sub", "inside\n", "outside\n");
  for (int i = 0; i < 400 && swapper.Running(); ++i) {
    Run((":VYR:MMEM:SETT:EXP " + handle + ",\"" + (i % 2 == 0 ? "race.txt" : "sub/race.txt") + "\",NDEL").c_str());
    TransferErrors();
  }
  swapper.Stop();
  EXPECT_TRUE(swapper.OutsideUntouched());
  EXPECT_EQ(Run((":VYR:MMEM:SETT:EXP " + handle + ",\"sub/race.txt\",NDEL").c_str()), 0);
  EXPECT_EQ(FileText("sub/race.txt").rfind("// Exported on ", 0), 0u);
}

// The same race for an import: the outside script, whose command every handle refuses, is
// never run; only the inside one or a refusal of the name.
TEST_F(SettingTransferDemo, ImportsRacingLinksSwappedInRunNoOutsideScript) {
  const std::string insideScript = "// inside\n:MMEM:SETT:NAME?\n", outsideScript = "// outside\n:OUTSIDE:SCRIPT\n";
  std::ofstream(directory + "/marker.txt") << outsideScript;
  Run((":VYR:MMEM:SETT:IMP " + handle + ",\"marker.txt\"").c_str());
  const std::vector<std::string> outsideRan = TransferErrors();
  ASSERT_FALSE(outsideRan.empty()) << "the outside script shows when it runs";
  LinkSwapper swapper(directory, "race.txt", "sub", insideScript, outsideScript);
  std::vector<std::string> unexpected;
  int imports = 0;
  for (; imports < 400 && swapper.Running(); ++imports) {
    Run((":VYR:MMEM:SETT:IMP " + handle + ",\"" + (imports % 2 == 0 ? "race.txt" : "sub/race.txt") + "\"").c_str());
    for (const std::string& token : TransferErrors())
      if (token != "KESS_CANNOT_OPEN_COMMAND_FILE" && token != "KESS_FILE_OUTSIDE_DATA_DIRECTORY")
        unexpected.push_back(token);
  }
  swapper.Stop();
  EXPECT_EQ(unexpected, std::vector<std::string>{}) << "after " << imports << " imports";
  EXPECT_TRUE(swapper.OutsideUntouched());
  EXPECT_EQ(Run((":VYR:MMEM:SETT:IMP " + handle + ",\"sub/race.txt\"").c_str()), 0);
}
