// selftestreports_test.cpp - module self tests and power-on reports through :SYSTem:MQUeue?
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/kessconfiguration.h"

namespace {

using Strings = std::vector<std::string>;

int collectionPauses = 0;
void CountCollectionPause() { ++collectionPauses; }

// The module texts are read with a block read (command 402) of the text's code: the detailed
// (DET) or the short (SHOR) form.
constexpr unsigned long kReportReadBlock = 402;
constexpr unsigned long kReportBiosInfoCode = 1;
constexpr unsigned long kShortBiosInfoCode = 20;
constexpr unsigned long kShortSelfTestCode = 21;
constexpr unsigned long kPowerOnCode = 24;
constexpr unsigned long kShortPowerOnCode = 23;

// The demo system (clock module, generator, analyzer) with the pause between collection
// passes counted instead of waited for. The clock module and the generator are on the
// simulated module bus (logical addresses 1 and 2), where each test scripts their texts;
// the analyzer is on the bus at address 3 too unless the test keeps it offline.
class SelfTestReportsTest : public DemoModelFixture {
protected:
  void SetUp() override {
    collectionPauses = 0;
    KessConfiguration::SetCollectionPause(CountCollectionPause);
  }
  void TearDown() override {
    KessConfiguration::SetCollectionPause(nullptr);
    bus.Reset();
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }

  void Start(bool analyzerOnBus = true) {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    bus.Reset();
    bus.AddModule({"VXI0", 1, 4095, 698, 0, 0});
    bus.AddModule({"VXI0", 2, 4095, 688, 0, 1});
    if (analyzerOnBus) bus.AddModule({"VXI0", 3, 4095, 688, 0, 2});
    for (const unsigned long module : {2ul, 3ul}) AnswerDataModuleReads(module);
    const std::string analyzer =
        analyzerOnBus ? Vxi(3, "FRONTENDS_offline = { R2319A, R2319A }")
                      : "offline { FRONTENDS_offline = { R2319A, R2319A } }";
    Describe("SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n",
             "INSTRUMENT CLK1 = R2350B { CONNECT " + Vxi(1, "") + " }\n" +
                 "INSTRUMENT GEN1 = R2318A { CONNECT " +
                 Vxi(2, "FRONTENDS_offline = { R2316A, R2316A }") + " }\n" +
                 "INSTRUMENT ANA1 = R2318A { CONNECT " + analyzer + " }\n");
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  }
  static std::string Vxi(int address, const std::string& more) {
    return "vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = " + std::to_string(address) + " " +
           more + " }";
  }

  // The module at the logical address answers the read of the text's code with the text.
  void Script(int module, unsigned long code, const std::string& text) {
    std::vector<std::uint8_t> reply{0, 0, 0, 0};
    reply.insert(reply.end(), text.begin(), text.end());
    reply.push_back(0);
    bus.Module("VXI0", static_cast<unsigned long>(module))
        .OnCommand(kReportReadBlock, code, {{}, {}, {reply}, {}});
  }
  // The module answers the identity read (the detailed BIOS text) with the identity as it
  // stands: its first four bytes take the place of the reply's header in the BIOS text.
  void ScriptIdentity(int module, const std::string& version) {
    const std::string identity = "<V, Module Software Version = " + version + ", B>";
    bus.Module("VXI0", static_cast<unsigned long>(module))
        .OnCommand(kReportReadBlock, kReportBiosInfoCode,
                   {{}, {}, {std::vector<std::uint8_t>(identity.begin(), identity.end())}, {}});
  }
  static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  modulebus::Bus& bus = modulebus::Bus::Shared();
};

TEST_F(SelfTestReportsTest, OneModuleTestQueuesOneRecord) {
  Start();
  Script(2, kShortSelfTestCode, "No error");
  Script(2, kShortBiosInfoCode, "BIOS 2.1");
  Answer(":_GEN:SYST:TEST:MOD SHOR,1,2");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1");
  const std::string record = Answer(":_GEN:SYST:MQU?");
  EXPECT_EQ(record.rfind("(1,2,", 0), 0u) << record;
  EXPECT_TRUE(EndsWith(record, ",'Passed','BIOS 2.1','No error')")) << record;
  EXPECT_EQ(Answer(":_GEN:SYST:MQU?"), "()");
  EXPECT_EQ(collectionPauses, 2) << "one pass of each text, each followed by the pause";
}

// The analyzer is offline: it answers "Offline" to both texts without touching the bus.
TEST_F(SelfTestReportsTest, EveryModuleKeepsItsOwnTextsAndOfflinePasses) {
  Start(false);
  Script(1, kPowerOnCode, "No error");
  Script(1, kReportBiosInfoCode, "BIOS A");
  Script(2, kPowerOnCode, "DAC 3 broken");
  Script(2, kReportBiosInfoCode, "BIOS B");
  Answer(":_GEN:SYST:PON DET");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "3");
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Passed','BIOS A','No error')"));
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Failed','BIOS B','DAC 3 broken')"));
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Passed','Offline','Offline')"));
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "0");
}

TEST_F(SelfTestReportsTest, ASilentModuleTimesOutAfterThreeHundredPasses) {
  Start();
  Script(2, kShortPowerOnCode, "No error");
  Script(2, kShortBiosInfoCode, "BIOS B");
  Script(3, kShortPowerOnCode, "");
  Answer(":_GEN:SYST:PON SHOR,1,2");
  ASSERT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1");
  collectionPauses = 0;
  // Module 3 answers its power-on text empty every time: the collection ends after 300 passes.
  EXPECT_EQ(Refused(":_GEN:SYST:PON SHOR,1,3"), Strings{"FWFW_HWDRIVER_TIMEOUT"});
  EXPECT_EQ(collectionPauses, 299);
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1") << "the last report stays";
}

TEST_F(SelfTestReportsTest, BiosRevisionsAreComparedWithTheRequiredVersions) {
  Start(false);
  ScriptIdentity(1, "5.69.3.99");
  ScriptIdentity(2, "5.69.3.10");
  Answer(":_GEN:SYST:TEST:MOD:SREV DET");
  ASSERT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "3");
  const std::string clock = Answer(":_GEN:SYST:MQU?");
  EXPECT_EQ(clock.rfind("(1,1,", 0), 0u) << clock;
  EXPECT_TRUE(EndsWith(clock, "'BIOS: Update not needed','Module Software Version = 5.69.3.99, B>','Expected version: 5.69.3.98')"))
      << clock;
  const std::string generator = Answer(":_GEN:SYST:MQU?");
  EXPECT_TRUE(EndsWith(generator, "'BIOS: Update needed','Module Software Version = 5.69.3.10, B>','Expected version: 5.69.3.65')"))
      << generator;
  const std::string analyzer = Answer(":_GEN:SYST:MQU?");
  EXPECT_TRUE(EndsWith(analyzer, "','Offline','Expected version: 5.69.3.65')")) << analyzer;

  Script(2, kShortBiosInfoCode, "BIOS B");
  Answer(":_GEN:SYST:TEST:MOD:SREV SHOR,1,2");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU?").rfind("(1,2,", 0), 0u);
  EXPECT_EQ(Refused(":_GEN:SYST:TEST:MOD:SREV DET,2"), Strings{"PROP_WRONG_NR_OF_ARGUMENTS"});
}

TEST_F(SelfTestReportsTest, TestArgumentsAreChecked) {
  Start();
  const struct {
    const char* message;
    const char* token;
  } cases[] = {
      {":_GEN:SYST:TEST:MOD DET,1", "PROP_WRONG_NR_OF_ARGUMENTS"},
      {":_GEN:SYST:TEST:MOD DET,3,1", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:SYST:TEST:MOD DET,1,4", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:SYST:PON DET,0,1", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:SYST:TEST:MOD DET;:_GEN:CONF:PROF \"A\",(1)",
       "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"},
  };
  for (const auto& c : cases) {
    const Strings tokens = Refused(c.message);
    ASSERT_FALSE(tokens.empty()) << c.message;
    EXPECT_EQ(tokens.front(), c.token) << c.message;
  }
  EXPECT_EQ(collectionPauses, 0);
}

}  // namespace

namespace {

// An S2346A module whose front end says it is the S2342A variant reports that product, and its
// texts name the S2342A where they name the S2346A.
TEST_F(SelfTestReportsTest, AnS2346AOfTheS2342AVariantReportsTheS2342A) {
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  bus.Reset();
  AddSerialModule(2, "S2346A", "FE_S2346A");
  // The generator's identification block: a non-zero variant word at byte 24 marks the S2342A.
  std::vector<std::uint8_t> variant(28, 0);
  variant[27] = 1;
  bus.Module("VXI0", 2).OnCommand(kReportReadBlock, 0x40010D0F, {{}, {}, {variant}, {}});
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 TG } }\n",
           "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
           "INSTRUMENT TG = S2346A { CONNECT " + Vxi(2, "") + " }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0) << NextError("VYR");
  Script(2, kPowerOnCode, "S2346A DAC 3 broken");
  Answer(":_GEN:SYST:PON DET,1,2");
  const std::string record = Answer(":_GEN:SYST:MQU?");
  EXPECT_NE(record.find(",'S2342A','Failed','"), std::string::npos) << record;
  EXPECT_TRUE(EndsWith(record, ",<FE_S2342A,00, <>, \"\">>','S2342A DAC 3 broken')")) << record;
  EXPECT_EQ(record.find("S2346A"), std::string::npos) << record;
  // The revision record replaces the name in the BIOS text as well.
  Answer(":_GEN:SYST:TEST:MOD:SREV DET,1,2");
  const std::string revision = Answer(":_GEN:SYST:MQU?");
  EXPECT_NE(revision.find(",'S2342A','BIOS: "), std::string::npos) << revision;
  EXPECT_EQ(revision.find("S2346A"), std::string::npos) << revision;
}

}  // namespace
