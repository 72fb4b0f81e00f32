// portlock_test.cpp - the port-architecture lock on data port 1 while a use case is set
#include <gtest/gtest.h>

#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/transactionengine.h"
#include "kessport.h"
#include "kessterminal.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/vyrinstkess.h"
#include "storerecallfixture.h"

namespace {

// The demo modules with a real port scheme in place of the recording one; the analyzer pins
// 0103001 to 0103003 serve output ports (the first two are the two connectors of one channel,
// which share their "TERMINAL" text).
class PortLockTest : public StoreRecallFixture {
protected:
  void SetUp() override {
    Describe(DemoModules());
    ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
    kess->SetHandler(KessHandlerGroup::Scheme, &ports);
    DataParcel product;
    product.append(DataItem(Dstring("R2319A")));
    for (const char* pin : {"0103001", "0103002", "0103003"}) {
      ASSERT_EQ(Commit("PRODNO", pin, product), 0);
      ASSERT_EQ(Commit("CONNTYPE", pin, Parcel(1ul)), 0);
    }
  }

  // The message's status and the tokens it left, with the feature text of a lock.
  Strings Outcome(const std::string& message) {
    const int status = Call(message);
    Strings outcome{std::to_string(status)};
    ConditionList& errors = *kess->ClientErrors(kClient);
    for (const std::string& token : Tokens(errors)) outcome.push_back(token);
    errors.length(0);
    return outcome;
  }

  KessSchemeGeneral ports;
};

TEST_F(PortLockTest, DataPortOneIsFrozenWhileTheUseCaseIsSet) {
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2;:_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2;"
                    ":_T:SGEN:PPUL:APP \"INPUT_PORT\",1"),
            Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM1 (@0103001)"), Strings{"0"});
  ports.SetMuxMode(1);
  const Strings locked{"1", "FWFW_LOCKED_PROPERTY"};
  for (const char* message :
       {":_T:SGEN:CONN:PDAT1:TERM2 (@0103002)", ":_T:SGEN:CONN:PDAT2:TERM1 (@0103001)",
        ":_T:SGEN:PDAT1:DEL", ":_T:SGEN:PDAT1:TERM:APP", ":_T:SGEN:PDAT1:TERM2:DEL",
        ":_T:SGEN:PDAT1:TERM2:MOVE -1", ":_T:SGEN:CONN:PDAT1:TERM1:REM"})
    EXPECT_EQ(Outcome(message), locked) << message;
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM2:TRY? (@0103002);"
                    ":_T:SGEN:CONN:PDAT2:TERM1:TRY? (@0103001);"
                    ":_T:SGEN:CONN:PDAT2:TERM1:TRY? (@0103002)"),
            Strings{"0"});
  EXPECT_EQ(Outcome(":_T:SGEN:PDAT2:TERM:APP;:_T:SGEN:PDAT2:TERM1:MOVE 1;"
                    ":_T:SGEN:CONN:PDAT2:TERM1 (@0103002)"),
            Strings{"0"});
  EXPECT_EQ(ports.TotalTerminalCount(), 6u);
  ports.SetMuxMode(0);
  // A port cannot go in the message that also addresses one of its terminals.
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM1:REM;:_T:SGEN:PDAT1:DEL"),
            (Strings{"1", "KESS_PORT_DELETE_AND_ACCESS_ERROR"}));
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM1:REM"), Strings{"0"});
  EXPECT_EQ(Outcome(":_T:SGEN:PDAT1:DEL"), Strings{"0"});
  EXPECT_EQ(ports.GetPortCount(0), 1u);
}

// What the segment editor, the channel combination and the setting import ask of the scheme.
TEST_F(PortLockTest, TheSchemeServicesListAndClearThePorts) {
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2;:_T:SGEN:PPUL:APP \"INPUT_PORT\",1;"
                    ":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",1"),
            Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM2 (@0103001)"), Strings{"0"});
  DstringList numbers;
  ports.ListOutputDataPorts(numbers);
  ASSERT_EQ(numbers.length(), 2u);
  EXPECT_STREQ(numbers[1].c_str(), "2");
  DstringList inputs;
  ports.ListInputDataPorts(inputs);
  EXPECT_EQ(inputs.length(), 0u);
  DstringList pins;
  ConditionList problems;
  ASSERT_EQ(ports.GetPortBySuffix(1, pins, problems), 0);
  ASSERT_EQ(pins.length(), 2u);
  EXPECT_STREQ(pins[0].c_str(), "");
  EXPECT_STREQ(pins[1].c_str(), "0103001");
  EXPECT_EQ(ports.ClearTerminalPin(0, 1, 2, problems), 0);
  EXPECT_EQ(ports.ClearTerminalPin(2, 9, 9, problems), 0);  // no such list: nothing
  DstringList cleared;
  ports.GetPortBySuffix(1, cleared, problems);
  EXPECT_STREQ(cleared[1].c_str(), "");
  EXPECT_EQ(ports.GetPortBySuffix(3, cleared, problems), 2);
  EXPECT_EQ(ports.ClearTerminalPin(1, 2, 1, problems), 2);
  EXPECT_EQ(Tokens(problems),
            Strings(2, "KESS_SCHEME_INVALID_PORT_SUFFIX"));
  EXPECT_EQ(ports.DeleteAllPorts(problems), 0);
  EXPECT_EQ(ports.GetPortCount(0) + ports.GetPortCount(1), 0u);
}

// Sorting by pin puts unconnected terminals first, then the pins in ascending order, and
// every connected pin's "TERMINAL" text follows its new number.
TEST_F(PortLockTest, SortingByPinRenumbersTheTerminalTexts) {
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",3"), Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM1 (@0103003);:_T:SGEN:CONN:PDAT1:TERM3 (@0103001)"),
            Strings{"0"});
  KessPort& port = *ports.PortAt(0, 1);
  ConditionList problems;
  ASSERT_EQ(KessAdmTransActionHdlg::BeginTransaction(problems), 0);
  EXPECT_EQ(port.SortTerminalsByPin("_T", 0, 1, problems), 0);
  EXPECT_EQ(KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, problems), 0);
  EXPECT_EQ(Tokens(problems), Strings{});
  const char* names[] = {"T2", "T3", "T1"};
  const char* pins[] = {"", "0103001", "0103003"};
  for (unsigned long t = 1; t <= 3; ++t) {
    EXPECT_STREQ(port.TerminalAt(t)->GetName().c_str(), names[t - 1]);
    EXPECT_STREQ(port.TerminalAt(t)->GetPin().c_str(), pins[t - 1]);
  }
  EXPECT_EQ(port.FindFirstUnconnectedTerminal(), 1u);
  DataParcel text;
  ASSERT_EQ(KessAdmTransActionHdlg::GetProperty("TERMINAL", "0103003", text, problems), 0);
  EXPECT_STREQ(text[0].s().c_str(), "T1,0,1,3");

  // A reorder names the terminals to put first, by their current numbers.
  const unsigned long order[] = {3, 2};
  ASSERT_EQ(KessAdmTransActionHdlg::BeginTransaction(problems), 0);
  EXPECT_EQ(port.ReorderTerminals(2, order, "_T", 0, 1, 0, problems), 0);
  EXPECT_EQ(KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, problems), 0);
  EXPECT_STREQ(port.TerminalAt(1)->GetName().c_str(), "T1");
  EXPECT_STREQ(port.TerminalAt(2)->GetName().c_str(), "T3");
  EXPECT_STREQ(port.TerminalAt(3)->GetName().c_str(), "T2");
  text.length(0);
  ASSERT_EQ(KessAdmTransActionHdlg::GetProperty("TERMINAL", "0103003", text, problems), 0);
  EXPECT_STREQ(text[0].s().c_str(), "T1,0,1,1");
}

}  // namespace
