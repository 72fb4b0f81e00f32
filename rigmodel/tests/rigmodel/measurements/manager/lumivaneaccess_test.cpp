// lumivaneaccess_test.cpp - the serial tester's access of a measurement against a scripted tester
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../scriptedapplication.h"
#include "../scriptedmeasurement.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/manager/lumivaneapplicationaccess.h"
#include "parser/parserclass.h"
#include "rigmodel/measurementmanager.h"

namespace {

using Strings = std::vector<std::string>;
using L = LumivaneApplicationAccess;
constexpr int kClient = 9;

std::string ItemText(const DataItem& item) {
  switch (item.ValueType()) {
    case DIstringT: return std::string("\"") + item.s().c_str() + "\"";
    case DIfloatT: return std::to_string(item.f()) + "f";
    case DIdoubleT: return std::to_string(item.d());
    case DIuintT: return std::to_string(item.u()) + "u";
    default: return std::to_string(item.i());
  }
}

// Inside the serial tester's firmware program: a measurement on the tester "SCR" whose
// generator side is "SCB".
class LumivaneAccessTest : public ::testing::Test {
protected:
  LumivaneAccessTest()
      : manager(&parser),
        scr(&parser, "SCR", SerialTesterTexts()),
        scb(&parser, "SCB", SerialTesterTexts()) {
    ForceLumiFirmwareProcess(1);
    measurement = std::make_unique<ScriptedMeasurement>(kClient, manager, "SCR", "SCB", "SCR",
                                                        0.0f);
    EXPECT_EQ(measurement->Initialize(conditions), 0)
        << testing::PrintToString(Tokens(conditions));
    scr.TakeCalls();
    scb.TakeCalls();
  }
  ~LumivaneAccessTest() override {
    measurement.reset();
    ForceLumiFirmwareProcess(-1);
    ParserClass::ThreadIsTerminating();
  }

  L& Access() { return static_cast<L&>(measurement->Access()); }
  int Op(L::Command command) { return scr.OpCodeOf(L::Text(command)); }
  std::string SetCall(L::Command command, const std::string& rest) {
    return "Set " + std::to_string(Op(command)) + " " + rest;
  }
  Strings InTransaction(L::Command command, const std::string& rest, const char* handle = "SCR") {
    return {"Begin", SetCall(command, rest), std::string("Complete ") + handle};
  }
  std::string QueryCall(L::Command command, const std::string& rest) {
    return "Query " + std::to_string(Op(command)) + " " + rest;
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  ScriptedApplication scb;
  ScopedScriptedKind kind;
  ConditionList conditions;
  std::unique_ptr<ScriptedMeasurement> measurement;
};

TEST_F(LumivaneAccessTest, EachTextIsCompiledOnceAndTheSetsAreQuiet) {
  for (int i = 0; i < L::CommandCount; ++i) {
    const auto command = static_cast<L::Command>(i);
    ScriptedApplication& target = command == L::GeneratorContinuous ? scb : scr;
    EXPECT_EQ(Access().Item(command).opCode, target.OpCodeOf(L::Text(command)))
        << L::Text(command);
    const bool quiet = command < L::StopFlagQuery || command == L::StopFlagQuery;
    EXPECT_EQ((Access().Item(command).flags & L::kQuiet) != 0, quiet) << L::Text(command);
  }
  EXPECT_EQ(Access().Item(L::EyeFetch).opCode, Access().Item(L::MaskFetch).opCode);
}

TEST_F(LumivaneAccessTest, PortQueriesHaveFixedAnswers) {
  struct Case {
    ApplicationAccess::Query query;
    std::string answer;
  };
  const Case cases[] = {
      {ApplicationAccess::GeneratorState, "3u"},
      {ApplicationAccess::SyncMode, "1u"},
      {ApplicationAccess::SyncAlignmentList, "\"(@0101001)\""},
      {ApplicationAccess::DataPortCount, "1u"},
      {ApplicationAccess::DataPortUid, "100u"},
      {ApplicationAccess::DataPortType, "\"OUTPUT_PORT\""},
      {ApplicationAccess::DataPortSpecies, "0u"},
      {ApplicationAccess::DataPortMux, "1.000000f"},
      {ApplicationAccess::DataPortName, "\"Harrowline\""},
      {ApplicationAccess::DataTermConnection, "\"(@0101001)\""},
      {ApplicationAccess::DataTermUid, "1001u"},
      {ApplicationAccess::DataTermSync, "1u"},
      {ApplicationAccess::PulsePortUid, "1010u"},
      {ApplicationAccess::PulsePortMux, "512u"},
      {ApplicationAccess::PulseTermConnection, "\"PulsePortTermConnectedTo\""},
      {ApplicationAccess::PulseTermUid, "1011u"},
      {ApplicationAccess::PulseTermName, "\"PULSE\""},
      {ApplicationAccess::DecisionThreshold, "\"YES\""},
      {ApplicationAccess::CaptureConfiguration, "\"CCAP\""},
  };
  for (const Case& c : cases) {
    DataParcel suffixes, arguments, empty, filled;
    filled.append(DataItem(Dstring("old")));
    filled.append(DataItem(7ul));
    EXPECT_EQ(Access().PassThrough(c.query, "SCR", suffixes, arguments, empty, conditions), 0);
    EXPECT_EQ(Access().PassThrough(c.query, "SCR", suffixes, arguments, filled, conditions), 0);
    ASSERT_EQ(empty.length(), 1u) << c.answer;
    EXPECT_EQ(ItemText(empty[0]), c.answer);
    EXPECT_EQ(ItemText(filled[0]), c.answer);
    EXPECT_EQ(filled.length(), 2u) << "only the first item is set";
  }
  // Steps the serial tester does not have: nothing sent, nothing answered.
  for (auto query : {ApplicationAccess::DataTermInvolved, ApplicationAccess::PulseTermInvolved,
                     ApplicationAccess::DataTermInputType, ApplicationAccess::DirtyFlags,
                     ApplicationAccess::ErrorCounts, ApplicationAccess::BerCounts}) {
    DataParcel suffixes, arguments, answer;
    EXPECT_EQ(Access().PassThrough(query, "SCR", suffixes, arguments, answer, conditions), 0);
    EXPECT_EQ(answer.length(), 0u) << query;
  }
  DataParcel suffixes, arguments;
  EXPECT_EQ(Access().SetDataTermInvolved("SCR", suffixes, arguments, conditions), 0);
  EXPECT_EQ(Access().ForceSequence("SCR", conditions), 0);
  EXPECT_EQ(Access().ConfigureCapture("SCR", 6, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), Strings{});
  EXPECT_EQ(Tokens(conditions), Strings{});
}

TEST_F(LumivaneAccessTest, FetchesNameTheOneTerminalAndThePeriodComesFromTheFrequency) {
  for (auto fetch : {ApplicationAccess::OutputLevel, ApplicationAccess::OutputTiming,
                     ApplicationAccess::EyeDiagram, ApplicationAccess::FastEyeMask}) {
    DataParcel suffixes, arguments, answer;
    suffixes.append(DataItem(Dstring("SCR")));
    answer.append(DataItem(Dstring("stale")));
    answer.append(DataItem(Dstring("stale")));
    EXPECT_EQ(Access().PassThrough(fetch, "SCR", suffixes, arguments, answer, conditions), 0);
    ASSERT_EQ(answer.length(), 1u) << fetch;
    EXPECT_EQ(ItemText(answer[0]), "\"0101001\"");
  }
  scr.TakeCalls();
  scr.Answer(Op(L::Frequency), 10000000000ul);
  DataParcel suffixes, arguments, answer;
  suffixes.append(DataItem(Dstring("ignored")));
  EXPECT_EQ(Access().PassThrough(ApplicationAccess::SystemPeriod, "SCR", suffixes, arguments,
                                 answer, conditions),
            0);
  ASSERT_EQ(answer.length(), 1u);
  EXPECT_DOUBLE_EQ(answer[0].d(), 1e-10);
  EXPECT_EQ(scr.TakeCalls(), Strings{QueryCall(L::Frequency, "[SCR,2]")});
  // Pass-through queries reach the tester's own commands.
  DataParcel delay;
  EXPECT_EQ(Access().PassThrough(ApplicationAccess::ActualInputDelay, "SCR", suffixes, arguments,
                                 delay, conditions),
            0);
  EXPECT_EQ(scr.TakeCalls(), Strings{QueryCall(L::InputDelayQuery, "[ignored]")});
}

// Blocking stops the tester's periodic result fetch first, unblocking starts it afterwards;
// each half runs also when the other failed.
TEST_F(LumivaneAccessTest, BlockAndUnblockAroundThePeriodicFetch) {
  EXPECT_EQ(Access().BlockSystem("SCR", conditions), 0);
  EXPECT_EQ(scr.TakeCalls(),
            (Strings{SetCall(L::FetchStop, "[SCR]"), SetCall(L::Block, "[SCR]")}));
  EXPECT_EQ(Access().UnblockSystem("SCR", conditions), 0);
  EXPECT_EQ(scr.TakeCalls(),
            (Strings{SetCall(L::Unblock, "[SCR]"), SetCall(L::FetchStart, "[SCR]")}));
  scr.Script(Op(L::FetchStop), 2);
  scr.Script(Op(L::Unblock), 2);
  EXPECT_EQ(Access().BlockSystem("SCR", conditions), 2);
  EXPECT_EQ(scr.TakeCalls().size(), 2u);
  EXPECT_EQ(Access().UnblockSystem("SCR", conditions), 2);
  EXPECT_EQ(scr.TakeCalls().size(), 2u);
}

TEST_F(LumivaneAccessTest, StepsGoToTheirSystemsWithTheirParcels) {
  EXPECT_EQ(Access().SetAnalyzerSync("SCR", 2, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), InTransaction(L::Sync, "[SCR,1] [2]"));
  EXPECT_EQ(Access().SetGeneratorContinuous(1, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), Strings{});
  EXPECT_EQ(scb.TakeCalls(),
            (Strings{"Begin", "Set " + std::to_string(scb.OpCodeOf(":sour:init:cont")) +
                                  " [SCB,1] [1]",
                     "Complete SCB"}));
  EXPECT_EQ(Access().SetAnalyzerContinuous(1, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), Strings{}) << "not for a kind without continuous control";
  Access().continuousControlEnabled = true;
  EXPECT_EQ(Access().SetAnalyzerContinuous(1, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), InTransaction(L::AnalyzerContinuous, "[SCR,1] [1]"));
  EXPECT_EQ(Access().SwitchErrorLocationOff(conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), InTransaction(L::ErrorLocation, "[SCR,1] [0]"));
  EXPECT_EQ(Access().AbortAnalyzerMeasurement(conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), InTransaction(L::AbortMeasurement, "[SCR,1] [0]"));
  EXPECT_EQ(Access().TriggerMeasurement("SCR", conditions), 0);
  EXPECT_EQ(Access().LockInterface("SCR", conditions), 0);
  EXPECT_EQ(Access().SetAnalyzerStopFlag("SCR", 1, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), (Strings{SetCall(L::Trigger, "[SCR,1]"),
                                      SetCall(L::InterfaceLock, "[SCR]"),
                                      SetCall(L::StopFlag, "[SCR] [1]")}));
  scr.Answer(Op(L::StopFlagQuery), 1);
  unsigned value = 0;
  EXPECT_EQ(Access().QueryAnalyzerStopFlag("SCR", value, conditions), 0);
  EXPECT_EQ(value, 1u);
  EXPECT_EQ(scr.TakeCalls(), Strings{QueryCall(L::StopFlagQuery, "[SCR]")});
  EXPECT_EQ(Tokens(conditions), Strings{});
}

// The analyzer is reserved for one measurement type at a time, and never in the low
// frequency range.
TEST_F(LumivaneAccessTest, ReservationAndRelease) {
  struct Case {
    unsigned long range, running;
    unsigned type;
    ExState state;
    std::string refusal;  // token, then the name of the running type
    bool set;
  };
  const Case reserve[] = {
      {1, 0, 5, 2, "MEASUREMENT_CANNOT_BE_STARTED_LOW_FREQUENCY_RANGE", false},
      {0, 3, 5, 2, "MEASUREMENT_CANNOT_BE_STARTED_OTHER_MEAS_RUNNING Eye Opening Measurement",
       false},
      {0, 9, 5, 2, "MEASUREMENT_CANNOT_BE_STARTED_OTHER_MEAS_RUNNING Unknown Measurement", false},
      {0, 0, 5, 0, "", true},
  };
  for (const Case& c : reserve) {
    scr.Answer(Op(L::FrequencyRange), c.range);
    scr.Answer(Op(L::TypeRunningQuery), c.running);
    ConditionList own;
    EXPECT_EQ(Access().ReserveMeasurementType(c.type, own), c.state) << c.refusal;
    const Strings tokens = Tokens(own);
    if (c.refusal.empty()) {
      EXPECT_EQ(tokens, Strings{});
    } else {
      ASSERT_EQ(tokens.size(), 1u);
      const std::string token = c.refusal.substr(0, c.refusal.find(' '));
      EXPECT_EQ(tokens[0], token);
      if (token != c.refusal) {
        EXPECT_NE(std::string(own[0].message.c_str()).find(c.refusal.substr(token.size() + 1)),
                  std::string::npos);
      }
    }
    Strings expected{QueryCall(L::FrequencyRange, "[SCR,1]")};
    if (c.range == 0) expected.push_back(QueryCall(L::TypeRunningQuery, "[SCR,1]"));
    if (c.set) {
      const Strings set = InTransaction(L::TypeRunning, "[SCR,1] [5]");
      expected.insert(expected.end(), set.begin(), set.end());
    }
    EXPECT_EQ(scr.TakeCalls(), expected) << c.refusal;
  }
  // Release: only the holder's own type frees the analyzer.
  const Case release[] = {{0, 0, 0, 0, "", true}, {0, 3, 0, 0, "", false}, {0, 5, 5, 0, "", true}};
  for (const Case& c : release) {
    scr.Answer(Op(L::TypeRunningQuery), c.running);
    EXPECT_EQ(Access().ReleaseMeasurementType(c.type, conditions), 0);
    Strings expected{QueryCall(L::TypeRunningQuery, "[SCR,1]")};
    if (c.set) {
      const Strings set = InTransaction(L::TypeRunning, "[SCR,1] [0]");
      expected.insert(expected.end(), set.begin(), set.end());
    }
    EXPECT_EQ(scr.TakeCalls(), expected) << c.running << " " << c.type;
  }
}

}  // namespace
