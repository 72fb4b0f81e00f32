// cablingtest_test.cpp - :SYSTem:TEST:GLOBal on described systems with scripted module readings
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/kessconfiguration.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::uint32_t>;

void SkipCollectionPause() {}

constexpr unsigned long kReadBlock = 402;
constexpr unsigned long kBiosInfoCode = 1;
constexpr unsigned long kDataOutRegister = 272;
constexpr unsigned long kSelfTestRegister = 274;

// One module of a described system on the simulated module bus: its logical address, type,
// bus model code, frame and slot (which the bus reports as the first word of the module
// information).
struct BusModule {
  const char* name;
  const char* type;
  unsigned long address;
  unsigned long model;
  unsigned long frame;
  unsigned long slot;
};

// Model codes of the types.
constexpr unsigned long kR2350B = 698;
constexpr unsigned long kR2357A = 716;
constexpr unsigned long kR2318A = 688;

class CablingTest : public ModelFixture {
 protected:
  void SetUp() override { KessConfiguration::SetCollectionPause(SkipCollectionPause); }
  void TearDown() override {
    KessConfiguration::SetCollectionPause(nullptr);
    bus.Reset();
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }

  // The system TEST of the modules in order (a clock module starts a clock group), behind the
  // handle _T; every module answers its BIOS text "BIOS <name>".
  void Start(const std::vector<BusModule>& modules) {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    bus.Reset();
    std::string components;
    std::string instruments;
    for (const BusModule& m : modules) {
      components += std::string(" ") + m.name;
      const std::string frontEnds =
          std::string(m.type) == "R2318A" ? "FRONTENDS_offline = { R2316A, R2316A } " : "";
      bus.AddModule({"VXI0", m.address, m.slot, m.model, 0, 0});
      AnswerDataModuleReads(m.address);
      instruments +=
          std::string("INSTRUMENT ") + m.name + " = " + m.type +
          " { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = " + std::to_string(m.address) +
          " FRAME = " + std::to_string(m.frame) + " " + frontEnds + "} }\n";
    }
    Describe("SYSTEM TEST { COMPONENTS {" + components + " } }\n", instruments);
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? T,\"KESS\",\"TEST\""), 0);
    for (const BusModule& m : modules) {
      const std::string text = std::string("BIOS ") + m.name;
      std::vector<std::uint8_t> reply{0, 0, 0, 0};
      reply.insert(reply.end(), text.begin(), text.end());
      reply.push_back(0);
      bus.Module("VXI0", m.address).OnCommand(kReadBlock, kBiosInfoCode, {{}, {}, {reply}, {}});
    }
  }
  // What the module at the address sees in its next reads of the test property.
  void Readings(unsigned long address, const Words& words) {
    bus.Module("VXI0", address).ScriptReads(kDataOutRegister, words);
  }
  // The test values written on the clock module at the address.
  Words TestWrites(unsigned long address) {
    Words values;
    for (const modulebus::RegisterWrite& write : bus.Module("VXI0", address).Writes())
      if (write.reg == kSelfTestRegister) values.push_back(write.value);
    return values;
  }
  // Runs the test and reads every record of the message queue.
  Strings Records(const std::string& command = ":_T:SYST:TEST:GLOB DET") {
    bus.ClearLog();
    EXPECT_EQ(Run(command.c_str()), 0) << testing::PrintToString(ErrorTokens("_T"));
    Strings records;
    for (Run(":_T:SYST:MQU?"); answer != "()"; Run(":_T:SYST:MQU?")) records.push_back(answer);
    return records;
  }
  static std::string Record(int group, int module, int frame, int slot, const char* product,
                            const char* name, const std::string& text) {
    const bool passed = text == "No error";
    return "(" + std::to_string(group) + "," + std::to_string(module) + "," +
           std::to_string(frame) + "," + std::to_string(slot) + ",'" + product + "','" +
           (passed ? "Passed" : "Failed") + "','BIOS " + name + "','" + text + "')";
  }

  modulebus::Bus& bus = modulebus::Bus::Shared();
};

const std::vector<BusModule> kOneGroup = {{"CLK1", "R2350B", 1, kR2350B, 1, 1},
                                          {"GEN1", "R2318A", 2, kR2318A, 1, 2},
                                          {"ANA1", "R2318A", 3, kR2318A, 1, 3}};

TEST_F(CablingTest, ReadingsOfEachModuleGiveItsCablingText) {
  const struct {
    Words generator;  // two local-bus readings, then four SYS CLK IN readings
    Words analyzer;
    const char* generatorText;
    const char* analyzerText;
  } cases[] = {
      {{4, 0, 0, 1, 2, 3}, {4, 0, 0, 2, 1, 3}, "No error", "SYS CLK IN cable cross wired"},
      {{0, 4, 0, 0, 0, 0},
       {4, 4, 0, 1, 2, 3},
       "Local bus inverted,SYS CLK IN cable not connected",
       "Local Bus not terminated"},
      {{0, 0, 1, 0, 1, 0},
       {4, 0, 0, 0, 2, 2},
       "Local Bus not connected,SYS CLK IN (MCLK) cross wired",
       "SYS CLK IN (MCLK) not connected"},
      {{4, 0, 1, 1, 1, 1},
       {4, 0, 2, 2, 1, 1},
       "SYS CLK IN (HRLS) not connected",
       "SYS CLK IN (HRLS) cross wired"},
      {{4, 0, 3, 3, 3, 3},
       {4, 0, 0, 1, 2, 0},
       "SYS CLK IN definitely the wrong cable used",
       "SYS CLK IN definitely the wrong cable used"},
  };
  Start(kOneGroup);
  for (const auto& c : cases) {
    Readings(2, c.generator);
    Readings(3, c.analyzer);
    EXPECT_EQ(Records(), (Strings{Record(1, 1, 1, 1, "R2350B", "CLK1", "No error"),
                                  Record(1, 2, 1, 2, "R2318A", "GEN1", c.generatorText),
                                  Record(1, 3, 1, 3, "R2318A", "ANA1", c.analyzerText)}))
        << c.generatorText;
  }
  // Local bus 5 and 4, then the four SYS CLK IN pairs, for each module; 6 ends the test.
  const Words perModule = {5, 4, 2, 0, 2, 1, 3, 0, 3, 1};
  Words expected = perModule;
  expected.insert(expected.end(), perModule.begin(), perModule.end());
  expected.push_back(6);
  EXPECT_EQ(TestWrites(1), expected);
}

struct GapCase {
  const char* title;
  std::vector<BusModule> modules;
  int gapModule;  // 0: no gap
};

class CablingGapTest : public CablingTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(CablingGapTest, AGapInAFrameIsReportedInsteadOfTheCabling) {
  const GapCase& c = GetParam();
  Start(c.modules);
  for (const BusModule& m : c.modules) Readings(m.address, {4, 0, 0, 1, 2, 3});
  const Strings records = Records();
  if (c.gapModule == 0) {
    EXPECT_EQ(records.size(), c.modules.size());
    EXPECT_GT(TestWrites(1).size(), 1u) << "the cabling was tested";
    return;
  }
  const BusModule& gap = c.modules[c.gapModule - 1];
  EXPECT_EQ(records, Strings{Record(1, c.gapModule, static_cast<int>(gap.frame),
                                    static_cast<int>(gap.slot), gap.type, gap.name,
                                    "There is no adjacent module. (An empty slot was detected.)")});
  EXPECT_EQ(TestWrites(1), Words{6}) << "no cabling step, only the end of the test";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CablingGapTest,
    ::testing::Values(
        GapCase{
            "slots 1, 2, 4", {kOneGroup[0], kOneGroup[1], {"ANA1", "R2318A", 3, kR2318A, 1, 4}}, 3},
        GapCase{"slot 5 before slot 3",
                {{"CLK1", "R2350B", 1, kR2350B, 1, 4},
                 {"GEN1", "R2318A", 2, kR2318A, 1, 5},
                 kOneGroup[2]},
                3},
        GapCase{"a two-slot clock module",
                {{"CLK1", "R2357A", 1, kR2357A, 1, 1}, {"GEN1", "R2318A", 2, kR2318A, 1, 3}},
                0},
        GapCase{"one module per frame", {kOneGroup[0], {"GEN1", "R2318A", 2, kR2318A, 2, 7}}, 0},
        // A frame outside the table is left out: slots 1 and 3 remain in frame 1.
        GapCase{"frame 31 left out",
                {kOneGroup[0], {"GEN1", "R2318A", 2, kR2318A, 31, 2}, kOneGroup[2]},
                3}));

TEST_F(CablingTest, ClockModulesOfTwoGroupsNeedTheQBusAndTheCentralCable) {
  Start({{"CLK1", "R2350B", 1, kR2350B, 1, 1},
         {"GEN1", "R2318A", 2, kR2318A, 1, 2},
         {"CLK2", "R2350B", 4, kR2350B, 1, 3},
         {"GEN2", "R2318A", 5, kR2318A, 1, 4}});
  // The first clock module hears itself on the Q-Bus and the central cable.
  Readings(1, {0x20, 0, 1, 2, 3});
  Readings(2, {4, 0, 0, 1, 2, 3});
  Readings(4, {0, 0, 2, 1, 3});
  Readings(5, {4, 0, 0, 1, 2, 3});
  EXPECT_EQ(
      Records(),
      (Strings{Record(1, 1, 1, 1, "R2350B", "CLK1", "No error"),
               Record(1, 2, 1, 2, "R2318A", "GEN1", "No error"),
               Record(2, 1, 1, 3, "R2350B", "CLK2",
                      "needs connection to Q-Bus (flatband cable between central clock modules "
                      "is missing),SYS CLK IN cable cross wired"),
               Record(2, 2, 1, 4, "R2318A", "GEN2", "No error")}));
  // The central cable: 10 or 11, then 8 or 9, on the first clock module; the second listens.
  EXPECT_EQ(TestWrites(4), (Words{7, 7, 7, 7, 5, 4, 2, 0, 2, 1, 3, 0, 3, 1, 6}));
}

// Two clock groups of ten modules each fill frame 1; a 21st module, in slot 30, is beyond the
// frame's 20 places and stays out of the gap check.
TEST_F(CablingTest, ModulesBeyondTwentyInAFrameAreLeftOutOfTheGapCheck) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int i = 1; i <= 21; ++i) list.push_back("M" + std::to_string(i));
    return list;
  }();
  std::vector<BusModule> modules;
  for (unsigned long i = 0; i < names.size(); ++i) {
    const bool clock = i == 0 || i == 10;
    modules.push_back({names[i].c_str(), clock ? "R2350B" : "R2318A", i + 1,
                       clock ? kR2350B : kR2318A, 1, i == 20 ? 30 : i + 1});
  }
  Start(modules);
  for (const BusModule& m : modules)
    Readings(m.address, m.model == kR2350B ? Words{0x20, 0, 1, 2, 3} : Words{4, 0, 0, 1, 2, 3});
  const Strings records = Records();
  ASSERT_EQ(records.size(), 21u);
  EXPECT_EQ(records.back(), Record(2, 11, 1, 30, "R2318A", "M21", "No error"));
}

TEST_F(CablingTest, RefusedArgumentsRunNoStep) {
  Start(kOneGroup);
  bus.ClearLog();
  EXPECT_EQ(Run(":_T:SYST:TEST:GLOB DET,1"), 1);
  EXPECT_EQ(ErrorTokens("_T"), Strings{"PROP_WRONG_NR_OF_ARGUMENTS"});
  EXPECT_TRUE(TestWrites(1).empty());
}

}  // namespace
