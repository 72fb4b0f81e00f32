// portwalks_test.cpp - a measurement's terminal walks and firmware polls against a recording application
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "parser/parserclass.h"
#include "parser/chanlist.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurementmanager.h"
#include "../../scriptedapplication.h"
#include "../scriptedmeasurement.h"

namespace {

using Strings = std::vector<std::string>;
using D = DralvexApplicationAccess;
constexpr int kWalker = 7;

// A measurement on the recording application SCR with data port 1 "RX" (output: terminal 1
// involved on 0103001, terminal 2 unconnected, terminal 3 involved on 0103002) and data port 2
// "TX" (input: one involved terminal).
class PortWalkTest : public ::testing::Test {
protected:
  PortWalkTest() : manager(&parser), scr(&parser, "SCR", ParallelAccessTexts()) {
    m = std::make_unique<ScriptedMeasurement>(kWalker, manager, "SCR", "SCR", "SCR", 0.0f);
    EXPECT_EQ(m->Initialize(conditions), 0);
    PortList& list = m->DataPorts();
    int size = 0;
    list.AddPort("DATA", "RX", "OUTPUT_PORT", 0, 2, 100, size);
    list.AddTerm(1, 1, "T1", 101, 1, "0103001");
    list.AddTerm(1, 2, "T2", 102, 1, "");
    list.AddTerm(1, 3, "T3", 103, 1, "0103002");
    list.AddPort("DATA", "TX", "INPUT_PORT", 0, 3, 104, size);
    list.AddTerm(2, 1, "U1", 105, 1, "0102001");
    scr.TakeCalls();
  }
  ~PortWalkTest() override { ParserClass::ThreadIsTerminating(); }

  int Op(D::Query query) { return scr.OpCodeOf(D::QueryText(query)); }
  void Answer(D::Query query, unsigned long value) { scr.Answer(Op(query), value); }
  std::string Asked(D::Query query, const char* suffixes) {
    return "Query " + std::to_string(Op(query)) + " " + suffixes;
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  ScopedScriptedKind kind;
  std::unique_ptr<ScriptedMeasurement> m;
  ConditionList conditions;
};

struct ProgramStateCase {
  unsigned long answer;
  ExState checkState;
  Strings checkTokens;
  int checkRunState;
  ExState pollState;
  bool running;
  int pollRunState;
};

TEST_F(PortWalkTest, ProgramPollsFollowTheAnalyzersProgramState) {
  using M = Measurement;
  const ProgramStateCase cases[] = {
      {1, 2, {"MEAS_FW_PROG_STATE_UNEXPECTED"}, M::PROGRAM, 2, true, M::PROGRAM},
      {3, 0, {}, M::PROGRAM, 0, true, M::RUNNING},
      {4, 0, {}, M::HALTED, 0, false, M::HALTED},
      {5, 2, {"MEAS_FW_SEQUENCE_FINSHED"}, M::PROGRAM, 2, true, M::PROGRAM},
      {6, 2, {"MEAS_FW_SEQUENCE_ABORTED"}, M::PROGRAM, 2, true, M::PROGRAM},
      {7, 2, {"MEAS_FW_SYNC_UNEXPECTED"}, M::PROGRAM, 0, true, M::SYNCHRONIZING},
      {2, 0, {}, M::PROGRAM, 0, true, M::PROGRAM},
  };
  for (const ProgramStateCase& c : cases) {
    auto fresh = std::make_unique<ScriptedMeasurement>(kWalker, manager, "SCR", "SCR", "SCR", 0.0f);
    ASSERT_EQ(fresh->Initialize(conditions), 0);
    Answer(D::GeneratorState, c.answer);
    ConditionList check;
    EXPECT_EQ(fresh->CheckProgramState("SCR", check), c.checkState) << c.answer;
    EXPECT_EQ(Tokens(check), c.checkTokens) << c.answer;
    EXPECT_EQ(fresh->RunState(), c.checkRunState) << c.answer;
    ConditionList poll;
    bool running = false;
    const ExState pollState = fresh->PollProgramState("SCR", running, poll);
    EXPECT_EQ(pollState, c.pollState) << c.answer;
    EXPECT_EQ(running, c.running) << c.answer;
    if (c.pollState < 2) {
      EXPECT_EQ(fresh->RunState(), c.pollRunState) << c.answer;
    }
    EXPECT_EQ(Tokens(poll).empty(), c.pollState < 2) << c.answer;
  }
}

TEST_F(PortWalkTest, WithoutSynchronisationMeasuringMayBeginAtOnce) {
  Answer(D::SyncAvailable, 0);
  bool may = false;
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_TRUE(may);
  EXPECT_EQ(scr.TakeCalls(), Strings{Asked(D::SyncAvailable, "[SCR]")});
  EXPECT_EQ(m->QueryTimingAbsolute(conditions), 0);
  EXPECT_EQ(m->TimingAbsolute(), 1);
}

TEST_F(PortWalkTest, TheSynchronisationWaitEndsRunningOrHalted) {
  Answer(D::SyncAvailable, 1);
  Answer(D::SyncUsed, 1);
  Answer(D::DataTermSync, 1);
  bool may = true;
  Answer(D::GeneratorState, 7);
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_FALSE(may);
  EXPECT_EQ(m->RunState(), Measurement::SYNCHRONIZING);
  Answer(D::GeneratorState, 3);
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_TRUE(may);
  EXPECT_EQ(m->RunState(), Measurement::RUNNING);

  Answer(D::GeneratorState, 7);
  m->PollSynchronisation("SCR", may, conditions);
  Answer(D::GeneratorState, 4);
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_FALSE(may);
  EXPECT_EQ(m->RunState(), Measurement::HALTED);

  Answer(D::GeneratorState, 5);
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 2);
  EXPECT_FALSE(may);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_FW_SEQUENCE_FINSHED"});
}

TEST_F(PortWalkTest, ARunningProgramWaitsForSelectedTerminalsOutOfSync) {
  Answer(D::SyncAvailable, 1);
  Answer(D::SyncUsed, 1);
  Answer(D::GeneratorState, 3);
  Answer(D::DataTermSync, 0);
  bool may = true;
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_TRUE(may) << "no terminal is selected";
  ChanList pins;
  ConditionList ignored;
  ASSERT_LT(pins.Expression("(@0103002)", ignored), 2);
  m->DataPorts().SelectOutputTerms(pins);
  scr.TakeCalls();
  EXPECT_EQ(m->PollSynchronisation("SCR", may, conditions), 0);
  EXPECT_FALSE(may);
  EXPECT_EQ(m->RunState(), Measurement::SYNCHRONIZING);
  const Strings calls = scr.TakeCalls();
  EXPECT_EQ(calls.back(), Asked(D::DataTermSync, "[SCR,1,3]"));
}

TEST_F(PortWalkTest, SynchronisationInModeZeroMakesTimingRelative) {
  Answer(D::SyncAvailable, 1);
  Answer(D::SyncUsed, 1);
  Answer(D::SyncMode, 0);
  EXPECT_EQ(m->QueryTimingAbsolute(conditions), 0);
  EXPECT_EQ(m->TimingAbsolute(), 0);
  Answer(D::SyncMode, 1);
  EXPECT_EQ(m->QueryTimingAbsolute(conditions), 0);
  EXPECT_EQ(m->TimingAbsolute(), 1);
}

TEST_F(PortWalkTest, InvolvementReachesEveryTerminalConnectedOrNot) {
  m->DataPorts().SetTermInvolved(1, 3, 0, conditions);
  EXPECT_EQ(m->WriteInvolvement("SCR", m->DataPorts(), conditions), 0);
  const std::string set = "Set " + std::to_string(scr.OpCodeOf(":meas:pdat:term:inv")) + " ";
  const Strings expected = {
      "Begin", set + "[SCR,1,1] [1]", "Complete SCR", "Begin", set + "[SCR,1,2] [1]",
      "Complete SCR", "Begin", set + "[SCR,1,3] [0]", "Complete SCR", "Begin",
      set + "[SCR,2,1] [1]", "Complete SCR"};
  EXPECT_EQ(scr.TakeCalls(), expected);
}

TEST_F(PortWalkTest, WalksVisitTheInvolvedConnectedOutputTerminals) {
  Answer(D::DataTermSweepAvailable, 1);
  Answer(D::DataTermSweepDelay, 0);
  EXPECT_EQ(m->CheckSweepDelays("SCR", m->DataPorts(), conditions), 0);
  EXPECT_EQ(scr.TakeCalls(),
            (Strings{Asked(D::DataTermSweepAvailable, "[SCR,1,1]"),
                     Asked(D::DataTermSweepDelay, "[SCR,1,1]"),
                     Asked(D::DataTermSweepAvailable, "[SCR,1,3]"),
                     Asked(D::DataTermSweepDelay, "[SCR,1,3]")}));
  Answer(D::DataTermSweepDelay, 2);
  EXPECT_EQ(m->CheckSweepDelays("SCR", m->DataPorts(), conditions), 2);
  Answer(D::DataTermSweepAvailable, 0);
  EXPECT_EQ(m->SetSweepDelays("SCR", m->DataPorts(), 0.5, conditions), 2);
  EXPECT_EQ(Tokens(conditions),
            (Strings{"MEAS_FW_SWEEP_DEL_NOT_ZERO", "MEAS_FW_SWEEP_DEL_NOT_AVAILABLE"}));
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("of data port 1"), std::string::npos);
}

// Port 2 is made an output port, so that three involved output terminals run at the ratios
// 1, 1 and 2: the third one is named.
TEST_F(PortWalkTest, OutputTerminalsOfDifferentRatiosAreRefused) {
  PortList& list = m->DataPorts();
  int size = 0;
  list.AddPort("DATA", "RX2", "OUTPUT_PORT", 0, 2, 106, size);
  list.AddTerm(3, 1, "V1", 107, 1, "0104001");
  Answer(D::DataPortMux, 1);
  EXPECT_EQ(m->CheckPortFrequencies("SCR", list, 1, conditions), 0);
  scr.AnswerFor(Op(D::DataPortMux), "[SCR,3,1]", 2);
  scr.TakeCalls();
  EXPECT_EQ(m->CheckPortFrequencies("SCR", list, 1, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_INCONSISTENCY_FREQUENCY_AT_PORTS"});
  const Strings calls = scr.TakeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[2], Asked(D::DataPortMux, "[SCR,3,1]"));
  EXPECT_EQ(calls[3], Asked(D::DataPortName, "[SCR,3,1]"));
  EXPECT_EQ(calls[4], Asked(D::DataTermName, "[SCR,3,1]"));
}

// A terminal passes by its input mode or its input type (1 or 2); a decision threshold "YES"
// ends the check at once.
TEST_F(PortWalkTest, TheEyeNeedsAFrontEndModeOnEachOutputTerminal) {
  const struct {
    unsigned long mode;
    unsigned long type;
    ExState state;
  } cases[] = {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {3, 2, 0}, {0, 0, 2}, {3, 3, 2}};
  for (const auto& c : cases) {
    conditions.remove();
    Answer(D::DataTermInputMode, c.mode);
    Answer(D::DataTermInputType, c.type);
    EXPECT_EQ(m->CheckFrontEndModeForEye("SCR", m->DataPorts(), conditions), c.state)
        << c.mode << " " << c.type;
    EXPECT_EQ(Tokens(conditions),
              c.state == 0 ? Strings{} : Strings{"MEAS_WRONG_FRONT_END_MODE_FOR_EYE_DIAGRAM"});
  }
  DataParcel yes;
  yes.append(DataItem(Dstring("YES")));
  scr.AnswerParcel(Op(D::DecisionThreshold), yes);
  conditions.remove();
  scr.TakeCalls();
  EXPECT_EQ(m->CheckFrontEndModeForEye("SCR", m->DataPorts(), conditions), 0);
  EXPECT_EQ(scr.TakeCalls().size(), 1u) << "the first terminal's answer ends the check";
}

TEST_F(PortWalkTest, CountsOfConnectedAndInvolvedTerminalsAreChecked) {
  EXPECT_EQ(m->CheckInvolvedTerminals(m->DataPorts(), conditions), 0);
  for (unsigned long t : {1ul, 2ul, 3ul}) m->DataPorts().SetTermInvolved(1, t, 0, conditions);
  m->DataPorts().SetTermInvolved(2, 1, 0, conditions);
  EXPECT_EQ(m->CheckInvolvedTerminals(m->DataPorts(), conditions), 2);
  PortList empty(*m);
  EXPECT_EQ(m->CheckInvolvedTerminals(empty, conditions), 2);
  EXPECT_EQ(Tokens(conditions),
            (Strings{"MEAS_NO_TERMINALS_INVOLVED", "MEAS_NO_TERMINALS_CONNECTED"}));
}

TEST_F(PortWalkTest, TheBitPeriodIsTheSystemPeriodOverTheFirstTerminalsRatio) {
  Answer(D::SystemPeriod, 8);
  Answer(D::DataPortMux, 4);
  m->DataPorts().SetTermInvolved(1, 1, 0, conditions);
  double period = 0.0;
  EXPECT_EQ(m->ReadBitPeriod("SCR", m->DataPorts(), false, period, conditions), 0);
  EXPECT_DOUBLE_EQ(period, 2.0);
  EXPECT_EQ(scr.TakeCalls().back(), Asked(D::DataPortMux, "[SCR,1,3]"));
  PortList empty(*m);
  EXPECT_EQ(m->ReadBitPeriod("SCR", empty, true, period, conditions), 0);
  EXPECT_DOUBLE_EQ(period, 8.0);
}

TEST_F(PortWalkTest, UsedPortsAllReadsNoThreshold) {
  ASSERT_EQ(m->SetUsedPorts(2, true, true, true, conditions), 0);
  double threshold = 1.0;
  bool found = true;
  EXPECT_EQ(m->ReadFirstThreshold("SCR", m->DataPorts(), true, threshold, found, conditions), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(threshold, 0.0);
}

TEST_F(PortWalkTest, TheTimeOffsetGoesToTheFirstValueOfEveryRecord) {
  DataParcel values;
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) values.append(DataItem(v));
  Measurement::AddTimeOffset(0.5f, values, 2);
  std::vector<double> result;
  for (unsigned long k = 0; k < values.length(); ++k) result.push_back(values[k].d());
  EXPECT_EQ(result, (std::vector<double>{1.5, 2.0, 3.5, 4.0, 5.5}));
}

}  // namespace
