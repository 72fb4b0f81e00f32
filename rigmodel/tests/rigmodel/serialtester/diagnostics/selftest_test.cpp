// selftest_test.cpp - self tests, calibrations and their messages with scripted module answers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlistloader.h"
#include "hwengine/exportednames.h"
#include "portlayer/io_config.h"
#include "serialtester/diagnostics/selftest.h"

namespace {

using Strings = std::vector<std::string>;

// Answers the test messages it is given and counts the reads per module; a failing module
// reports a condition instead.
class ScriptedTest : public LumiTest {
public:
  using LumiTest::LumiTest;
  // Index 0 is the generator and index 1 the analyzer, here and in reads. "Offline" and "No error"
  // both count as passed; the failing text used below is "RAM test failed".
  std::string messages[2] = {"Offline", "No error"};
  // -1 matches neither module, so reads succeed until a test sets an index.
  int failing = -1;
  int reads[2] = {0, 0};

protected:
  ExState ReadTestMessage(int module, Dstring& message, ConditionList& conditions) override {
    // Counted before the failure check, so a read that ends in a condition counts as well.
    ++reads[module];
    if (module == failing)
      return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE", "self test message", 9,
                             279);
    message = messages[module].c_str();
    return 0;
  }
};

// Start has to come before Plug, because both the scripted worker and the slot it goes into need
// the running application.
class LumiTestTest : public LumiFixture {
protected:
  // The overheat value must be in the I/O configuration before ReadOverheatState runs, since that
  // call takes it over and clears it. PlugWorker gets a bare pointer; the fixture stays the owner
  // of the worker.
  void Plug(unsigned long overheat = 0) {
    IoConfig().Write_Lumivane_TemperatureShutdown(overheat);
    test = std::make_unique<ScriptedTest>(lumi.get());
    ConditionList conditions;
    EXPECT_EQ(test->ReadOverheatState(conditions), 0);
    lumi->PlugWorker(LumiApplication::kTestSlot, test.get());
  }
  // The application goes first because it still points at the plugged worker. Members of this
  // class are destroyed before those of the base, so without the reset the worker would go before
  // its user.
  void TearDown() override { lumi.reset(); }
  std::unique_ptr<ScriptedTest> test;
};

TEST_F(LumiTestTest, TestsRunOncePerModuleAndFailOnAnyOtherMessage) {
  ASSERT_TRUE(Start());
  Plug();
  struct Case {
    const char* command;
    const char* generatorMessage;
    const char* answer;
    // Reads expected from one command; a combined list such as PGEN,EDET must still read each
    // module just once.
    int generatorReads, analyzerReads;
  };
  const Case cases[] = {
      {":_A:*TST?", "Offline", "0", 1, 1},
      {":_A:TEST:EXEC? PGEN,EDET", "Offline", "0", 1, 1},  // one combined test, not two
      {":_A:TEST:EXEC? EDET", "Offline", "0", 0, 1},
      {":_A:TEST:EXEC? PGEN", "RAM test failed", "1", 1, 0},
      {":_A:TEST:EXEC? EDC,PGC", "No error", "0", 1, 1},
      {":_A:TEST:EXEC? PGPO,EDPO,STPC", "RAM test failed", "0", 0, 0},
  };
  for (const Case& c : cases) {
    // Only the generator's text changes from case to case; the analyzer keeps answering "No
    // error".
    test->messages[0] = c.generatorMessage;
    test->reads[0] = test->reads[1] = 0;
    EXPECT_EQ(Call(kA, c.command), 0) << c.command;
    EXPECT_EQ(answer, c.answer) << c.command;
    EXPECT_EQ(test->reads[0], c.generatorReads) << c.command;
    EXPECT_EQ(test->reads[1], c.analyzerReads) << c.command;
    // A failed test shows in the answer "1" alone and leaves the error queue empty.
    EXPECT_EQ(TakeErrors(kA), Strings{}) << c.command;
  }
  // Each kind of test keeps its own message: PGEN still shows the failure of the fourth case,
  // although the fifth read "No error" from the same module for PGC.
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? PGEN,EDET,PGC,EDC"), 0);
  EXPECT_EQ(answer, "\"RAM test failed\",\"No error\",\"No error\",\"No error\"");
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? PGOV,STB"), 0);
  EXPECT_EQ(answer, "\"Please start temperature test first!\",\"\"");
}

TEST_F(LumiTestTest, MessagesBeforeAnyTestAskForOne) {
  ASSERT_TRUE(Start());
  Plug();
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? PGEN"), 0);
  EXPECT_EQ(answer, "\"Please start selftest first!\"");
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? EDC,EDOV"), 0);
  EXPECT_EQ(answer, "\"Please start calibration first!\",\"Please start temperature test first!\"");
}

TEST_F(LumiTestTest, AnOverheatShutdownFailsTheTestsOfThisRun) {
  ASSERT_TRUE(Start());
  Plug(1);
  // 9 is neither a cleared nor a set state, so a read that stores nothing would show.
  OverheatProtection stored = 9;
  IoConfig().Read_Lumivane_TemperatureShutdown(stored);
  EXPECT_EQ(stored, 0u) << "taken over and cleared";
  EXPECT_EQ(Call(kA, ":_A:*TST?"), 0);
  EXPECT_EQ(answer, "1") << "although both modules passed";
  // PGPO answered "0" in the table test above; here the shutdown taken over by Plug makes it fail,
  // without any module being read.
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? PGPO"), 0);
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? EDPO"), 0);
  EXPECT_EQ(answer, "0") << "the analyzer was not shut down";
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? PGPO"), 0);
  // rfind from position 0 is a prefix test; the second text of the answer is left open.
  EXPECT_EQ(answer.rfind("\"Previous instrument shutdown forced by critical temperature!\",\"", 0),
            0u)
      << answer;
}

TEST_F(LumiTestTest, AFailedCalibrationReadBecomesItsMessage) {
  ASSERT_TRUE(Start());
  Plug();
  // Module 1 is the analyzer, the one that EDC reads.
  test->failing = 1;
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? EDC"), 0);
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(TakeErrors(kA), Strings{}) << "the cause is the message, not an error";
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? EDC"), 0);
  EXPECT_NE(answer.find("self test message"), std::string::npos) << answer;
  // The same failing read now returns 1 and queues its condition, where the calibration above
  // returned 0 and turned it into a message.
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? EDET"), 1) << "a self test keeps its conditions";
  EXPECT_EQ(TakeErrors(kA), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
}

TEST_F(LumiTestTest, AnAbsentAnalyzerIsNeitherCalibratedNorAsked) {
  ASSERT_TRUE(Start("S2758A_GEN"));
  Plug();
  EXPECT_EQ(Call(kA, ":_A:TEST:EXEC? EDC"), 0);
  EXPECT_EQ(answer, "0");
  // The calibration passes without the analyzer being read at all.
  EXPECT_EQ(test->reads[1], 0);
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? EDPO"), 0);
  EXPECT_EQ(answer, "\"\"");
}

TEST_F(LumiTestTest, TheStartedTestsRunOnTheOfflineModules) {
  ASSERT_TRUE(Start());
  // Plug is not called here, so the application's own test worker answers. Its result may be a
  // pass or a failure; what counts is that a message has replaced the request to start a test.
  EXPECT_EQ(Call(kA, ":_A:*TST?"), 0);
  const std::string first = answer;
  EXPECT_TRUE(first == "0" || first == "1") << first;
  EXPECT_EQ(Call(kA, ":_A:TEST:MESS? PGEN"), 0);
  EXPECT_NE(answer, "\"Please start selftest first!\"");
}

}  // namespace
