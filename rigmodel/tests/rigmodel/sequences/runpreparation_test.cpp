// runpreparation_test.cpp - before a run: special clock sources for front ends, compile of a change
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frontendfixture.h"
#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"

namespace {

using Strings = std::vector<std::string>;

// An instrument application behind _T on a clock module, two R2317A front-end modules (whose
// connectors 0102001 and 0103001 stand in for every front end the rules read) and an analyzer.
class RunPreparationTest : public FrontEndFixture {
protected:
  void SetUp() override {
    StartSystem("CLK SW SW2 A1",
                "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n"
                "INSTRUMENT SW = R2317A { CONNECT offline { } }\n"
                "INSTRUMENT SW2 = R2317A { CONNECT offline { } }\n"
                "INSTRUMENT A1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A } } }\n");
    Set("SGEN:GLOB:SEQ:FORC HARD");
  }
  void Set(const std::string& command) {
    ASSERT_EQ(Call((":_T:" + command).c_str()), 0) << command;
  }
  void SetNumber(const char* property, const std::string& pin, int value) {
    Set(std::string("DIAG:PROP:UNS \"") + property + "\",\"" + pin + "\"," + std::to_string(value));
  }
  // The run preparation's state, its tokens and the first condition's text.
  struct Prepared {
    ExState state;
    Strings tokens;
    std::string message;
  };
  Prepared Prepare() {
    Set("SGEN:GLOB:SEQ:LLEV?");
    ConditionList conditions;
    Prepared prepared{KessAdmTransActionHdlg::GetSequenceParser()->PrepareRun(conditions), {}, {}};
    prepared.tokens = Tokens(conditions);
    if (conditions.length() != 0) prepared.message = conditions[0].message.c_str();
    return prepared;
  }
  std::string ClockPin() { return configuration.GetEntryString(0, 0).c_str(); }
};

TEST_F(RunPreparationTest, R2317AndR2313FrontEndsAsTable) {
  const struct {
    const char* what;
    const char* mux;
    const char* demux;
    int schemeRules;
    int input;
    int source;
    const char* refusal;  // the condition's text, "" when the run may go
  } cases[] = {
      {"R2317 on an external reference", "", "0102001", 1, 0, 5,
       "R2317A / R2317B needs a special clock source of the clock module"},
      {"R2317 on the external clock", "", "0102001", 1, 0, 6, ""},
      {"R2317 with the scheme's rules off", "", "0102001", 0, 0, 0, ""},
      {"R2313 without its external input", "0103001", "", 1, 0, 0, ""},
      {"R2313 with its external input", "0103001", "", 1, 1, 0,
       "The external clock input of R2313A / R2313B needs a special clock source of the clock "
       "module"},
      {"R2313 with its input, rules off", "0103001", "", 0, 2, 0, ""},
      {"R2313 on a high-resolution source", "0103001", "", 1, 2, 8, ""},
      {"no front end", "", "", 1, 1, 0, ""},
  };
  for (const auto& c : cases) {
    configuration.SetFrontEnds(c.mux, c.demux);
    KessAdmTransActionHdlg::GetSchemeHandler()->SetSpecialClock(c.schemeRules);
    SetNumber("EXT_CLOCK_INPUT", "0103001", c.input);
    SetNumber("CLK_GEN", ClockPin(), c.source);
    const Prepared prepared = Prepare();
    EXPECT_EQ(prepared.message, c.refusal) << c.what;
    EXPECT_EQ(prepared.state, *c.refusal ? 2 : 0) << c.what;
  }
}

TEST_F(RunPreparationTest, R2336AndR2338ModulesNeedASpecialSource) {
  configuration.AppendR2338Connector("0102001", 0, 3);
  configuration.AppendR2338Connector("0103001", 0, 4);
  SetNumber("EXT_CLOCK_INPUT", "0102001", 0);
  SetNumber("EXT_CLOCK_INPUT", "0103001", 2);
  SetNumber("CLK_GEN", ClockPin(), 0);
  Prepared prepared = Prepare();
  EXPECT_EQ(prepared.state, 2);
  EXPECT_EQ(prepared.message,
            "The external clock input of R2338A (clock-group:1/module-number:5) needs a special "
            "clock source of the clock module")
      << "the second module, numbered from 1";
  SetNumber("CLK_GEN", ClockPin(), 8);
  EXPECT_EQ(Prepare().tokens, Strings{});

  configuration.AppendR2336Connector("0102001");
  SetNumber("CLK_GEN", ClockPin(), 3);
  prepared = Prepare();
  EXPECT_EQ(prepared.tokens, Strings{"SPECIAL_CLOCK_SOURCE_REQUIRED_ON_SPECIAL_MODULE"});
  EXPECT_EQ(prepared.message, "R2336A needs a special clock source of the clock module");
}

TEST_F(RunPreparationTest, OnlyAChangedSequenceIsCompiled) {
  SequenceParser* sequences = KessAdmTransActionHdlg::GetSequenceParser();
  EXPECT_EQ(Prepare().state, 0);
  EXPECT_EQ(KessAdmTransActionHdlg::IsSequenceChanged(), 0);
  // A text the compile refuses shows whether the preparation compiled it.
  Dstring sequence, events;
  sequences->GetSequenceAndEvents(sequence, events);
  sequences->SetSequenceAndEvents("(2.5,'',(SEQ))", events);
  Prepared prepared = Prepare();
  EXPECT_EQ(prepared.tokens, Strings{"SEQ_VERSION_ERROR"});
  EXPECT_NE(KessAdmTransActionHdlg::IsSequenceChanged(), 0) << "a failed compile keeps the mark";
  sequences->SetSequenceAndEvents(sequence, events);
  EXPECT_EQ(Prepare().tokens, Strings{});
  EXPECT_EQ(KessAdmTransActionHdlg::IsSequenceChanged(), 0);
  // Unchanged, even a text the compile would refuse is left alone.
  sequences->SetSequenceAndEvents("(2.5,'',(SEQ))", events);
  KessAdmTransActionHdlg::ClearSequenceChanged();
  EXPECT_EQ(Prepare().tokens, Strings{});
  EXPECT_FALSE(sequences->RewiringInProgress());
}

}  // namespace
