// commandlanguage_test.cpp - language files parse into the tree and emit the replay arrays.
#include "commandlanguage.h"
#include "tableemitter.h"
#include "sample_tables.h"

#include "parser/commandtreetables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace treegen {
namespace {

Tables TablesOf(const std::string& text) {
  CommandLanguage language;
  LanguageError error;
  EXPECT_TRUE(ParseCommandLanguage("t.cmd", text, language, error)) << error.Text();
  return EmitTables(language);
}

TEST(CommandLanguage, QueryNodeIsAddedEnteredBoundAndLeft) {
  Tables t = TablesOf("IDN? 1 1 -> unchanged\n");
  EXPECT_EQ(t.operations, (std::vector<int>{2, 1, 3, 5, 1}));
  ASSERT_EQ(t.names.size(), 4u);
  EXPECT_EQ(*t.names[0], "IDN");
  EXPECT_EQ(*t.names[1], "IDN");
  EXPECT_FALSE(t.names[2].has_value());
  EXPECT_EQ(*t.names[3], "..");
  EXPECT_EQ(t.functionTypes, (std::vector<int>{1}));
  EXPECT_EQ(t.opCodes, (std::vector<int>{1, 1}));
  EXPECT_EQ(t.parameterTypes, (std::vector<int>{2}));
  EXPECT_EQ(t.outputFormats, (std::vector<int>{8}));
}

TEST(CommandLanguage, SharedPrefixesBecomeOneNodeEnteredByShortForm) {
  Tables t = TablesOf(
      "INSTrument:HANDle:CREate? 6 1 char:string, str:string, str:string -> unchanged\n"
      "INSTrument:HANDle:DESTroy 1 1 char:string\n");
  EXPECT_EQ(t.nodes, 4);
  EXPECT_EQ(t.bindings, 2);
  EXPECT_EQ(t.operations, (std::vector<int>{2, 1, 2, 1, 2, 1, 3, 4, 4, 4, 5, 1, 2, 1, 3, 4, 1, 1, 1}));
  EXPECT_EQ(*t.names[0], "INSTrument");
  EXPECT_EQ(*t.names[1], "INST");
  EXPECT_EQ(t.inputFormats, (std::vector<int>{3, 2, 2, 3}));
  EXPECT_EQ(t.dataTypes, (std::vector<int>{5, 5, 5, 5}));
  // query parameters open with type 2, set parameters with type 0
  EXPECT_EQ(t.parameterTypes, (std::vector<int>{2, 2, 2, 2, 0}));
}

TEST(CommandLanguage, AlternativesOptionalNodesSuffixesAndMasks) {
  Tables t = TablesOf(
      "PDATa<n>:[STATe] 1 28 mask=1 char:uint(OFF ON)|num:int|omit\n"
      "PDATa<n>:[STATe]? 1 28 -> char(OFF ON)|nr1, quoted\n");
  EXPECT_EQ(t.nodeFlags, (std::vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(t.masks, (std::vector<int>{1, 0}));
  EXPECT_EQ(t.parameterTypes, (std::vector<int>{0, 1, 1, 2, 3, 2}));
  EXPECT_EQ(t.inputFormats, (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(t.outputFormats, (std::vector<int>{3, 1, 7}));
  ASSERT_TRUE(t.names[4].has_value());
  EXPECT_EQ(*t.names[4], "OFF ON");
}

TEST(CommandLanguage, StepsAreNodesTimesThreePlusBindingsAndFormats) {
  std::ifstream in(SAMPLE_LANGUAGE);
  std::stringstream text;
  text << in.rdbuf();
  Tables t = TablesOf(text.str());
  EXPECT_EQ(t.steps(), 3 * t.nodes + t.bindings + static_cast<int>(t.inputFormats.size()) +
                           static_cast<int>(t.outputFormats.size()));
  EXPECT_EQ(t.nodes, 14);
  EXPECT_EQ(t.bindings, 9);
  EXPECT_EQ(t.inputFormats.size(), 13u);
  EXPECT_EQ(t.outputFormats.size(), 10u);
}

TEST(CommandLanguage, GeneratedSourceMatchesTheEmittedTables) {
  std::ifstream in(SAMPLE_LANGUAGE);
  std::stringstream text;
  text << in.rdbuf();
  Tables t = TablesOf(text.str());
  const CommandTreeTables& g = sample_tables;
  EXPECT_EQ(g.steps, t.steps());
  EXPECT_EQ(g.nodes, t.nodes);
  EXPECT_EQ(g.bindings, t.bindings);
  for (int i = 0; i < t.steps(); ++i) EXPECT_EQ(g.operations[i], t.operations[i]) << i;
  EXPECT_EQ(g.operations[t.steps()], 0);
  for (std::size_t i = 0; i < t.names.size(); ++i) {
    if (t.names[i]) {
      EXPECT_STREQ(g.names[i], t.names[i]->c_str()) << i;
    } else {
      EXPECT_EQ(g.names[i], nullptr) << i;
    }
  }
  for (std::size_t i = 0; i < t.opCodes.size(); ++i) EXPECT_EQ(g.opCodes[i], t.opCodes[i]);
  for (std::size_t i = 0; i < t.dataTypes.size(); ++i) EXPECT_EQ(g.dataTypes[i], t.dataTypes[i]);
}

TEST(CommandLanguage, RootedLineBindsBelowEachRootWithItsOpCode) {
  Tables t = TablesOf(
      "root DP 1 SGENeral:PDATa<n>\n"
      "root DT 3 :SGENeral:PDATa<n>:TERMinal<n>\n"
      "{DP DT} OUTPut:[STATe]? 28 -> char(OFF ON)\n"
      "{DT} :INPut 56 num:float\n");
  // SGENeral, PDATa, OUTPut, STATe, TERMinal, OUTPut, STATe, INPut
  EXPECT_EQ(t.nodes, 8);
  EXPECT_EQ(t.functionTypes, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(t.opCodes, (std::vector<int>{1, 28, 3, 28, 3, 56}));
  EXPECT_EQ(t.outputFormats, (std::vector<int>{3, 3}));
  EXPECT_EQ(t.inputFormats, (std::vector<int>{1}));
}

TEST(CommandLanguage, RepeatedAnswerValuesFollowARepeatMark) {
  Tables t = TablesOf(
      "define RECORD = nr3, char(OFF ON)|nr1\n"
      "A? 1 1 -> quoted, nr1, repeat($RECORD)  # a name, a state, then records\n"
      "B? 1 2 -> repeat( nr1 )\n");
  EXPECT_EQ(t.outputFormats, (std::vector<int>{7, 1, 10, 2, 3, 1, 10, 1}));
  EXPECT_EQ(t.parameterTypes, (std::vector<int>{2, 2, 2, 2, 2, 3, 2, 2}));
  ASSERT_EQ(t.names.size(), 14u);  // words stay with the repeated char answer
  EXPECT_EQ(*t.names[6], "OFF ON");
}

struct BadCase {
  const char* text;
  int line;
  const char* reason;
};

class CommandLanguageErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLanguageErrors, NameLineAndReason) {
  CommandLanguage language;
  LanguageError error;
  ASSERT_FALSE(ParseCommandLanguage("bad.cmd", GetParam().text, language, error));
  EXPECT_EQ(error.file, "bad.cmd");
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.reason.find(GetParam().reason), std::string::npos) << error.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CommandLanguageErrors,
    testing::Values(
        BadCase{"IDN? 1\n", 1, "expected HEADER OP SUB"},
        BadCase{"\nIDN? x 1\n", 2, "bad op code"},
        BadCase{"IDN? 1 -1\n", 1, "must not be negative"},
        BadCase{"CONFiguration 1 1\n", 1, "longer than 12"},
        BadCase{"idn 1 1\n", 1, "no upper-case short form"},
        BadCase{"SYStEm 1 1\n", 1, "mixes cases"},
        BadCase{"A 1 1\nA 1 2\n", 2, "already has a set binding"},
        BadCase{"A<n>:B 1 1\nA:C 1 1\n", 2, "conflicts with its definition at line 1"},
        BadCase{"A 1 1 num\n", 1, "needs FORMAT:TYPE"},
        BadCase{"A 1 1 num:word\n", 1, "unknown data type"},
        BadCase{"A 1 1 num:int(ON OFF)\n", 1, "only char formats take words"},
        BadCase{"A 1 1 char:uint()\n", 1, "empty word list"},
        BadCase{"A 1 1 num:int,\n", 1, "empty parameter"},
        BadCase{"A 1 1 -> nr3\n", 1, "a set command has no answer"},
        BadCase{"A? 1 1 -> nr9\n", 1, "unknown answer format"},
        BadCase{"A $X 1\n", 1, "unknown name '$X'"},
        BadCase{"A 1 1 \\\n", 1, "ends inside a continued line"},
        BadCase{"root R 1\n", 1, "expected root NAME OP HEADER"},
        BadCase{"root R 1 A\nroot R 2 B\n", 2, "repeated root 'R'"},
        BadCase{"root R 1 A\n{R Q} B 1\n", 2, "unknown root 'Q'"},
        BadCase{"{} B 1\n", 1, "empty root list"},
        BadCase{"{R B 1\n", 1, "missing '}'"},
        BadCase{"root R 1 A\n{R} B 2 -> nr1\n", 2, "a set command has no answer"},
        BadCase{"A? 1 1 -> nr1\nB? 1 2 -> repeat(nr1), nr1\n", 2, "must be the last"},
        BadCase{"A? 1 1 -> repeat()\n", 1, "needs at least one value"},
        BadCase{"A? 1 1 -> repeat(nr1)|nr3\n", 1, "takes no alternatives"},
        BadCase{"A? 1 1 -> nr1, \\\n  repeat(nr1, repeat(nr3))\n", 1, "inside repeat"},
        BadCase{"\nA? 1 1 -> repeat(nr1, nr9)\n", 2, "unknown answer format 'nr9'"}));

}  // namespace
}  // namespace treegen
