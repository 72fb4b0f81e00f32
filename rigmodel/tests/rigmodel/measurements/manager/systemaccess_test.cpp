// systemaccess_test.cpp - a measurement's commands to its systems, against recording applications
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "../../scriptedapplication.h"
#include "../scriptedmeasurement.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "measurements/ports/portlist.h"
#include "parser/parserclass.h"
#include "rigmodel/commitem.h"
#include "rigmodel/measurementmanager.h"

namespace {

using Strings = std::vector<std::string>;
using D = DralvexApplicationAccess;
constexpr int kSystemClient = 7;

// Every command text of the parallel tester's access, once, and the texts of the run control.
Strings AccessTexts(const std::string& without = "") {
  Strings texts;
  auto add = [&](const std::string& text) {
    if (text == without) return;
    for (const std::string& t : texts)
      if (t == text) return;
    texts.push_back(text);
  };
  for (int i = 0; i < D::SetCount; ++i) add(D::SetText(static_cast<D::SetCommand>(i)));
  for (int i = 0; i < D::QueryCount; ++i) add(D::QueryText(static_cast<D::Query>(i)));
  add(":syst:cli:lock");
  add(":SGEN:GLOB:INIT:CONT? OFF ON");
  add(":sgen:glob:init:cont OFF ON");
  return texts;
}

class SystemAccessTest : public ::testing::Test {
protected:
  SystemAccessTest()
      : manager(&parser), scr(&parser, "SCR", AccessTexts()), sc2(&parser, "SCB", AccessTexts()) {}
  ~SystemAccessTest() override { ParserClass::ThreadIsTerminating(); }

  std::unique_ptr<ScriptedMeasurement> Make(const char* generator = "SCR",
                                            const char* delayed = "SCR", float delay = 0.0f) {
    auto m = std::make_unique<ScriptedMeasurement>(kSystemClient, manager, "SCR", generator, delayed,
                                                   delay);
    ConditionList c;
    EXPECT_EQ(m->Initialize(c), 0) << ::testing::PrintToString(Tokens(c)) << (c.length() ? c[0].message.c_str() : "");
    scr.TakeCalls();
    sc2.TakeCalls();
    return m;
  }

  std::string SetOf(ScriptedApplication& app, const char* text, const char* rest = "[SCR]") {
    return "Set " + std::to_string(app.OpCodeOf(text)) + " " + rest;
  }
  // A set sent as command text: a program message of its own, with its implicit transaction.
  Strings TextSet(ScriptedApplication& app, const char* text, const char* rest = "[SCR]") {
    const std::string handle = std::string(rest).substr(1, 3);
    return {"Begin", SetOf(app, text, rest), "Complete " + handle};
  }
  static Strings Join(std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  ScriptedApplication sc2;
  ScopedScriptedKind kind;
  ConditionList conditions;
};

TEST_F(SystemAccessTest, InitializeCompilesEveryTextAgainstTheAnalyzerSystem) {
  auto m = Make("SCB");
  auto& access = static_cast<D&>(m->Access());
  for (int i = 0; i < D::SetCount; ++i) {
    const auto command = static_cast<D::SetCommand>(i);
    EXPECT_EQ(access.SetItem(command).opCode, scr.OpCodeOf(D::SetText(command))) << i;
  }
  for (int i = 0; i < D::QueryCount; ++i) {
    const auto query = static_cast<D::Query>(i);
    EXPECT_EQ(access.QueryItem(query).opCode, scr.OpCodeOf(D::QueryText(query))) << i;
  }
  EXPECT_EQ(access.QueryItem(D::EyeDiagram).opCode, access.QueryItem(D::FastEyeMask).opCode);
}

TEST_F(SystemAccessTest, ATextThatDoesNotCompileStopsTheCompile) {
  ScriptedApplication partial(&parser, "PART", AccessTexts(":meas:par"));
  ScriptedMeasurement m(kSystemClient, manager, "PART", "PART", "PART", 0.0f);
  EXPECT_EQ(m.Initialize(conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"PARSER_NODE_NOT_FOUND"});
  auto& access = static_cast<D&>(m.Access());
  EXPECT_EQ(access.SetItem(D::Trigger).opCode, partial.OpCodeOf(":meas:trig"));
  EXPECT_EQ(access.SetItem(D::Parameters).opCode, 0);
  EXPECT_EQ(access.QueryItem(D::GeneratorState).opCode, 0) << "nothing after the failure";
}

// A node on the path of a command that binds nothing would compile to op code 0, sub code 0.
TEST_F(SystemAccessTest, ANodeWithoutACommandDoesNotCompile) {
  Strings texts = AccessTexts(":syst:cli:bloc");
  texts.push_back(":syst:cli:bloc:deeper");
  ScriptedApplication unbound(&parser, "UNB", texts);
  ScriptedMeasurement m(kSystemClient, manager, "UNB", "UNB", "UNB", 0.0f);
  EXPECT_EQ(m.Initialize(conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_COMMAND_NOT_BOUND"});
  EXPECT_NE(std::string(conditions[0].message.c_str()).find(":UNB:syst:cli:bloc"),
            std::string::npos);
}

TEST_F(SystemAccessTest, AnUnknownSystemFailsInitialize) {
  ScriptedMeasurement m(kSystemClient, manager, "NOSUCH", "NOSUCH", "NOSUCH", 0.0f);
  EXPECT_EQ(m.Initialize(conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"PARSER_NODE_NOT_FOUND"});
}

TEST_F(SystemAccessTest, CommandTextsRunOnTheSystemAsTheMeasurementsClient) {
  auto m = Make();
  for (const char* command : {":syst:cli:lock", "syst:cli:lock", "SYST:CLI:LOCK"}) {
    EXPECT_EQ(m->SendToSystem("SCR", command, conditions), 0) << command;
    EXPECT_EQ(scr.TakeCalls(), TextSet(scr, ":syst:cli:lock")) << command;
    EXPECT_EQ(scr.lastFlag, m->CallerTag());
  }
  EXPECT_NE(m->CallerTag(), 0);
  Dstring answer;
  scr.Answer(scr.OpCodeOf(":SGEN:GLOB:INIT:CONT?"), 0);
  EXPECT_EQ(m->CallSystem("SCR", ":SGEN:GLOB:INIT:CONT?", answer, conditions), 0);
  EXPECT_STREQ(answer.c_str(), "OFF");
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(SystemAccessTest, OnlyTheCallsOwnConditionsMoveToTheMeasurement) {
  auto m = Make();
  ConditionListLoader earlier(*scr.ClientErrors(kSystemClient));
  earlier.ConditionToken("KESS_MEAS_ACTIVE");
  earlier.ConditionDone();
  scr.Script(scr.OpCodeOf(":syst:cli:lock"), 1);
  EXPECT_EQ(m->SendToSystem("SCR", ":syst:cli:lock", conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_PASS_FAIL_UNKNOWN"});
  EXPECT_EQ(Tokens(*scr.ClientErrors(kSystemClient)), Strings{"KESS_MEAS_ACTIVE"});
}

TEST_F(SystemAccessTest, NegativeStatesAreAccessErrors) {
  auto m = Make();
  auto& access = static_cast<D&>(m->Access());
  scr.Script(scr.OpCodeOf(":sgen:pdat:term:inp:thr"), -19);
  DataParcel suffixes, arguments, answer;
  suffixes.append(DataItem(Dstring("SCR")));
  int applicationState = 0;
  EXPECT_EQ(access.SetDataTermThreshold("SCR", suffixes, arguments, conditions,
                                        applicationState), 2);
  EXPECT_EQ(applicationState, -19);
  scr.Script(scr.OpCodeOf(":sgen:pdat:numb?"), -21);
  EXPECT_EQ(access.PassThrough(D::DataPortCount, "SCR", suffixes, arguments, answer, conditions),
            2);
  EXPECT_EQ(m->SendToSystem("NOSUCH", ":syst:cli:lock", conditions), 2) << "no such handle";
  EXPECT_EQ(m->BeginSystemTransaction("SCB", conditions), 2) << "not one of its systems";
  EXPECT_EQ(Tokens(conditions), Strings(4, "MEAS_ACCESS_ERROR"));
  EXPECT_EQ(scr.ClientErrors(kSystemClient)->length(), 0u);
}

TEST_F(SystemAccessTest, CompiledSetsAndQueriesPassTheirParcels) {
  auto m = Make();
  auto& access = static_cast<D&>(m->Access());
  DataParcel suffixes, arguments, answer;
  suffixes.append(DataItem(Dstring("SCR")));
  suffixes.append(DataItem(3ul));
  suffixes.append(DataItem(2ul));
  EXPECT_EQ(access.PassThrough(D::DataTermName, "SCR", suffixes, arguments, answer, conditions),
            0);
  ASSERT_EQ(answer.length(), 1u);
  EXPECT_EQ(answer[0].i(), scr.OpCodeOf(":sgen:pdat:term:name?"));
  EXPECT_EQ(access.SetTermSweepDelay("SCR", suffixes, conditions, 0.25), 0);
  DataParcel expression;
  expression.append(DataItem(Dstring("(1,2)")));
  EXPECT_EQ(access.SetMeasurementParameters("SCR", expression, conditions), 0);
  EXPECT_EQ(scr.TakeCalls(),
            (Strings{"Query " + std::to_string(scr.OpCodeOf(":sgen:pdat:term:name?")) +
                         " [SCR,3,2]",
                     SetOf(scr, ":sgen:pdat:term:inp:del:swe", "[SCR,3,2] [0.250000]"),
                     SetOf(scr, ":meas:par", "[SCR] [(1,2)]")}));
}

// MTPossible? takes bit 0 of the module type the system answers, a number item or a decimal
// text (the instrument's tree answers it quoted); a text without a number is refused.
TEST_F(SystemAccessTest, MeasurementPossibleReadsTheModuleTypeOfEitherKind) {
  auto m = Make();
  PortList& ports = m->DataPorts();
  int size = 0;
  ports.AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
  ports.AddTerm(size, 1, "T1", 101, 0, "0103001");
  const struct {
    DataItem type;
    const char* answer;  // or the refusal's token
  } cases[] = {
      {DataItem(5ul), "1"},
      {DataItem(4l), "0"},
      {DataItem(Dstring("3")), "1"},
      {DataItem(Dstring("\"12\"")), "0"},
      {DataItem(Dstring("R2319A")), "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
      {DataItem(Dstring("7 ")), "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
      {DataItem(Dstring("\"\"")), "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
      {DataItem(-1l), "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
      {DataItem(1.0), "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
  };
  for (const auto& c : cases) {
    DataParcel answer;
    answer.append(c.type);
    scr.AnswerParcel(scr.OpCodeOf(":sgen:pdat:term:mtyp?"), answer);
    ConditionList refusals;
    DataParcel out;
    const ExState state = ports.QueryMeasurementPossible(*m, "SCR", 1, 1, out, refusals);
    const std::string outcome = state < 2 ? std::to_string(out[0].u()) : Tokens(refusals).at(0);
    EXPECT_EQ(outcome, c.answer) << ::testing::PrintToString(Tokens(refusals));
  }
}

TEST_F(SystemAccessTest, TheSerialTesterStepsDoNothingOnTheParallelTester) {
  auto m = Make();
  ApplicationAccess& access = m->Access();
  unsigned stopped = 7;
  EXPECT_EQ(access.QueryAnalyzerStopFlag("SCR", stopped, conditions), 0);
  EXPECT_EQ(stopped, 0u);
  EXPECT_EQ(access.SetAnalyzerSync("SCR", 1, conditions), 0);
  EXPECT_EQ(access.LockInterface("SCR", conditions), 0);
  EXPECT_EQ(access.UnlockInterface("SCR", conditions), 0);
  EXPECT_EQ(access.SetAnalyzerStopFlag("SCR", 1, conditions), 0);
  EXPECT_EQ(access.SetGeneratorContinuous(1, conditions), 0);
  EXPECT_EQ(access.SetAnalyzerContinuous(1, conditions), 0);
  EXPECT_EQ(access.FetchControl(true, conditions), 0);
  EXPECT_EQ(access.SwitchErrorLocationOff(conditions), 0);
  EXPECT_EQ(access.ReserveMeasurementType(3, conditions), 0);
  EXPECT_EQ(access.ReleaseMeasurementType(3, conditions), 0);
  EXPECT_EQ(access.AbortAnalyzerMeasurement(conditions), 0);
  DataParcel none;
  EXPECT_EQ(access.ConfigureCapture("SCR", 4, none, conditions), 0);
  EXPECT_EQ(access.ConfigureCapture("SCR", 9, none, conditions), 0);
  EXPECT_TRUE(scr.TakeCalls().empty());
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(SystemAccessTest, TransactionsReachTheApplication) {
  auto m = Make();
  EXPECT_EQ(m->BeginSystemTransaction("SCR", conditions), 0);
  EXPECT_EQ(m->EndSystemTransaction("SCR", conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), (Strings{"Begin", "Complete SCR"}));
}

TEST_F(SystemAccessTest, BlockedStepsByKind) {
  struct Case {
    int stepKind;
    const char* middle;  // the step's own command, or null
  };
  const Case cases[] = {{1, nullptr}, {3, ":meas:trig"},          {4, ":meas:par"},
                        {5, ":SGEN:GLOB:CONF:CAPT"}, {6, ":SGEN:GLOB:CONF:CCAP"},
                        {7, ":SGEN:GLOB:CONF:ECAP"}, {8, ":SGEN:GLOB:CONF:ECO"}, {9, nullptr}};
  auto m = Make();
  for (const Case& c : cases) {
    DataParcel suffixes, arguments;
    EXPECT_EQ(m->RunBlockedStep("SCR", suffixes, arguments, c.stepKind, conditions), 0);
    Strings expected = {"Begin", SetOf(scr, ":syst:cli:bloc"), "Complete SCR", "Begin"};
    if (c.middle) expected.push_back(SetOf(scr, c.middle));
    for (const std::string& s : {std::string("Complete SCR"), std::string("Begin"),
                                 SetOf(scr, ":syst:cli:unl"), std::string("Complete SCR")})
      expected.push_back(s);
    EXPECT_EQ(scr.TakeCalls(), expected) << c.stepKind;
    DataParcel none;
    EXPECT_EQ(m->RunInTransaction("SCR", suffixes, none, c.stepKind, conditions), 0);
    expected = {"Begin"};
    if (c.middle) expected.push_back(SetOf(scr, c.middle));
    expected.push_back("Complete SCR");
    EXPECT_EQ(scr.TakeCalls(), expected) << c.stepKind;
  }
}

TEST_F(SystemAccessTest, AFailedBlockSkipsTheStepButStillUnblocks) {
  auto m = Make();
  scr.Script(scr.OpCodeOf(":syst:cli:bloc"), 1);
  DataParcel suffixes, arguments;
  EXPECT_EQ(m->RunBlockedStep("SCR", suffixes, arguments, 3, conditions), 2);
  EXPECT_EQ(scr.TakeCalls(),
            (Strings{"Begin", SetOf(scr, ":syst:cli:bloc"), "Complete SCR", "Begin",
                     SetOf(scr, ":syst:cli:unl"), "Complete SCR"}));
}

TEST_F(SystemAccessTest, ResetSystemsForcesTheSequenceOnBothSystems) {
  auto m = Make("SCB");
  EXPECT_EQ(m->ResetSystems(conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), (Strings{"Begin", SetOf(scr, ":sgen:glob:seq:forc"), "Complete SCR"}));
  EXPECT_EQ(sc2.TakeCalls(), (Strings{"Begin", SetOf(sc2, ":sgen:glob:seq:forc", "[SCB]"),
                                      "Complete SCB"}));
  scr.Script(scr.OpCodeOf(":sgen:glob:seq:forc"), 1);
  EXPECT_EQ(m->ResetSystems(conditions), 2);
  EXPECT_EQ(scr.TakeCalls().size(), 3u) << "the end still runs";
  EXPECT_TRUE(sc2.TakeCalls().empty()) << "the generator is left alone after a failure";
}

TEST_F(SystemAccessTest, UnlockSystemsUnlocksEachSystemOnce) {
  auto one = Make();
  EXPECT_EQ(one->UnlockSystems("SCR", "SCR", conditions), 0);
  EXPECT_EQ(scr.TakeCalls(), TextSet(scr, ":syst:cli:unl"));
  auto two = Make("SCB");
  EXPECT_EQ(two->UnlockSystems("SCR", "SCB", conditions), 0);
  EXPECT_EQ(sc2.TakeCalls(), TextSet(sc2, ":syst:cli:unl", "[SCB]"));
  EXPECT_EQ(scr.TakeCalls(), TextSet(scr, ":syst:cli:unl"));
  ForceLumiFirmwareProcess(1);
  EXPECT_EQ(two->UnlockSystems("SCR", "SCB", conditions), 0);
  ForceLumiFirmwareProcess(-1);
  EXPECT_TRUE(scr.TakeCalls().empty());
}

TEST_F(SystemAccessTest, TheLastClaimOwnsTheAnalyzerSystem) {
  auto first = Make();
  auto second = Make();
  EXPECT_FALSE(first->IsSystemOwner());
  first->ClaimSystem();
  EXPECT_TRUE(first->IsSystemOwner());
  second->ClaimSystem();
  EXPECT_FALSE(first->IsSystemOwner());
  EXPECT_TRUE(second->IsSystemOwner());
}

// GO's lock, continuous-run control and unlock, in order, on two systems; the analyzer is the
// delayed system, so its run starts after the generator's.
TEST_F(SystemAccessTest, GoStopsAndRestartsOnlyWhatItStopped) {
  struct Case {
    bool noStartStop;
    unsigned long running;  // the answer index of INIT:CONT? (1 ON)
    Strings scrCalls;
    Strings sc2Calls;
  };
  const std::string off = "[SCR] [0]";
  const int contQuery = scr.OpCodeOf(":SGEN:GLOB:INIT:CONT?");
  const std::string query = "Query " + std::to_string(contQuery) + " [SCR]";
  const std::string query2 = "Query " + std::to_string(contQuery) + " [SCB]";
  const Case cases[] = {
      {false, 0,
       Join({TextSet(scr, ":syst:cli:lock"), TextSet(scr, ":sgen:glob:init:cont", off.c_str()),
             TextSet(scr, ":sgen:glob:init:cont", "[SCR] [1]"),
             TextSet(scr, ":sgen:glob:init:cont", off.c_str()), TextSet(scr, ":syst:cli:unl")}),
       Join({TextSet(sc2, ":syst:cli:lock", "[SCB]"),
             TextSet(sc2, ":sgen:glob:init:cont", "[SCB] [0]"),
             TextSet(sc2, ":sgen:glob:init:cont", "[SCB] [1]"),
             TextSet(sc2, ":sgen:glob:init:cont", "[SCB] [0]"),
             TextSet(sc2, ":syst:cli:unl", "[SCB]")})},
      {true, 1, Join({TextSet(scr, ":syst:cli:lock"), {query}, TextSet(scr, ":syst:cli:unl")}),
       Join({TextSet(sc2, ":syst:cli:lock", "[SCB]"), {query2},
             TextSet(sc2, ":syst:cli:unl", "[SCB]")})},
  };
  for (const Case& c : cases) {
    scr.Answer(contQuery, c.running);
    sc2.Answer(contQuery, c.running);
    auto m = Make("SCB", "SCR");
    Script().needsStart = true;
    ASSERT_EQ(m->Start(conditions, c.noStartStop), 0) << ::testing::PrintToString(Tokens(conditions));
    m->StopAndWait();
    EXPECT_EQ(m->RunState(), Measurement::PROGRAM);
    EXPECT_EQ(scr.TakeCalls(), c.scrCalls) << c.noStartStop;
    EXPECT_EQ(sc2.TakeCalls(), c.sc2Calls) << c.noStartStop;
  }
}

TEST(FindSubstring, Cases) {
  const char text[] = "abcabd";
  struct Case {
    const char* pattern;
    const char* found;  // into text, or null
  };
  const Case cases[] = {{"", text},         {nullptr, text},   {"abd", text + 3},
                        {"d", text + 5},    {"abc", text},     {"abcabdx", nullptr},
                        {"x", nullptr},     {"bd", text + 4},  {"ABC", nullptr}};
  for (const Case& c : cases)
    EXPECT_EQ(FindSubstring(text, c.pattern), c.found) << (c.pattern ? c.pattern : "null");
  EXPECT_EQ(FindSubstring(nullptr, "a"), nullptr);
}

TEST(ProcessKind, CommandLines) {
  struct Case {
    const char* line;
    int serialTester;
  };
  const Case cases[] = {{"/opt/vyr/s275xfw", 1},
                        {"/opt/vyr/s275xfw -Port 5000", 1},
                        {"/usr/bin/rigdaemon -Port 5000", 0},
                        {"/opt/rigdaemon/s275xfw", 0},
                        {"/opt/vyr/S275XFW", 0},
                        {"/usr/bin/other", 0},
                        {"", 0}};
  for (const Case& c : cases) {
    const std::string line = c.line;
    EXPECT_EQ(IsLumiFirmwareCommandLine(line.data(), line.size()), c.serialTester) << c.line;
  }
  ForceLumiFirmwareProcess(1);
  EXPECT_EQ(IsLumiFirmwareProcess(), 1);
  ForceLumiFirmwareProcess(-1);
  EXPECT_EQ(IsLumiFirmwareProcess(), 0) << "the test program is neither";
}

}  // namespace

namespace {

TEST_F(SystemAccessTest, TheDelayedSystemMustBeOneOfTheSystemsExactly) {
  auto m = Make("SCB");
  struct Case {
    const char* system;
    ExState state;
  };
  const Case cases[] = {{"SCB", 0}, {"scb", 2}, {"SCR", 0}, {"SCR ", 2}, {"OTHER", 2}};
  for (const Case& c : cases) {
    DataParcel arguments, answer;
    arguments.append(DataItem(Dstring(c.system)));
    arguments.append(DataItem(0.5f));
    EXPECT_EQ(m->SetDelayedSystem(arguments, conditions), c.state) << c.system;
  }
  EXPECT_EQ(Tokens(conditions), Strings(3, "MEAS_UNKNOWN_HANDLE"));
  DataParcel answer;
  m->QueryDelayedSystem(answer);
  ASSERT_EQ(answer.length(), 2u);
  EXPECT_STREQ(answer[0].s().c_str(), "SCR");
  EXPECT_EQ(answer[1].f(), 0.5f);
}

}  // namespace
