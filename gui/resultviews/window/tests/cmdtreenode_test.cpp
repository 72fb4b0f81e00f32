// cmdtreenode_test.cpp - the node texts of the list query: names, flags, arguments and the
// labels the command tree browser shows
#include <gtest/gtest.h>

#include <string>

#include "resultwin/cmdtreenode.h"

namespace {

struct NodeCase {
  const char* text;
  const char* shortForm;
  const char* longForm;
  bool optional, query, suffix;
  std::size_t inputs, responses;
  const char* label;
};

class NodeText : public ::testing::TestWithParam<NodeCase> {};

TEST_P(NodeText, GivesFormsFlagsArgumentsAndLabel) {
  const NodeCase& c = GetParam();
  CmdTreeNode node;
  ParseNodeStr(c.text, node);
  EXPECT_EQ(node.shortForm, c.shortForm);
  EXPECT_EQ(node.longForm, c.longForm);
  EXPECT_EQ(node.optional, c.optional);
  EXPECT_EQ(node.query, c.query);
  EXPECT_EQ(node.suffix, c.suffix);
  EXPECT_EQ(node.inputs.size(), c.inputs);
  EXPECT_EQ(node.responses.size(), c.responses);
  EXPECT_EQ(NodeLabel(node), c.label);
}

const NodeCase kNodes[] = {
    {"[SOURce]", "SOUR", "SOURCE", true, false, false, 0, 0, "[SOURce]"},
    {"[SOURce] N|O,C(ON,OFF)-1", "SOUR", "SOURCE", true, false, false, 2, 1,
     "[SOURce] [NRf],<ON | OFF>  -->  <NR1>"},
    // Behind "(" nothing is read, arguments neither.
    {"PDATa( N", "PDAT", "PDATA", false, false, true, 0, 0, "PDATa(*)"},
    {"[TERMinal(]", "TERM", "TERMINAL", true, false, true, 0, 0, "[TERMinal(*)]"},
    {"ERRor? -N,Q", "ERR", "ERROR", false, true, false, 0, 2, "ERRor?  -->  <NRf>,<Quoted>"},
    {"[STATe]? -C(OFF,ON)|1", "STAT", "STATE", true, true, false, 0, 1, "[STATe]?  -->  <OFF | ON | NR1>"},
    {"*IDN?", "IDN", "*IDN", false, true, false, 0, 0, "*IDN?"},
    {"MODE C", "MODE", "MODE", false, false, false, 1, 0, "MODE <CharacterData>"},
    {"NAME S,D,E,X,A,B,U,I,3,.,Z", "NAME", "NAME", false, false, false, 11, 0,
     "NAME <\"String\">,<NonDecimal>,<(Expression)>,<HexString>,<ArbAscii>,<Block>,<Unquoted>,<Indefinite>,"
     "<NR3>,<Default>,<>"},
    {"VAL? -D", "VAL", "VAL", false, true, false, 0, 1, "VAL?  -->  <Definite>"},
    // An unterminated choice list keeps what it read.
    {"SEL C(A,B", "SEL", "SEL", false, false, false, 1, 0, "SEL <A | B>"},
    {"", "", "", false, false, false, 0, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Grammar, NodeText, ::testing::ValuesIn(kNodes));

TEST(NodeArguments, AnAlternativeChainEndingInOIsOptionalAndStopsTheWrappedText) {
  CmdTreeNode node;
  ParseNodeStr("X N|C(A)|O", node);
  ASSERT_EQ(node.inputs.size(), 1u);
  const CmdArg& arg = *node.inputs[0];
  EXPECT_TRUE(arg.optional);
  EXPECT_TRUE(arg.input);
  EXPECT_EQ(arg.GetDescription(), "NRf");
  EXPECT_EQ(arg.GetWrappedDescription(), "[NRf | A]");
  ASSERT_NE(arg.next, nullptr);
  EXPECT_EQ(arg.next->choices, (std::vector<std::string>{"A"}));
}

}  // namespace
