// terminalpin_test.cpp - a terminal's pin reads and clearing a pin's assignment without a release
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "../frameworkfixture.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "kessport.h"
#include "kessterminal.h"
#include "rigmodel/kessschemegeneral.h"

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

// The demonstration system behind _GEN with data port 1, its terminal T1 on the generator
// connector 0102001 in format R1; the last command leaves the context current.
class TerminalPinOnDemo : public DemoModelFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    FitDemoPins();
    Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",2");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001)");
    Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM R1");
    ASSERT_EQ(TerminalText(), "\"T1,0,1,1\"");
    port = Handler::GetSchemeHandler()->PortAt(0, 1);
    ASSERT_NE(port, nullptr);
  }
  std::string TerminalText() {
    return Answer(":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"0102001\"");
  }
  ExState InTransaction(const std::function<ExState()>& step) {
    ExState state = Handler::BeginTransaction(conditions);
    Raise(state, step());
    return Raise(state, Handler::EndTransaction(VcRcNewRecord, conditions));
  }

  KessPort* port = nullptr;
  ConditionList conditions;
};

// Unassigning clears the pin's terminal text but leaves its format; assigning writes the text
// again without the release and format reset of a connect.
TEST_F(TerminalPinOnDemo, AssignmentsWriteTheTerminalTextWithoutReleasingThePin) {
  const Dstring pin("0102001");
  EXPECT_EQ(InTransaction([&] { return port->UnassignTerminalPin(1, "_GEN", pin, conditions); }),
            0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(TerminalText(), "\"\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM?"), "R1");
  EXPECT_EQ(
      InTransaction([&] { return port->AssignTerminalPin("_GEN", pin, 0, 1, 1, conditions); }), 0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(TerminalText(), "\"T1,0,1,1\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM?"), "R1");
  EXPECT_EQ(
      InTransaction([&] { return port->DisconnectTerminalPin(1, "_GEN", pin, conditions); }), 0);
  EXPECT_EQ(TerminalText(), "\"\"");
}

TEST_F(TerminalPinOnDemo, ThePortReadsAndWritesATerminalBySuffix) {
  Dstring product;
  EXPECT_EQ(port->GetTerminalModuleId(1, product, conditions), 0);
  EXPECT_EQ(product, Dstring("R2316A"));
  EXPECT_EQ(port->SetTerminalName(2, "CLK", conditions), 0);
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM2:NAME?"), "\"CLK\"");
  EXPECT_EQ(port->SetTerminalUid(2, 4711, conditions), 0);
  DataItem uid;
  EXPECT_EQ(port->GetTerminalUid(2, uid, conditions), 0);
  EXPECT_EQ(uid.u(), 4711u);
  int accepts = 0;
  EXPECT_EQ(port->PinAcceptsTerminal(2, "0102002", accepts, conditions), 0);
  EXPECT_EQ(accepts, 1);
  EXPECT_EQ(port->PinAcceptsTerminal(2, "CLK1:MCLK", accepts, conditions), 0);
  EXPECT_EQ(accepts, 0);
  EXPECT_TRUE(Tokens(conditions).empty());
  // A suffix past the terminals names none.
  Dstring name;
  EXPECT_EQ(port->GetTerminalName(3, name, conditions), 2);
  DataItem type;
  EXPECT_EQ(port->GetTerminalMeasType(3, type, conditions), 2);
  EXPECT_EQ(port->SetTerminalUid(0, 1, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings(3, "KESS_INVALID_TERM_SUFFIX"));
}

}  // namespace
