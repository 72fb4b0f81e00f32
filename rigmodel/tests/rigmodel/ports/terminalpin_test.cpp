// terminalpin_test.cpp - a terminal's pin reads and clearing a pin's assignment without a release
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "../frameworkfixture.h"
#include "sessions/instrument/propertyvalues.h"
#include "kessterminal.h"

namespace {

using Handler = KessAdmTransActionHdlg;
using Strings = std::vector<std::string>;

// A terminal of an input port on the demonstration system's first generator connector
// 0102001, with the test application's context current.
class TerminalPin : public FrameworkFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Handler::SetCurrent(&app.context);
    terminal = std::make_unique<KessTerminal>("CLK", "INPUT_PORT");
  }
  void TearDown() override { Handler::SetCurrent(nullptr); }

  ExState InTransaction(const std::function<ExState()>& step) {
    ExState state = Handler::BeginTransaction(conditions);
    state = std::max(state, step());
    return std::max(state, Handler::EndTransaction(VcRcNewRecord, conditions));
  }

  std::unique_ptr<KessTerminal> terminal;  // made once the context is current
};

TEST_F(TerminalPin, AnUnconnectedTerminalReadsNoModule) {
  Dstring product("stale");
  EXPECT_EQ(terminal->ReadModuleId(product, conditions), 2);
  DataItem type;
  EXPECT_EQ(terminal->ReadMeasType(type, conditions), 2);
  EXPECT_EQ(ConditionTokens(),
            (Strings{"KESS_TERMINAL_NOT_CONNECTED", "KESS_TERMINAL_NOT_CONNECTED"}));
  EXPECT_EQ(product, Dstring("stale"));
}

TEST_F(TerminalPin, ThePinGivesItsProductTextAndItsMeasurementTypeItem) {
  terminal->SetPin("0102001");
  ASSERT_EQ(Commit("PRODNO", "0102001", One(Dstring("FE_R2316A"))), 0);
  Dstring product;
  EXPECT_EQ(terminal->ReadModuleId(product, conditions), 0);
  EXPECT_EQ(product, Dstring("FE_R2316A"));
  EXPECT_TRUE(ConditionTokens().empty());

  ASSERT_EQ(Commit("MEAS_TYPE", "0102001", One(5ul)), 0);
  DataItem type;
  EXPECT_EQ(terminal->ReadMeasType(type, conditions), 0);
  EXPECT_EQ(type.ValueType(), DIuintT);
  EXPECT_EQ(type.u(), 5u);
}

TEST_F(TerminalPin, OnlyConnectorsCarryTheTerminalProperty) {
  int has = 0;
  EXPECT_EQ(KessTerminal::PinHasTerminalProperty("0102001", has, conditions), 0);
  EXPECT_EQ(has, 1);
  has = 1;
  EXPECT_EQ(KessTerminal::PinHasTerminalProperty("CLK1:MCLK", has, conditions), 0);
  EXPECT_EQ(has, 0);
}

// The demonstration system behind _GEN, whose last command leaves its context current.
class TerminalPinOnDemo : public DemoModelFixture {};

TEST_F(TerminalPinOnDemo, UnassigningClearsTheTextButLeavesThePinsFormat) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",1");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001)");
  Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM R1");
  const std::string text = ":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"0102001\"";
  ASSERT_EQ(Answer(text), "\"T1,0,1,1\"");
  ConditionList conditions;
  ExState state = Handler::BeginTransaction(conditions);
  Raise(state, KessTerminal::UnassignPin("_GEN", "0102001", conditions));
  Raise(state, Handler::EndTransaction(VcRcNewRecord, conditions));
  EXPECT_EQ(state, 0) << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(Answer(text), "\"\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM?"), "R1");
}

}  // namespace
