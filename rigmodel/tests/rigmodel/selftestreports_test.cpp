// selftestreports_test.cpp - module self tests and power-on reports through :SYSTem:MQUeue?
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demomodelfixture.h"
#include "rigmodel/kessconfiguration.h"

namespace {

using Strings = std::vector<std::string>;

int collectionPauses = 0;
void CountCollectionPause() { ++collectionPauses; }

// The demo system (clock module, generator, analyzer) with the pause between collection
// passes counted instead of waited for; each module's texts are scripted per test.
class SelfTestReportsTest : public DemoModelFixture {
protected:
  void SetUp() override {
    collectionPauses = 0;
    KessConfiguration::SetCollectionPause(CountCollectionPause);
    DemoModelFixture::SetUp();
  }
  void TearDown() override { KessConfiguration::SetCollectionPause(nullptr); }

  // Module 1 (the clock module) answers on the clock signal, the others on connector 1.
  void Script(int module, const char* property, const char* text) {
    const char* signal = module == 1 ? "0101999" : module == 2 ? "0102001" : "0103001";
    Answer(std::string(":_GEN:DIAG:PROP:STR \"") + property + "\",\"" + signal + "\",\"" +
           text + "\"");
  }
  static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
};

TEST_F(SelfTestReportsTest, OneModuleTestQueuesOneRecord) {
  Script(2, "SELF_TEST_MSG", "No error");
  Script(2, "BIOS_INFO_MSG", "BIOS 2.1");
  Answer(":_GEN:SYST:TEST:MOD SHOR,1,2");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1");
  const std::string record = Answer(":_GEN:SYST:MQU?");
  EXPECT_EQ(record.rfind("(1,2,", 0), 0u) << record;
  EXPECT_TRUE(EndsWith(record, ",'Passed','BIOS 2.1','No error')")) << record;
  EXPECT_EQ(Answer(":_GEN:SYST:MQU?"), "()");
  EXPECT_EQ(collectionPauses, 2) << "one pass of each text, each followed by the pause";
}

TEST_F(SelfTestReportsTest, EveryModuleKeepsItsOwnTextsAndOfflinePasses) {
  const char* tests[] = {"No error", "DAC 3 broken", "No error"};
  const char* bios[] = {"BIOS A", "BIOS B", "Offline"};
  for (int module = 1; module <= 3; ++module) {
    Script(module, "PON_TEST_MSG", tests[module - 1]);
    Script(module, "BIOS_INFO_MSG", bios[module - 1]);
  }
  Script(3, "PON_TEST_MSG", "Bad");
  Answer(":_GEN:SYST:PON DET");
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "3");
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Passed','BIOS A','No error')"));
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Failed','BIOS B','DAC 3 broken')"));
  EXPECT_TRUE(EndsWith(Answer(":_GEN:SYST:MQU?"), "'Passed','Offline','Offline')"));
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "0");
}

TEST_F(SelfTestReportsTest, ASilentModuleTimesOutAfterThreeHundredPasses) {
  Script(2, "PON_TEST_MSG", "No error");
  Script(2, "BIOS_INFO_MSG", "BIOS B");
  Answer(":_GEN:SYST:PON SHOR,1,2");
  ASSERT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1");
  collectionPauses = 0;
  // Module 3 never gives a power-on text: the collection ends after 300 passes.
  EXPECT_EQ(Refused(":_GEN:SYST:PON SHOR,1,3"), Strings{"FWFW_HWDRIVER_TIMEOUT"});
  EXPECT_EQ(collectionPauses, 299);
  EXPECT_EQ(Answer(":_GEN:SYST:MQU:LENG?"), "1") << "the last report stays";
}

TEST_F(SelfTestReportsTest, TestArgumentsAreChecked) {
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
