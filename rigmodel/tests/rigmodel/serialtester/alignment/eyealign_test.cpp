// eyealign_test.cpp - eye alignment requests, refusals, resets and the cycle budget
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../fixture.h"
#include "../../plantedlinks.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "basetypes/vyrenvironment.h"
#include "bathtub.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "serialtester/alignment/eyealign.h"
#include "serialtester/modules/module.h"

namespace {

using Strings = std::vector<std::string>;
enum Sub : int { kACenter = 69, kAuto = 70, kQuickAuto = 73, kQuickACenter = 74,
                 kQuickTCenter = 75, kTCenter = 76 };
enum Mode : unsigned long { kOff = 0, kOn = 1, kOnce = 2 };

// The worker on a simulated bathtub analyzer, driven as the transaction and the fetch cycle do.
class LumiEyeAlignTest : public ::testing::Test {
protected:
  LumiEyeAlignTest() {
    analyzer.numbers[prNameLUMI_EYE_THRESHOLD] = 1e-6;
    analyzer.numbers[prNameLUMI_MEASUREMENTS_RUNNING] = 0;
    analyzer.numbers[prNameR234x_LUMI_SYS_FREQUENCY_LOW] = 0;
    worker.Reset(conditions);  // reads the eye threshold
    Cycle();                   // the reset flag of the read goes with the first cycle
  }

  ExState Request(int sub, unsigned long mode) {
    LumiTransActionItem item;
    item.subCode = sub;
    item.parameters.append(DataItem(mode));
    return worker.Execute(item, conditions);
  }
  std::string StateText(int sub = kACenter) {
    LumiTransActionItem item;
    item.subCode = sub;
    DataParcel answer;
    worker.Query(item, answer, conditions);
    Dstring text;
    if (answer.length() > 0) answer[0].GetValue(text);
    return text.c_str();
  }
  bool Cycle() {
    bool running = false;
    worker.Step(running, &restart, clockLoss, false, conditions);
    return running;
  }
  // Cycles until the alignment ends; the number of cycles, or -1.
  int CycleToEnd() {
    for (int cycle = 1; cycle < 100000; ++cycle)
      if (!Cycle()) return cycle;
    return -1;
  }

  BathtubAnalyzer analyzer;
  LumiEyeAlign worker{nullptr, &analyzer};
  ConditionList conditions;
  int restart = 0;
  bool clockLoss = false;
};

TEST_F(LumiEyeAlignTest, EachRequestStartsItsStrategy) {
  struct Case {
    int sub;
    unsigned long mode;
    const char* pending;  // the state text after the command
    int startHappening;   // 0 when nothing starts
  };
  const Case cases[] = {
      {kACenter, kOff, "CS_ABORTED", 0},  // sets no state and starts nothing
      {kACenter, kOn, "CS_01THRESHOLD_INPROGRESS", 144},
      {kQuickACenter, kOnce, "CS_01THRESHOLD_INPROGRESS", 144},
      {kTCenter, kOnce, "CS_CLOCKTODATA_ALIGN_INPROGRESS", 142},
      {kQuickTCenter, kOn, "CS_CLOCKTODATA_ALIGN_INPROGRESS", 142},
      {kAuto, kOn, "CS_AUTO_ALIGN_INPROGRESS", 146},
      {kQuickAuto, kOnce, "CS_AUTO_ALIGN_INPROGRESS", 146},
      {kTCenter, kOff, "CS_SUCCESSFUL", 0},
  };
  for (const Case& c : cases) {
    BathtubAnalyzer fresh;
    fresh.numbers = analyzer.numbers;
    analyzer = fresh;
    restart = 0;
    EXPECT_EQ(Request(c.sub, c.mode), 0) << c.sub;
    EXPECT_EQ(StateText(c.sub), c.pending) << c.sub;
    EXPECT_EQ(Cycle(), c.startHappening != 0) << c.sub;
    EXPECT_EQ(StateText(c.sub), c.pending) << c.sub;
    EXPECT_EQ(analyzer.happenings,
              c.startHappening != 0 ? std::vector<int>{c.startHappening} : std::vector<int>{});
    if (c.startHappening == 0) continue;
    EXPECT_GT(CycleToEnd(), 0) << c.sub;
    EXPECT_EQ(StateText(c.sub), "CS_SUCCESSFUL") << c.sub;
    EXPECT_STREQ(worker.Message().c_str(), "Successful");
    EXPECT_EQ(restart, 1) << "a finished alignment restarts the accumulation";
    EXPECT_EQ(analyzer.happenings.back(), c.startHappening + 1);
  }
  EXPECT_TRUE(Tokens(conditions).empty());
}

TEST_F(LumiEyeAlignTest, APendingRequestKeepsItsKindAndValue) {
  EXPECT_EQ(Request(kACenter, kOn), 0);
  EXPECT_EQ(Request(kTCenter, kOff), 0);
  EXPECT_EQ(Request(kAuto, kOn), 0);
  EXPECT_TRUE(Cycle());
  EXPECT_EQ(analyzer.happenings, std::vector<int>{144});
  EXPECT_EQ(StateText(), "CS_01THRESHOLD_INPROGRESS");
}

TEST_F(LumiEyeAlignTest, ARequestWhileRunningIsRefusedThenReplacesTheAlignment) {
  ASSERT_EQ(Request(kACenter, kOn), 0);
  ASSERT_TRUE(Cycle());
  EXPECT_EQ(Request(kTCenter, kOnce), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"LUMI_APP_ALIGNMENT_ABORTED"});
  EXPECT_TRUE(Cycle());
  EXPECT_EQ(analyzer.happenings, (std::vector<int>{144, 145, 142}));
  EXPECT_EQ(StateText(), "CS_CLOCKTODATA_ALIGN_INPROGRESS");
  // OFF still finishes the running alignment and starts nothing.
  EXPECT_EQ(Request(kTCenter, kOff), 2);
  EXPECT_FALSE(Cycle());
  EXPECT_EQ(analyzer.happenings.back(), 143);
  EXPECT_EQ(StateText(), "CS_ABORTED");
}

TEST_F(LumiEyeAlignTest, StartsAreRefusedWhileAMeasurementRunsOrTheClockIsLost) {
  struct Case {
    double measurement;
    const char* name;
  };
  const Case cases[] = {{1, "DUT Output Timing Measurement"}, {2, "Output Level Measurement"},
                        {3, "Eye Opening Measurement"},       {4, "Error Location Capture"},
                        {5, "Fast Eye Mask Measurement"},     {6, "Spectral Jitter Measurement"},
                        {7, "Burst Synchronization"},         {8, "Unknown Measurement"}};
  for (const Case& c : cases) {
    analyzer.numbers[prNameLUMI_MEASUREMENTS_RUNNING] = c.measurement;
    ASSERT_EQ(Request(kACenter, kOn), 0);
    EXPECT_FALSE(Cycle());
    EXPECT_EQ(StateText(), "CS_FAILED");
    EXPECT_EQ(std::string(worker.Message().c_str()),
              std::string("The alignment process didn't start because the <") + c.name +
                  "> is running.");
  }
  analyzer.numbers[prNameLUMI_MEASUREMENTS_RUNNING] = 0;
  clockLoss = true;
  ASSERT_EQ(Request(kAuto, kOnce), 0);
  EXPECT_FALSE(Cycle());
  EXPECT_EQ(StateText(), "CS_FAILED");
  EXPECT_STREQ(worker.Message().c_str(),
               "The alignment process didn't start because of data and/or clock loss state.");
  EXPECT_TRUE(analyzer.happenings.empty());
}

TEST_F(LumiEyeAlignTest, BelowTheLowFrequencyOnlyTheThresholdIsCentred) {
  analyzer.numbers[prNameR234x_LUMI_SYS_FREQUENCY_LOW] = 1;
  const char* const refusal =
      "The alignment process cannot start! \nReason: error detectors frequency below 620 "
      "Mbit/s. \nAuto-Alignment and Data-Center not supported in this range. \nAlign data "
      "delay manually or use higher frequency. \nRefer Extended Bit Rate Range chapter in "
      "online help. \n";
  for (int sub : {kTCenter, kAuto, kQuickTCenter, kQuickAuto}) {
    ASSERT_EQ(Request(sub, kOnce), 0);
    EXPECT_FALSE(Cycle()) << sub;
    EXPECT_EQ(StateText(), "CS_FAILED") << sub;
    EXPECT_STREQ(worker.Message().c_str(), refusal) << sub;
  }
  ASSERT_EQ(Request(kACenter, kOnce), 0);
  EXPECT_TRUE(Cycle());
  EXPECT_EQ(StateText(), "CS_01THRESHOLD_INPROGRESS");
}

TEST_F(LumiEyeAlignTest, AResetStopsTheRunningAlignment) {
  for (bool recall : {false, true}) {
    ASSERT_EQ(Request(kAuto, kOn), 0);
    ASSERT_TRUE(Cycle());
    restart = 0;
    if (recall) worker.Recall(nullptr, conditions);
    else worker.Reset(conditions);
    EXPECT_FALSE(Cycle());
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(StateText(), "CS_ABORTED");
    EXPECT_STREQ(worker.Message().c_str(), "The alignment process was stopped by a reset!");
    EXPECT_EQ(analyzer.happenings.back(), 147);
  }
}

TEST_F(LumiEyeAlignTest, OneCycleStepsFor140msAtMost) {
  ASSERT_EQ(Request(kTCenter, kOn), 0);
  ASSERT_TRUE(Cycle());
  for (int cycle = 0; cycle < 5; ++cycle) {
    const unsigned long before = analyzer.clock;
    ASSERT_TRUE(Cycle());
    // Every strategy step reads the counters once, which takes 20 ms on this analyzer.
    EXPECT_GT(analyzer.clock - before, LumiEyeAlign::kCycleBudgetMs);
    EXPECT_LE(analyzer.clock - before, LumiEyeAlign::kCycleBudgetMs + 20);
  }
}

TEST_F(LumiEyeAlignTest, APendingAccumulationRestartEndsTheAlignmentAfterOneStep) {
  ASSERT_EQ(Request(kACenter, kOn), 0);
  ASSERT_TRUE(Cycle());
  restart = 1;
  const unsigned long before = analyzer.clock;
  EXPECT_FALSE(Cycle());
  EXPECT_LE(analyzer.clock - before, 20u);
  EXPECT_EQ(StateText(), "CS_ABORTED");
  EXPECT_EQ(analyzer.happenings, (std::vector<int>{144, 145}));
}

// A restart pending from before the request (start-up, *RST, *RCL) is not one that ends the
// alignment: it runs to its result, and its end asks for the restart.
TEST_F(LumiEyeAlignTest, ARestartPendingBeforeTheStartLeavesTheAlignmentRunning) {
  restart = 1;
  ASSERT_EQ(Request(kACenter, kOn), 0);
  ASSERT_TRUE(Cycle());
  EXPECT_GT(CycleToEnd(), 1);
  EXPECT_EQ(StateText(), "CS_SUCCESSFUL");
  EXPECT_EQ(restart, 1);
}

TEST_F(LumiEyeAlignTest, TheEyeThresholdDecidesThePointLength) {
  // A worse eye threshold needs fewer bits a point, so the alignment ends in fewer cycles.
  analyzer.numbers[prNameLUMI_EYE_THRESHOLD] = 1e-9;
  worker.Reset(conditions);
  EXPECT_FLOAT_EQ(worker.EyeThreshold(), 1e-9f);
  ASSERT_EQ(Request(kACenter, kOn), 0);
  const int slow = CycleToEnd();
  analyzer.numbers[prNameLUMI_EYE_THRESHOLD] = 1e-5;
  worker.Reset(conditions);
  ASSERT_EQ(Request(kACenter, kOn), 0);
  const int fast = CycleToEnd();
  EXPECT_GT(slow, 2 * fast);
}

// The worker behind the analyzer's EYE commands in the application.
class LumiEyeAlignCommandTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
  }
  void TearDown() override {
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
    lumi.reset();
  }
  // The threshold centring's state once the fetch cycles have ended it.
  std::string ThresholdCentringResult() {
    std::string state = "CS_01THRESHOLD_INPROGRESS";
    for (int round = 0; round < 300 && state == "CS_01THRESHOLD_INPROGRESS"; ++round) {
      PortableSleepMS(50);
      EXPECT_EQ(Call(kA, ":_A:SENS:EYE:ACEN?"), 0);
      state = answer;
    }
    return state;
  }
  std::string savedLogs;
};

TEST_F(LumiEyeAlignCommandTest, EyeCommandsReachTheWorkerAndTheAnalyzer) {
  // No fetch cycle may take up or end the request between ACEN ON and the query after it.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  PortableSleepMS(250);  // a cycle that had begun ends
  struct Case {
    const char* command;
    int status;
    const char* answer;  // for queries
    const char* error;
  };
  const Case cases[] = {
      {":_A:SENS:EYE:ACEN?", 0, "CS_ABORTED", nullptr},
      {":_A:SENS:EYE:QUIC:TCEN?", 0, "CS_ABORTED", nullptr},
      {":_A:SENS:EYE:ALIG:MESS?", 0, "Successful", nullptr},
      {":_A:SENS:EYE:LOGG:FIL?", 0, "c:\\align.txt", nullptr},
      {":_A:SENS:EYE:LOGG:FIL \"../align.txt\"", 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"},
      {":_A:SENS:EYE:LOGG:FIL \"/tmp/align.txt\"", 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"},
      {":_A:SENS:EYE:LOGG:FIL?", 0, "c:\\align.txt", nullptr},
      {":_A:SENS:EYE:LOGG:FIL \"align.txt\"", 0, nullptr, nullptr},
      {":_A:SENS:EYE:LOGG:FIL?", 0, "align.txt", nullptr},
      {":_A:SENS:EYE:LOGG ON", 0, nullptr, nullptr},
      {":_A:SENS:EYE:LOGG?", 0, "1", nullptr},
      {":_A:SENS:EYE:THR 1E-7", 0, nullptr, nullptr},
      {":_A:SENS:EYE:ACEN ON", 0, nullptr, nullptr},
      {":_A:SENS:EYE:ACEN?", 0, "CS_01THRESHOLD_INPROGRESS", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.command), c.status) << c.command;
    if (c.answer != nullptr) {
      EXPECT_EQ(answer, c.answer) << c.command;
    }
    EXPECT_EQ(TakeErrors(kA), c.error != nullptr ? Strings{c.error} : Strings{}) << c.command;
  }
  ConditionList conditions;
  float threshold = 0;
  EXPECT_LT(lumi->FirmwareAccess().GetPropertyFloat(prNameLUMI_EYE_THRESHOLD, "ED Data In",
                                                    threshold, conditions), 2);
  EXPECT_FLOAT_EQ(threshold, 1e-7f);
  EXPECT_FLOAT_EQ(lumi->Analyzer().EyeAlign()->EyeThreshold(), 1e-7f);
}

TEST_F(LumiEyeAlignCommandTest, LinksPlantedInTheLogDirectoryLeadNoAlignmentLogOut) {
  const PlantedLinks links(directory);
  for (const std::string& name : links.Names()) {
    EXPECT_EQ(Call(kA, ":_A:SENS:EYE:LOGG:FIL \"" + name + "\""), 1) << name;
    EXPECT_EQ(TakeErrors(kA), Strings{"FW_FILE_OUTSIDE_DIRECTORY"}) << name;
  }
  EXPECT_EQ(Call(kA, ":_A:SENS:EYE:LOGG:FIL?"), 0);
  EXPECT_EQ(answer, "c:\\align.txt") << "the log file stays the one it was";
  EXPECT_TRUE(links.OutsideUntouched());
}

// Requested at once after the start and after *RST and *RCL, before or after the first fetch
// cycle took the period restart that these leave pending, the alignment succeeds.
TEST_F(LumiEyeAlignCommandTest, ARequestIsStartedAndFinishedByTheFetchCycles) {
  for (const char* before : {"", ":_A:*RST", ":_A:*RCL 0"}) {
    if (*before != 0) {
      ASSERT_EQ(Call(kA, before), 0) << before;
    }
    ASSERT_EQ(Call(kA, ":_A:SENS:EYE:ACEN ON"), 0) << before;
    ASSERT_EQ(TakeErrors(kA), Strings{}) << before;
    EXPECT_EQ(ThresholdCentringResult(), "CS_SUCCESSFUL") << before;
  }
}

// The default data log name "c:\\align.txt" names "align.txt" of the log directory.
TEST_F(LumiEyeAlignCommandTest, TheDefaultDataLogIsWrittenIntoTheLogDirectory) {
  ASSERT_EQ(Call(kA, ":_A:SENS:EYE:LOGG:STAT ON"), 0);
  ASSERT_EQ(Call(kA, ":_A:SENS:EYE:ACEN ON"), 0);
  ASSERT_EQ(ThresholdCentringResult(), "CS_SUCCESSFUL");
  std::ifstream log(directory + "/align.txt");
  std::string first, type;
  std::getline(log, first);
  std::getline(log, type);
  EXPECT_EQ(first, "// Alignment data logging file");
  EXPECT_EQ(type, "// Type: ACenter");
}

}  // namespace
