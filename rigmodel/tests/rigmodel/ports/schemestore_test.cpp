// schemestore_test.cpp - the port scheme kept in a setting: store, recall, malformed settings
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"
#include "settingsdb/stsetting.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

// A list item of a hand-made setting: its name, value and sub-list.
struct Node {
  std::string name;
  DataParcel value;
  std::vector<Node> children;
};

DataParcel Values(std::initializer_list<DataItem> items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

DataItem Num(unsigned long value) { return DataItem(value); }
DataItem Str(const char* text) { return DataItem(Dstring(text)); }

void AddNodes(STSetting& setting, const std::vector<Node>& nodes, ConditionList& conditions) {
  for (const Node& node : nodes) {
    setting.AddListItem(Dstring(node.name.c_str()), node.value, conditions);
    if (node.children.empty()) continue;
    setting.Change2SubList();
    AddNodes(setting, node.children, conditions);
    setting.Change2UpperList();
  }
}

// The demo system with two data ports and a pulse port, terminals connected and named.
class SchemeStoreTest : public DemoModelFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    FitDemoPins();
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"A\";"
           ":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"RX\";"
           ":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1,\"P\"");
    Answer(":_GEN:SGEN:CONN:PDAT2:TERM1 (@0103001,0103002);"
           ":_GEN:SGEN:CONN:PPUL1:TERM1 (@0102001)");
    Answer(":_GEN:SGEN:PDAT2:UID 7;:_GEN:SGEN:PDAT2:TERM1:REN \"X\";"
           ":_GEN:SGEN:PDAT2:TERM2:UID 9");
  }

  std::string TerminalText(const char* pin) {
    return Answer((std::string(":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"") + pin + "\"").c_str());
  }
  // What a client sees of the scheme.
  std::string Scheme() {
    return Answer(":_GEN:SGEN:PDAT:LIST?;:_GEN:SGEN:PPUL:LIST?;:_GEN:SGEN:PDAT2:UID?;"
                  ":_GEN:SGEN:PDAT2:TERM:LIST?;:_GEN:SGEN:PDAT2:TERM2:UID?;"
                  ":_GEN:SGEN:CONN:PDAT2:TERM1?;:_GEN:SGEN:CONN:PDAT2:TERM2?;"
                  ":_GEN:SGEN:CONN:PPUL1:TERM1?");
  }
  // Recalls the hand-made tree into the scheme in a firmware transaction of its own.
  ExState RecallTree(const std::vector<Node>& nodes, ConditionList& conditions) {
    Answer(":_GEN:MMEM:SETT:NAME?");  // the application's context becomes current
    STSetting setting;
    AddNodes(setting, nodes, conditions);
    Handler::BeginTransaction(conditions);
    const ExState state =
        Handler::GetSchemeHandler()->RecallFromSetting(Dstring("_GEN"), &setting, conditions);
    Handler::EndTransaction(VcRcNewRecord, conditions);
    return state;
  }
};

TEST_F(SchemeStoreTest, StoreThenRecallKeepsNamesIdentifiersAndConnections) {
  const std::string before = Scheme();
  EXPECT_EQ(before,
            "\"A\",\"RX\";\"P\";7;\"X\",\"T2\";9;(@0103001);(@0103002);(@0102001)");
  Answer(":_GEN:MMEM:SETT:SAVE \"S1\"");
  for (const char* message : {":_GEN:SGEN:CONN:PDAT2:REM", ":_GEN:SGEN:PDAT1:DEL",
                              ":_GEN:SGEN:PPUL1:DEL"})
    Answer(message);
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"NEW\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103002)");
  Answer(":_GEN:MMEM:SETT:LOAD \"S1\"");
  EXPECT_EQ(Scheme(), before);
  EXPECT_EQ(TerminalText("0103001"), "\"X,0,2,1\"");
  EXPECT_EQ(TerminalText("0103002"), "\"T2,0,2,2\"");
  EXPECT_EQ(TerminalText("0102001"), "\"T1,1,1,1\"");
}

TEST_F(SchemeStoreTest, AnEmptySchemeRecallsEmptyAndFreesEveryPin) {
  for (const char* message : {":_GEN:SGEN:CONN:PDAT2:REM", ":_GEN:SGEN:PDAT2:DEL",
                              ":_GEN:SGEN:PDAT1:DEL", ":_GEN:SGEN:CONN:PPUL1:REM",
                              ":_GEN:SGEN:PPUL1:DEL"})
    Answer(message);
  Answer(":_GEN:MMEM:SETT:SAVE \"EMPTY\"");
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"B\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103002)");
  Answer(":_GEN:MMEM:SETT:LOAD \"EMPTY\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT:NUMB?;:_GEN:SGEN:PPUL:NUMB?"), "0;0");
  EXPECT_EQ(TerminalText("0103002"), "\"\"");
}

// A stored port keeps its place, not its number, and its type even where the configuration
// allows it no more; a pin the system lacks stays free without a condition; the stored use case
// locks data port 1; a one-item value keeps the special-clock check on.
TEST_F(SchemeStoreTest, ARecalledUseCaseLocksThePortArchitecture) {
  const std::vector<Node> tree = {
      {"OTHER", Values({Num(3)}), {}},
      {"Ports",
       Values({Num(1)}),
       {{"DATA",
         {},
         {{"D",
           Values({Num(5), Str("OUTPUT_PORT"), Num(300), Num(0)}),
           {{"IN", Values({Str("0103001"), Num(301)}), {}},
            {"GONE", Values({Str("0109009"), Num(302)}), {}},
            {"OPEN", Values({Str("")}), {}}}}}},
        {"PULSE", {}, {{"Q", Values({Num(1), Str("OUTPUT_PORT"), Num(400), Num(0)}), {}}}},
        {"NOTES", Values({Str("ignored")}), {}}}},
  };
  ConditionList conditions;
  EXPECT_EQ(RecallTree(tree, conditions), 0);
  EXPECT_EQ(Tokens(conditions), Strings{});
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT:LIST?;:_GEN:SGEN:PDAT1:UID?;:_GEN:SGEN:PDAT1:TERM:LIST?;"
                   ":_GEN:SGEN:PDAT1:TERM1:UID?;:_GEN:SGEN:CONN:PDAT1:TERM1?;"
                   ":_GEN:SGEN:CONN:PDAT1:TERM2?;:_GEN:SGEN:PPUL:NUMB?;:_GEN:SGEN:PPUL1:TYPE?"),
            "\"D\";300;\"IN\",\"GONE\",\"OPEN\";301;(@0103001);(@);1;\"OUTPUT_PORT\"");
  EXPECT_EQ(TerminalText("0103002"), "\"\"");
  EXPECT_EQ(TerminalText("0102001"), "\"\"");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 1);
  EXPECT_EQ(Handler::GetSchemeHandler()->GetSpecialClock(), 1);
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PDAT1:TERM3:TRY? (@0103002)"), "FALS");
  EXPECT_EQ(Refused(":_GEN:SGEN:PDAT1:DEL"), Strings{"FWFW_LOCKED_PROPERTY"});
}

TEST_F(SchemeStoreTest, TheSpecialClockFlagTravelsWithTheScheme) {
  Handler::GetSchemeHandler()->SetSpecialClock(0);
  Answer(":_GEN:MMEM:SETT:SAVE \"NOCLOCK\"");
  Handler::GetSchemeHandler()->SetSpecialClock(1);
  Answer(":_GEN:MMEM:SETT:LOAD \"NOCLOCK\"");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetSpecialClock(), 0);
  ConditionList conditions;
  EXPECT_EQ(RecallTree({{"Ports", Values({Num(0), Num(1)}), {}}}, conditions), 0);
  EXPECT_EQ(Handler::GetSchemeHandler()->GetSpecialClock(), 1);
}

// Each malformed tree is refused before anything changes.
TEST_F(SchemeStoreTest, AMalformedSettingLeavesTheSchemeAsItWas) {
  auto port = [](DataParcel value, std::vector<Node> terminals) {
    return std::vector<Node>{
        {"Ports",
         Values({Num(0)}),
         {{"DATA", {}, {{"D", std::move(value), std::move(terminals)}}}}}};
  };
  const DataParcel good = Values({Num(1), Str("OUTPUT_PORT"), Num(1), Num(0)});
  const struct {
    const char* name;
    std::vector<Node> tree;
  } cases[] = {
      {"use case is text", {{"Ports", Values({Str("MUX")}), {}}}},
      {"use case out of range", {{"Ports", Values({Num(3)}), {}}}},
      {"special clock is text", {{"Ports", Values({Num(0), Str("x")}), {}}}},
      {"port value too short", port(Values({Num(1)}), {})},
      {"port type is a number", port(Values({Num(1), Num(2)}), {})},
      {"port identifier is text", port(Values({Num(1), Str("OUTPUT_PORT"), Str("id")}), {})},
      {"terminal pin is a number", port(good, {{"T", Values({Num(103001)}), {}}})},
      {"terminal without value", port(good, {{"T", {}, {}}})},
      {"terminal with three items", port(good, {{"T", Values({Str(""), Num(1), Num(2)}), {}}})},
      {"terminal identifier is text", port(good, {{"T", Values({Str(""), Str("1")}), {}}})},
  };
  const std::string before = Scheme();
  for (const auto& c : cases) {
    ConditionList conditions;
    EXPECT_EQ(RecallTree(c.tree, conditions), 2) << c.name;
    EXPECT_EQ(Tokens(conditions), Strings{"KESS_STORED_SCHEME_MALFORMED"}) << c.name;
    EXPECT_EQ(Scheme(), before) << c.name;
    EXPECT_EQ(TerminalText("0103001"), "\"X,0,2,1\"") << c.name;
  }
}

}  // namespace
