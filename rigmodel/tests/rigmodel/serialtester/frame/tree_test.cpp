// tree_test.cpp - the serial tester's command tree: totals, the added command, short forms
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../commandtreewalk.h"
#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstringlist.h"
#include "lumi_language.h"
#include "parser/commandtreetables.h"

namespace {

using Strings = std::vector<std::string>;

// Pins the sizes of the generated language tables, so that a lost or doubled entry shows up as a
// changed total.
TEST(LumiTree, TotalsAreThoseOfTheSerialTesterLanguage) {
  const CommandTreeTables& t = lumi_language;
  EXPECT_EQ(t.steps, 2958);
  EXPECT_EQ(t.nodes, 475);
  EXPECT_EQ(t.bindings, 493);
  EXPECT_EQ(t.inputFormatCount, 713);
  EXPECT_EQ(t.outputFormatCount, 327);
  // The operations form a zero-terminated string of codes 1 to 5, so its length must equal the
  // number of steps.
  ASSERT_EQ(static_cast<int>(std::strlen(t.operations)), t.steps);
  std::map<char, int> steps;
  for (const char* op = t.operations; *op != 0; ++op) ++steps[*op];
  // The counts add up to the steps: 950 + 475 + 493 + 713 + 327 = 2958. Code 2 occurs once per
  // node, 3 once per binding, 4 once per input format and 5 once per output format.
  EXPECT_EQ(steps, (std::map<char, int>{{1, 950}, {2, 475}, {3, 493}, {4, 713}, {5, 327}}));

  // A set and a query with the same codes count as one command.
  std::set<std::pair<int, int>> commands;
  // The set keeps a pair of codes once, so the 493 bindings shrink to 336 commands.
  for (const TreeBinding& b : ReadTree(t)) commands.insert({b.opCode, b.subCode});
  EXPECT_EQ(commands.size() + 1, 337u) << "336 with SOURce:OUTPut:STATe, which code adds";
}

TEST(LumiTree, MasksCarryTheCommonAndServiceBits) {
  int common = 0, hiddenDiagnostic = 0, diagnostic = 0;
  for (const TreeBinding& b : ReadTree(lumi_language)) {
    if (b.mask & 0x20000000) ++common;
    if (b.opCode == 10) {
      ++diagnostic;
      if (b.mask & 0x40000000) ++hiddenDiagnostic;
    }
    if (b.opCode == 11) {
      EXPECT_EQ(b.mask & 0x40, 0x40) << b.subCode << " stands alone";
    }
  }
  EXPECT_EQ(hiddenDiagnostic, diagnostic) << "every DIAGnostic binding is a service command";
  EXPECT_EQ(common, 18) << "*CLS *ESE *ESE? *ESR? *IDN? *SRE *SRE? *OPC *OPC? *STB? *WAI *OPT? "
                           "*PSC *PSC? *TST? *SAV *RCL *RST";
}

// The position in this array is also the position in workers, so Worker(0) is the one for slot 1,
// and the log names it w1.
constexpr int kSlots[] = {1, 2, 5, 10, 11};

// The tree as the application builds it, with workers that keep the parcels they receive.
class LumiTreeTest : public LumiFixture {
protected:
  // Start must come first, because the recorders are plugged into the application it creates. They
  // take the place of the workers in these slots, so commands are logged and not carried out.
  void SetUp() override {
    ASSERT_TRUE(Start());
    for (int slot : kSlots) {
      workers.push_back(std::make_unique<RecordingWorker>(lumi.get(), "w" + std::to_string(slot), log));
      lumi->PlugWorker(static_cast<LumiApplication::WorkerSlot>(slot), workers.back().get());
    }
  }
  // The application holds plain pointers to the recorders, and members of this class are destroyed
  // before those of its base. Resetting lumi here makes sure it goes first.
  void TearDown() override { lumi.reset(); }
  RecordingWorker& Worker(std::size_t index) { return *workers[index]; }
  // item 0 as text, the rest as numbers
  static Strings Items(const DataParcel& parcel) {
    Strings items;
    for (unsigned long i = 0; i < parcel.length(); ++i) {
      Dstring text;
      // GetValue returns 0 when the item could be read as text; otherwise the item is taken as a
      // number.
      if (parcel[i].GetValue(text) == 0) {
        items.push_back(text.c_str());
      } else {
        items.push_back(std::to_string(parcel[i].u()));
      }
    }
    return items;
  }

  std::vector<std::unique_ptr<RecordingWorker>> workers;
};

TEST_F(LumiTreeTest, TheAddedCommandMakesTwoNodesAndTwoBindings) {
  DstringList lines;
  ConditionList conditions;
  ASSERT_LT(parser.ListTree(":_S275XA", 20, lines, conditions), 2);
  std::set<std::string> nodes;
  unsigned long bindings = 0;
  for (unsigned long i = 0; i < lines.length(); ++i) {
    std::string name = lines[i].c_str();
    name = name.substr(0, name.find_first_of(" ?"));
    if (name.find(':') == std::string::npos) continue;  // the handle's own routing
    ++bindings;
    // Collects the path and all its prefixes: A:B:C adds A, A:B and, after the loop, A:B:C. The
    // set counts a shared prefix once, which turns the list of bindings into a count of nodes.
    for (std::size_t colon = name.find(':'); colon != std::string::npos;
         colon = name.find(':', colon + 1))
      nodes.insert(name.substr(0, colon));
    nodes.insert(name);
  }
  // 493 bindings from the tables and two for the added command.
  EXPECT_EQ(bindings, 495u);
  EXPECT_EQ(nodes.size(), 477u + 1u) << "nodes below the handle, and the handle";
  EXPECT_NE(parser.Exists(":_S275XA:SOUR:OUTP:STAT"), 0);

  log.clear();
  // Leaves out STAT, and the spelling with STAT below must reach the same worker. ON and 0 arrive
  // as the numbers 1 and 0.
  EXPECT_EQ(Call(kA, ":_A:SOUR2:OUTP ON"), 0);
  EXPECT_EQ(log.front(), "w1 check 1.47");
  EXPECT_EQ(Items(Worker(0).lastParameters), Strings{"1"});
  EXPECT_EQ(Call(kA, ":_A:SOUR:OUTP:STAT 0"), 0);
  EXPECT_EQ(Items(Worker(0).lastParameters), Strings{"0"});
}

TEST_F(LumiTreeTest, ShortFormsAndParcelsReachTheWorkers) {
  struct Case {
    const char* command;
    const char* logged;  // nullptr: the parser refuses the header
    Strings header;
    Strings parameters;
  };
  // The header parcel holds the handle and then one number per indexed node, 1 where the command
  // gives none: MOD2:CONN3 yields _A, 2, 3. VAL is refused below SOUR, where only VALUE fits, but
  // accepted below SENS. Empty parameters mean that they are not compared.
  const Case cases[] = {
      {":_A:RST", "w11 check 11.6", {"_A"}, {}},
      {":_A:*RST", "w11 check 11.6", {"_A"}, {}},
      {":_A:SOUR:FREQ:VALUE 1E9", "w1 check 1.43", {"_A", "1"}, {}},
      {":_A:SOUR:FREQ:VAL 1E9", nullptr, {}, {}},
      {":_A:SENS:FREQ:VAL 1E9", "w2 check 4.43", {"_A", "1"}, {}},
      {":_A:DIAG:MOD2:CONN3:CAL 1", "w10 check 10.317", {"_A", "2", "3"}, {"1"}},
      {":_A:FETC:BURS:BCO?", "w5 query 5.135", {"_A", "1"}, {}},
      {":_A:FETC:SENS2:BURS:BCO?", "w5 query 5.135", {"_A", "2"}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    const int status = Call(kA, c.command);
    if (c.logged == nullptr) {
      EXPECT_EQ(status, 1) << c.command;
      EXPECT_TRUE(log.empty()) << c.command;
      // Throws away the refusal's error, so that it does not turn up in a later case's failure
      // text.
      TakeErrors(kA);
      continue;
    }
    ASSERT_FALSE(log.empty()) << c.command << " " << ::testing::PrintToString(TakeErrors(kA));
    EXPECT_EQ(log.front(), c.logged) << c.command;
    const std::string name = std::string(c.logged).substr(0, std::string(c.logged).find(' '));
    RecordingWorker* worker = nullptr;
    // Finds the recorder from the expected log text: "w10 check 10.317" gives w10, which matches
    // slot 10 at index 3.
    for (std::size_t i = 0; i < workers.size(); ++i)
      if ("w" + std::to_string(kSlots[i]) == name) worker = workers[i].get();
    ASSERT_NE(worker, nullptr) << c.command;
    EXPECT_EQ(Items(worker->lastHeader), c.header) << c.command;
    if (!c.parameters.empty()) {
      EXPECT_EQ(Items(worker->lastParameters), c.parameters) << c.command;
    }
  }
}

TEST_F(LumiTreeTest, TheHeaderListMarksCommonCommandsAndHidesServiceCommands) {
  EXPECT_EQ(Call(kA, ":_A:SYST:HELP:HEAD?"), 0);
  // Refers to the fixture's answer without copying it, so another Call in this test would change
  // the list under the checks.
  const std::string& list = answer;
  // A line break right after the name shows an entry without a suffix, as for *ESE, which has both
  // a command and a query. /nquery/ marks one without a query and /qonly/ one that is only a
  // query.
  for (const char* shown : {"*CLS/nquery/", "*IDN?/qonly/", "*ESE\n", "*RST/nquery/",
                            ":SYSTem:BEEPer:VOLume\n", ":STATus:PRESet/nquery/",
                            "[SOURce{?:?}]:OUTPut:[STATe]\n", "FETCh:[SENSe{?:?}]:BURSt:BCOunt?"}) {
    EXPECT_NE(list.find(shown), std::string::npos) << shown;
  }
  for (const char* hidden : {"DIAGnostic:", "CLIent", "DLIst", "DWORd", "FETCh:SOCKet",
                             "MEASured:TEMPerature", "LOOP:STATe", "LOOP:BIOS"}) {
    EXPECT_EQ(list.find(hidden), std::string::npos) << hidden;
  }
  EXPECT_NE(list.find("LOOP:WAIT?"), std::string::npos) << "FETCh commands without the bit show";
}

}  // namespace
