// dirtyflags_test.cpp - :DFLag? of several handles of one instrument application
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "../scriptedanswers.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parser/parserclass.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequenceparser.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kOtherClient = 12;

// The demo system behind _GEN (client 11) and a second handle _B of another client.
class DirtyFlagsTest : public DemoModelFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? B,\"KESS\",\"DEMO\"", kOtherClient), 0);
  }

  std::string Flags(const char* handle, int client) {
    EXPECT_EQ(Run((std::string(":") + handle + ":DFL?").c_str(), client), 0)
        << testing::PrintToString(ErrorTokens(handle, client));
    return answer;
  }
  std::string FlagsOfGen() { return Flags("_GEN", kClient); }
  std::string FlagsOfB() { return Flags("_B", kOtherClient); }
  // Sends a set command through _B; its success does not matter to the flags.
  void SendThroughB(const std::string& command) {
    Run((":_B" + command).c_str(), kOtherClient);
    ErrorTokens("_B", kOtherClient);
  }
};

// What _B's command makes _GEN's next answer. Every answer that is not ALL names the PLL
// state; an answer without the trigger part tells the other handle to reread the trigger.
TEST_F(DirtyFlagsTest, AnotherHandlesCommandSelectsWhatTheFirstHandleRereads) {
  const char* const pllOnly = "\":SGEN:GLOB:PLL:STAT\"";
  const char* const trigger = "\":SGEN:GLOB:PLL:STAT;:SGEN:GLOB:TRIG\"";
  struct Case {
    const char* command;
    const char* genAnswer;
  };
  const Case cases[] = {
      {":SGEN:GLOB:PER 4E-9", "\"ALL\""},
      {":SGEN:GLOB:TRIG INT10", trigger},
      {":MOD1:UCAS MUX", "\":SGEN:GLOB:PLL:STAT;:SGEN:GLOB:TRIG;:UCAS\""},  // refused
      {":EDIT:SEGM1:CLOS", "\":SGEN:GLOB:PLL:STAT;:SGEN:GLOB:TRIG;:EDIT:SEGM:CLOS\""},
      {":DIAG:IODR SYNC", trigger},  // the diagnosis marks nothing
  };
  EXPECT_EQ(FlagsOfGen(), pllOnly);
  EXPECT_EQ(FlagsOfB(), trigger);
  for (const Case& c : cases) {
    SendThroughB(c.command);
    EXPECT_EQ(FlagsOfGen(), c.genAnswer) << c.command;
    // _B's own command never comes back to it as ALL.
    EXPECT_EQ(FlagsOfB(), pllOnly) << c.command;
  }
  SendThroughB(":EDIT:SEGM1:CLOS");
  EXPECT_NE(FlagsOfGen().find(":EDIT:SEGM:CLOS"), std::string::npos);
  EXPECT_EQ(FlagsOfGen(), pllOnly);
  // A module's use case set changes the whole state for every handle.
  SendThroughB(":MOD2:UCAS FREE");
  EXPECT_EQ(FlagsOfGen(), "\"ALL\"");
  EXPECT_EQ(FlagsOfB(), "\"ALL\"");
}

// Continuous running switched by _B: _GEN learns the command and, the run state having
// changed, the system state; _B rereads the system state.
TEST_F(DirtyFlagsTest, ContinuousRunningNamesTheCommandAndTheSystemState) {
  FlagsOfGen();
  FlagsOfB();
  SendThroughB(":SGEN:GLOB:INIT:CONT ON");
  EXPECT_EQ(FlagsOfGen(), "\":SGEN:GLOB:INIT:CONT;:SGEN:GLOB:PLL:STAT;:SGEN:GLOB:SYST:STAT\"");
  EXPECT_EQ(FlagsOfB(), "\":SGEN:GLOB:PLL:STAT;:SGEN:GLOB:TRIG;:SGEN:GLOB:SYST:STAT\"");
  // The run state has been seen now: nothing more to reread.
  EXPECT_EQ(FlagsOfGen(), "\":SGEN:GLOB:PLL:STAT\"");
  SendThroughB(":SGEN:GLOB:INIT:CONT OFF");
}

TEST_F(DirtyFlagsTest, ARemovedHandleAnswersNothingAndIsNoLongerMarked) {
  DirtyFlagList list;
  ConditionList conditions;
  DataParcel output;
  list.Register(1, Dstring("_A"));
  list.Register(2, Dstring("_B"));
  list.Register(2, Dstring("_B"));
  list.Remove(2, Dstring("_B"));
  list.Mark(Dstring("_B"), 1, 218);
  EXPECT_EQ(list.Query(Dstring("_B"), output, conditions), 0);
  EXPECT_EQ(output[0].s(), Dstring(""));
  EXPECT_EQ(Tokens(conditions), Strings{});
  list.MarkAll();
  DataParcel all;
  EXPECT_EQ(list.Query(Dstring("_A"), all, conditions), 0);
  EXPECT_EQ(all[0].s(), Dstring("ALL"));
}

// While the system runs, a query names the delay texts of the synchronised inputs that take
// part, and the polarity texts of those that select one; a changed run state names all.
class SynchronisedInputsTest : public DirtyFlagsTest {
protected:
  void SetUp() override {
    ClearScriptedAnswers();
    DirtyFlagsTest::SetUp();
  }
  void TearDown() override {
    DirtyFlagsTest::TearDown();
    ClearScriptedAnswers();
  }
  ScriptedFactory synchronised{"RdPropR231xSynchronized"};  // 0 unless scripted
};

TEST_F(SynchronisedInputsTest, RunningQueriesNameTheSynchronisedAnalyzerInputs) {
  using Handler = KessAdmTransActionHdlg;
  FlagsOfGen();
  DataParcel yes;
  yes.append(DataItem(1ul));
  ScriptAnswer("SYNCHRONIZED", "0103001", yes);
  Run(":_GEN:SGEN:GLOB:INIT:CONT ON");
  SequenceParser* sequences = Handler::GetSequenceParser();
  sequences->AnalyzerSyncList() = {{1, 3, 1, 1, 1, 1, 0}, {1, 3, 2, 2, 4, 1, 1}, {1, 3, 2, 3, 1, 0, 1}};
  DirtyFlagList list;
  list.Init(kClient, Dstring("_GEN"), Handler::GetConfiguration(), Handler::GetSchemeHandler(),
            Handler::GetParser(), sequences);
  ConditionList conditions;
  DataParcel first;
  list.Query(Dstring("_GEN"), first, conditions);  // the run state is seen
  DataParcel second;
  EXPECT_EQ(list.Query(Dstring("_GEN"), second, conditions), 0);
  EXPECT_EQ(std::string(second[0].s().c_str()),
            ":SGEN:GLOB:PLL:STAT;:SGEN:PDAT1:INP:DEL:ACT;:SGEN:PDAT1:TERM1:INP:DEL:ACT;"
            ":CGR1:MOD3:CONN1:INP:DEL:ACT;:SGEN:PDAT2:INP:POL;:SGEN:PDAT2:TERM4:INP:POL;"
            ":CGR1:MOD3:CONN2:INP:POL");
  list.Mark(Dstring("_GEN"), 28, 86);
  DataParcel full;
  EXPECT_EQ(list.Query(Dstring("_GEN"), full, conditions), 0);
  const std::string all = full[0].s().c_str();
  EXPECT_NE(all.find(":SGEN:PDAT3:TERM1:INP:DEL:ACT;"), std::string::npos) << all;
  EXPECT_NE(all.find(":CGR1:MOD3:CONN2:INP:DEL:ACT;"), std::string::npos) << all;
  EXPECT_EQ(Tokens(conditions), Strings{});
  sequences->AnalyzerSyncList().clear();
  Run(":_GEN:SGEN:GLOB:INIT:CONT OFF");
}

// Two clients mark and query at once on threads of their own, as the server runs them.
TEST_F(DirtyFlagsTest, ClientThreadsMarkAndQueryAtOnce) {
  auto loop = [this](int client, const char* handle) {
    int failures = 0;
    for (int k = 0; k < 20; ++k) {
      Dstring out;
      const std::string set = std::string(":") + handle + ":SGEN:GLOB:PER 4E-9";
      const std::string query = std::string(":") + handle + ":DFL?";
      if (instrument.Call(client, set.c_str(), out) != 0) ++failures;
      if (instrument.Call(client, query.c_str(), out) != 0) ++failures;
    }
    ParserClass::ThreadIsTerminating();
    return failures;
  };
  auto gen = std::async(std::launch::async, loop, kClient, "_GEN");
  auto b = std::async(std::launch::async, loop, kOtherClient, "_B");
  EXPECT_EQ(gen.get(), 0);
  EXPECT_EQ(b.get(), 0);
  SendThroughB(":SGEN:GLOB:PER 4E-9");
  EXPECT_EQ(FlagsOfGen(), "\"ALL\"");
}

}  // namespace
