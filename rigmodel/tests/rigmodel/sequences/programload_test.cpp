// programload_test.cpp - program images of both generator families loaded on the demo system
#include "rigmodel/sequences/programload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"

namespace {

namespace fs = std::filesystem;

const ProgramTarget kClock{"CLK1:MCLK", 0, 0, 0};
const ProgramTarget kGenerator{"GEN1:GENERATOR1 Q", 0, 1, 0};

// The demo system allocated and connected; a clock-module and a data-module program built.
class ProgramLoad : public ::testing::Test {
protected:
  ProgramLoad() {
    modulebus::Bus::Shared().Reset();
    firmware.OpenSession(session, "loader");
    firmware.BeginAdminTransaction(session);
    const std::string demo = std::string(VYR_DEMO_DESCRIPTION_DIR) + "/";
    EXPECT_EQ(firmware.ReadSystemConfiguration(demo.c_str(), session), 0);
    EXPECT_EQ(firmware.AllocateSystemDynamic("DEMO", session), 0);
    firmware.EndAdminTransaction(session);
    EXPECT_EQ(firmware.ConnectSystem("DEMO", session), 0);

    clock.Reset();
    clock.BeginSequence();
    ClockBlockSettings block;
    block.name = "B1";
    block.number = 1;
    block.length = 64;
    block.instruction = 1;
    clock.BeginBlock();
    clock.AddBlock(block);
    clock.LinkBlock("");
    std::vector<unsigned> codes = MakeInstructionCodeTable(2);
    ClockFinishSettings finish;
    finish.endBlock = 2;
    finish.endInstruction = 2;
    finish.codes = &codes;
    EXPECT_EQ(clock.Finish(finish, conditions), 0);

    data.ResetProgram();
    data.StartProgram(1, 1);
    DataBlockSettings dataBlock;
    dataBlock.name = "B1";
    dataBlock.number = 1;
    dataBlock.length = 64;
    dataBlock.labelInstruction = 1;
    int reported = 0;
    data.BeginBlock();
    data.AddBlock(dataBlock, reported);
    data.LinkBlock("B1", 0);
    DataFinishSettings dataFinish;
    dataFinish.endBlock = 2;
    dataFinish.endInstruction = 2;
    dataFinish.endJump = 1;
    dataFinish.instructions = &codes;
    data.FinishProgram(dataFinish);
  }
  ~ProgramLoad() override { unsetenv("VYRKESSSEQFILE"); }

  ExState LoadBoth() {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    ExState worst = LoadSequencerProgram(firmware, session, kClock, clock.BuildImage(), clock,
                                         conditions);
    worst = std::max(worst, LoadSequencerProgram(firmware, session, kGenerator,
                                                 data.BuildProgramImage(), data, conditions));
    EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
    return worst;
  }
  Dstring ReadBack(const ProgramTarget& target) {
    DataParcel value;
    EXPECT_EQ(firmware.GetProperty("SEQUENCE_COMPACT", target.pin, value, 0, session), 0);
    Dstring text;
    if (value.length() == 1) value[0].GetValue(text);
    return text;
  }
  static std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  registry::ScopedRegistryRoot root;
  FirmwareInterface firmware;
  unsigned short session = 0;
  ConditionList conditions;
  R2350bSequenceGeneration clock;
  R231xaSequenceGeneration data;
};

TEST_F(ProgramLoad, BothImagesAreSetInOneTransactionAndReadBackEqual) {
  unsetenv("VYRKESSSEQFILE");
  EXPECT_EQ(LoadBoth(), 0) << testing::PrintToString(Tokens(conditions));
  const Dstring clockImage = clock.BuildImage();
  const Dstring dataImage = data.BuildProgramImage();
  EXPECT_TRUE(ReadBack(kClock) == clockImage);
  EXPECT_TRUE(ReadBack(kGenerator) == dataImage);
  EXPECT_EQ(ReadBack(kClock).length(), clockImage.length());
  EXPECT_GT(dataImage.length(), 100u);
}

TEST_F(ProgramLoad, DumpFilesAppearOnlyWhenAsked) {
  const fs::path dir = fs::temp_directory_path() / ("seqload_" + std::to_string(getpid()));
  fs::create_directories(dir);
  unsetenv("VYRKESSSEQFILE");
  LoadBoth();
  EXPECT_TRUE(fs::is_empty(dir));
  setenv("VYRKESSSEQFILE", (dir / "demo").c_str(), 1);
  EXPECT_EQ(LoadBoth(), 0);
  const std::string clockDump = FileText(dir / "demo_1_1_1.txt");
  const std::string dataDump = FileText(dir / "demo_1_2_1.txt");
  EXPECT_EQ(clockDump.rfind("#Sequencer RAM input definitions:\n", 0), 0u);
  EXPECT_NE(clockDump.find("\t# block 1 FEEDBACK\n"), std::string::npos);
  EXPECT_EQ(dataDump.rfind("# Instruction Decode and Feedback RAM input definitions:\n", 0), 0u);
  EXPECT_NE(dataDump.find("# R231xa Sequencer RAM input definitions\n"), std::string::npos);
  EXPECT_NE(dataDump.find("\t# block 1 INSTFEED\n"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
