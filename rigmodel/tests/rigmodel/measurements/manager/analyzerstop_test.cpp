// analyzerstop_test.cpp - sweep runs in the serial tester's program against a scripted tester
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/manager/lumivaneapplicationaccess.h"
#include "measurements/ports/measwalk.h"
#include "parser/parserclass.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurement.h"
#include "rigmodel/measurementmanager.h"
#include "../../scriptedapplication.h"
#include "measurements/manager/kindfactories.h"

namespace {

using Strings = std::vector<std::string>;
using L = LumivaneApplicationAccess;
using Factory = Measurement* (*)(int, MeasurementManager&, const Dstring&, const Dstring&,
                                 const Dstring&, float);
constexpr int kStopClient = 9;

// A sweep measurement in the serial tester's program on the scripted tester "SCR" (generator
// side "SCB"): a 10 GHz clock, the threshold 0, no other measurement type running, and the
// one terminal involved.
class SerialSweepTest : public ::testing::Test {
protected:
  SerialSweepTest()
      : manager(&parser),
        scr(&parser, "SCR", SerialTesterTexts()),
        scb(&parser, "SCB", SerialTesterTexts()) {
    ForceLumiFirmwareProcess(1);
    scr.Answer(Op(L::Frequency), 10000000000ul);
    scr.Answer(Op(L::FrequencyRange), 0);
    scr.Answer(Op(L::TypeRunningQuery), 0);
    scr.Answer(Op(L::ThresholdQuery), 0);
    scr.Answer(Op(L::StopFlagQuery), 0);
  }
  ~SerialSweepTest() override {
    if (measurement) measurement->StopAndWait();
    measurement.reset();
    ForceLumiFirmwareProcess(-1);
    ParserClass::ThreadIsTerminating();
  }

  int Op(L::Command command) { return scr.OpCodeOf(L::Text(command)); }

  // The tester's answer to every result fetch: one record of `values` values, flagged finished.
  void ScriptRecord(unsigned long values) {
    DataParcel record;
    record.append(DataItem(Dstring("0101001")));
    record.append(DataItem(1ul));
    for (unsigned long k = 0; k < values; ++k) record.append(DataItem(0.25 * static_cast<double>(k)));
    for (L::Command fetch : {L::EyeFetch, L::OutputLevelFetch, L::OutputTimingFetch})
      scr.AnswerParcel(Op(fetch), record);
  }

  // Builds the kind, involves the terminal and runs GO to its end; the run's conditions.
  Strings Run(Factory factory) {
    measurement.reset(factory(kStopClient, manager, "SCR", "SCB", "SCR", 0.0f));
    EXPECT_EQ(measurement->Initialize(conditions), 0) << testing::PrintToString(Tokens(conditions));
    measurement->DataPorts().SetTermInvolved(1, 1, 1, conditions);
    EXPECT_EQ(measurement->Start(conditions, false), 0)
        << testing::PrintToString(Tokens(conditions));
    int ended = 0;
    std::atomic<bool> gone{false};
    measurement->WaitOrPoll(0, ended, gone);
    endState = measurement->RunState();
    ConditionList run;
    measurement->TakeRunConditions(run);
    return Tokens(run);
  }

  unsigned long StoredPoints() {
    DataParcel out;
    measurement->DataPorts().DataPointCount(1, 1, measurement->ResultLock(), out, conditions);
    return static_cast<unsigned long>(NumberIn(out));
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  ScriptedApplication scb;
  ConditionList conditions;
  std::unique_ptr<Measurement> measurement;
  int endState = -1;
};

// A kind, its record length and the points it keeps of a step when the analyzer stopped.
struct AnalyzerStopCase {
  const char* kind;
  Factory factory;
  unsigned long values;
  unsigned long keptOnStop;
};

const AnalyzerStopCase kStopCases[] = {
    {"eye", &CreateEyeMeasurement, 7, 0},
    {"output timing", &CreateOutputTimingMeasurement, 6, 0},
    {"output level", &CreateOutpLevelMeasurement, 6, 1},
};

TEST_F(SerialSweepTest, AFinishedTerminalEndsTheRunWhileTheAnalyzerRuns) {
  for (const AnalyzerStopCase& c : kStopCases) {
    ScriptRecord(c.values);
    EXPECT_EQ(Run(c.factory), Strings{}) << c.kind;
    EXPECT_EQ(endState, Measurement::PROGRAM) << c.kind;
    EXPECT_EQ(StoredPoints(), 1u) << c.kind;
  }
}

TEST_F(SerialSweepTest, AnAnalyzerStopEndsTheRunAndOnlyTheLevelKeepsTheStepsRecords) {
  scr.Answer(Op(L::StopFlagQuery), 1);
  for (const AnalyzerStopCase& c : kStopCases) {
    ScriptRecord(c.values);
    EXPECT_EQ(Run(c.factory), Strings{"MEAS_INTERRUPTED_BECAUSE_OF_ANALYZER_STOP"}) << c.kind;
    EXPECT_EQ(endState, Measurement::ERROR) << c.kind;
    EXPECT_EQ(StoredPoints(), c.keptOnStop) << c.kind;
  }
}

}  // namespace
