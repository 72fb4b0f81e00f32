// portlock_test.cpp - the port scheme on described modules: the architecture lock, channels and deskew
#include <gtest/gtest.h>

#include "../storerecallfixture.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "kessport.h"
#include "kessterminal.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/vyrinstkess.h"

namespace {

// The demo modules with a real port scheme in place of the recording one; the analyzer pins
// 0103001 to 0103003 serve output ports (the first two are the two connectors of one channel,
// which share their "TERMINAL" text).
class PortLockTest : public StoreRecallFixture {
protected:
  void SetUp() override {
    Describe(modules);
    ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
    kess->SetHandler(KessHandlerGroup::Scheme, &ports);
    DataParcel product;
    product.append(DataItem(Dstring("R2319A")));
    for (const char* pin : {"0103001", "0103002", "0103003"}) {
      ASSERT_EQ(Commit("PRODNO", pin, product), 0);
      ASSERT_EQ(Commit("CONNTYPE", pin, Parcel(1ul)), 0);
    }
  }

  // The message's status and the tokens it left.
  Strings Outcome(const std::string& message) {
    const int status = Call(message);
    Strings outcome{std::to_string(status)};
    ConditionList& errors = *kess->ClientErrors(kClient);
    for (const std::string& token : Tokens(errors)) outcome.push_back(token);
    lastMessages.clear();
    for (unsigned long i = 0; i < errors.length(); ++i)
      lastMessages.push_back(errors[i].message.c_str());
    errors.length(0);
    return outcome;
  }

  // Fits the generator pins as "R2316A" generator outputs with the given connectors per
  // channel.
  void FitGeneratorPins(unsigned long connectorsPerChannel) {
    for (const char* pin : {"0102001", "0102002", "0102003", "0102004"}) {
      ASSERT_EQ(Commit("PRODNO", pin, Parcel(Dstring("R2316A"))), 0);
      ASSERT_EQ(Commit("CONNTYPE", pin, Parcel(2ul)), 0);
      ASSERT_EQ(Commit("NR_OF_CONNECTORS", pin, Parcel(connectorsPerChannel)), 0);
    }
  }

  std::vector<ModuleSpec> modules = DemoModules();
  KessSchemeGeneral ports;
  // The finished message texts of the last Outcome's conditions.
  Strings lastMessages;
};

// Module 2 holds two front ends of two connectors each, "A Q" and "B Q", every connector
// with a terminal text of its own.
class TwoConnectorChannels : public PortLockTest {
protected:
  TwoConnectorChannels() {
    modules[1] = {"STG", "S2313A", "FE_S2313A, FE_S2313A",
                  {"GENERATOR1 A Q", "GENERATOR1 B Q", "GENERATOR2 A Q", "GENERATOR2 B Q"}};
  }
};

// Module 2 combines channels: four front ends whose connectors 1 to 4 are the model's pins.
class CombinedChannels : public PortLockTest {
protected:
  CombinedChannels() {
    modules[1] = {"GEN", "R2396A", "R2393A, R2393A, R2393A, R2393A",
                  {"GENERATOR1 Q", "GENERATOR2 Q", "GENERATOR3 Q", "GENERATOR4 Q"}};
  }
};

TEST_F(PortLockTest, DataPortOneIsFrozenWhileTheUseCaseIsSet) {
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2;:_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2;"
                    ":_T:SGEN:PPUL:APP \"INPUT_PORT\",1"),
            Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM1 (@0103001)"), Strings{"0"});
  ports.SetMuxMode(1);
  const Strings locked{"1", "FWFW_LOCKED_PROPERTY"};
  const struct {
    const char* message;
    const char* feature;
  } refusals[] = {
      {":_T:SGEN:CONN:PDAT1:TERM2 (@0103002)", "port architecture (terminal connection)"},
      {":_T:SGEN:CONN:PDAT2:TERM1 (@0103001)", "port architecture (locked terminal connection)"},
      {":_T:SGEN:PDAT1:DEL", "port architecture (port deletion)"},
      {":_T:SGEN:PDAT1:TERM:APP", "port architecture (terminal insertion)"},
      {":_T:SGEN:PDAT1:TERM2:DEL", "port architecture (terminal deletion)"},
      {":_T:SGEN:PDAT1:TERM2:MOVE -1", "port architecture (terminal movement)"},
      {":_T:SGEN:CONN:PDAT1:TERM1:REM", "port architecture (terminal disconnection)"},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(Outcome(r.message), locked) << r.message;
    ASSERT_EQ(lastMessages.size(), 1u) << r.message;
    EXPECT_NE(lastMessages[0].find(r.feature), std::string::npos)
        << r.message << ": " << lastMessages[0];
  }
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

// Deskew puts the data ports aside under a temporary port of its own and gets them back; the
// sequence parser hears of appended and deleted data ports only.
TEST_F(PortLockTest, TheDeskewSchemePutsTheDataPortsAside) {
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"A\";"
                    ":_T:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"B\";:_T:SGEN:PPUL:APP \"INPUT_PORT\",1"),
            Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PDAT1:TERM2 (@0103001)"), Strings{"0"});
  EXPECT_EQ(sequences.portHooks, (Strings{"add 1", "add 2"}));
  sequences.portHooks.clear();

  ConditionList problems;
  ASSERT_EQ(ports.StartDeskewScheme("0102001", 1, problems), 0);
  ASSERT_EQ(ports.GetPortCount(0), 1u);
  const KessPort& temporary = *ports.PortAt(0, 1);
  EXPECT_STREQ(temporary.GetName().c_str(), "P_DSKEW");
  EXPECT_STREQ(temporary.GetType().c_str(), "INPUT_PORT");
  EXPECT_EQ(temporary.GetSpecies(), 0);
  ASSERT_EQ(temporary.GetTerminalCount(), 1u);
  EXPECT_STREQ(temporary.TerminalAt(1)->GetName().c_str(), "T_DSKEW");
  EXPECT_STREQ(temporary.TerminalAt(1)->GetPin().c_str(), "0102001");
  // Three ports and four terminals took 100 to 106 before.
  EXPECT_EQ(temporary.GetUid(), 107u);
  EXPECT_EQ(temporary.TerminalAt(1)->GetUid(), 108u);
  EXPECT_EQ(ports.GetPortCount(1), 1u);
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:LIST?"), Strings{"0"});
  EXPECT_EQ(response, "\"P_DSKEW\"");
  EXPECT_EQ(sequences.portHooks, Strings{});

  // A second start replaces the temporary port and keeps the ports put aside first.
  ASSERT_EQ(ports.StartDeskewScheme("", 0, problems), 0);
  EXPECT_EQ(ports.GetPortCount(0), 0u);
  ASSERT_EQ(ports.EndDeskewScheme(problems), 0);
  EXPECT_EQ(ports.EndDeskewScheme(problems), 0);  // none installed: nothing happens
  ASSERT_EQ(Outcome(":_T:SGEN:PDAT:LIST?"), Strings{"0"});
  EXPECT_EQ(response, "\"A\",\"B\"");
  DstringList pins;
  ASSERT_EQ(ports.GetPortBySuffix(1, pins, problems), 0);
  ASSERT_EQ(pins.length(), 2u);
  EXPECT_STREQ(pins[1].c_str(), "0103001");
  EXPECT_EQ(Tokens(problems), Strings{});

  ASSERT_EQ(Outcome(":_T:SGEN:PDAT1:DEL"), Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:PPUL1:DEL"), Strings{"0"});
  EXPECT_EQ(sequences.portHooks, Strings{"remove 1"});
}

// The two connectors of a two-connector channel go to one port; a refused connection leaves
// the model and the pins' terminal texts as they were.
TEST_F(TwoConnectorChannels, TheConnectorsOfAChannelShareOnePort) {
  FitGeneratorPins(2);
  ASSERT_EQ(Commit("PIN_IN_CHANNEL", "0102001", Parcel(1ul)), 0);
  ASSERT_EQ(Commit("PIN_IN_CHANNEL", "0102002", Parcel(2ul)), 0);
  ASSERT_EQ(Outcome(":_T:SGEN:PPUL:APP \"INPUT_PORT\",2;:_T:SGEN:PPUL:APP \"INPUT_PORT\",2"),
            Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1 (@0102001)"), Strings{"0"});
  const Strings refused{"1", "KESS_CONNECT_DUAL_FRONTEND_PINS_ON_SAME_PORT"};
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL2:TERM1 (@0102002)"), refused);
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL2:TERM1 (@0102004,0102002)"), refused);
  EXPECT_STREQ(ports.PortAt(1, 2)->TerminalAt(1)->GetPin().c_str(), "");
  EXPECT_STREQ(ports.PortAt(1, 2)->TerminalAt(2)->GetPin().c_str(), "");
  EXPECT_EQ(Text("TERMINAL", "0102004"), "");
  EXPECT_EQ(Text("TERMINAL", "0102002"), "");
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM2 (@0102002)"), Strings{"0"});
  EXPECT_EQ(Text("TERMINAL", "0102001"), "T1,1,1,1");
  EXPECT_EQ(Text("TERMINAL", "0102002"), "T2,1,1,2");
  // From the second connector's side: the first may not leave the port either.
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1:REM"), Strings{"0"});
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL2:TERM1 (@0102001)"), refused);
  // Connectors of single-connector channels go anywhere.
  ASSERT_EQ(Commit("NR_OF_CONNECTORS", "0102003", Parcel(1ul)), 0);
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL2:TERM1 (@0102003,0102004)"), Strings{"0"});
}

// On a module that combines channels, a pin inside a head's combination takes no terminal;
// the head lists its partners, and a wider mode takes the terminals of its new partners.
TEST_F(CombinedChannels, ChannelAddModesDecideWhichGeneratorPinsConnect) {
  FitGeneratorPins(1);
  ASSERT_EQ(Commit("CAC_MODE", "0102004", Parcel(1ul)), 0);
  ASSERT_EQ(Outcome(":_T:SGEN:PPUL:APP \"INPUT_PORT\",3"), Strings{"0"});
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1 (@0102003)"),
            (Strings{"1", "KESS_CONNECTION_NOT_ALLOWED_IN_CAC_MODE"}));
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1:TRY? (@0102003);:_T:SGEN:CONN:PPUL1:TRY? (@0102003);"
                    ":_T:SGEN:CONN:PPUL1:TERM1:TRY? (@0102004,0102002)"),
            Strings{"0"});
  EXPECT_EQ(response, "FALS;FALS;TRUE");
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1 (@0102004,0102002)"), Strings{"0"});
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1? ALL;:_T:SGEN:CONN:PPUL1:TERM1?"), Strings{"0"});
  EXPECT_EQ(response, "(@0102004,0102003);(@0102004)");

  ASSERT_EQ(Outcome(":_T:SGEN:PPUL1:TERM1:OUTP:CAC D4"), Strings{"0"});
  EXPECT_EQ(Text("TERMINAL", "0102002"), "");
  EXPECT_STREQ(ports.PortAt(1, 1)->TerminalAt(2)->GetPin().c_str(), "");
  EXPECT_EQ(Text("TERMINAL", "0102004"), "T1,1,1,1");
  ASSERT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM1? ALL"), Strings{"0"});
  EXPECT_EQ(response, "(@0102004,0102003,0102002,0102001)");
  EXPECT_EQ(Outcome(":_T:SGEN:CONN:PPUL1:TERM2 (@0102001)"),
            (Strings{"1", "KESS_CONNECTION_NOT_ALLOWED_IN_CAC_MODE"}));
}

}  // namespace
