// unrolledsequence_test.cpp - the pieces one port plays over a range of the sequence
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "parser/lisplist.h"
#include "rigmodel/sequences/unrolledsequence.h"

namespace {

// Words and the reader's own heads bare, quoted strings quoted, numbers in decimal.
std::string Written(const LispList& list) {
  std::string text = "(";
  for (unsigned long i = 0; i < list.length(); ++i) {
    if (i != 0) text += ",";
    if (list[i].isList()) {
      text += Written(*list[i].getList());
      continue;
    }
    const DataItem& atom = list[i].getDI();
    if (atom.ValueType() == DIstringT)
      text += IsStateWordAtom(atom) || atom.TagType() == DInullT
                  ? atom.s().c_str()
                  : "'" + std::string(atom.s().c_str()) + "'";
    else
      text += std::to_string(atom.u());
  }
  return text + ")";
}

// The pieces as text, or the state and the tokens.
std::string Unrolled(const std::string& text, double first, double last,
                     UnrolledDataKind kind = UnrolledDataKind::Generated, const char* mode = "",
                     unsigned long port = 0, unsigned long ports = 1) {
  ConditionList conditions;
  LispList pieces;
  double total = 0;
  UnrollPort unrollPort;
  unrollPort.index = port;
  unrollPort.count = ports;
  unrollPort.receiveMode = mode;
  const ExState state = UnrollSequenceText(Dstring(text.c_str()), unrollPort, kind, first, last,
                                           total, pieces, conditions);
  if (state >= 2) {
    std::string failed = std::to_string(state);
    for (const std::string& token : Tokens(conditions)) failed += " " + token;
    return failed;
  }
  return Written(pieces);
}

const char* const kBlock = "(2.0,'',(BLOCK,0,100,0,'00',(),'A',0,0))";
const char* const kLoop = "(2.0,'',(LOOP1,0,10,'00',(BLOCK,0,100,0,'00',(),'A',0,0)))";
const char* const kEndless =
    "(2.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,100,0,'00',(),'A',0,0),'',"
    "(BLOCK,0,100,0,'00',(),PAUSE0,0,0),'',(BLOCK,0,100,0,'00',(),'C',0,0))))";

struct UnrollCase {
  const char* title;
  std::string text;
  double first;
  double last;
  const char* pieces;
};

TEST(UnrolledSequence, RangesGiveBlockPiecesAndFoldedLoops) {
  const UnrollCase cases[] = {
      {"a piece of one block", kBlock, 30, 49, "(NAME,'A',30,20)"},
      {"first and last rounded", kBlock, 29.5, 48.6, "(NAME,'A',30,20)"},
      {"partial pass and two whole passes", kLoop, 250, 499,
       "(SEQ,(NAME,'A',50,50),(LOOP,2,(NAME,'A',0,100)))"},
      {"whole passes and a partial pass at the end", kLoop, 0, 249,
       "(SEQ,(LOOP,2,(NAME,'A',0,100)),(NAME,'A',0,50))"},
      {"past the loop's end no whole pass is left", kLoop, 950, 2000,
       "(SEQ,(NAME,'A',50,50),(LOOP,0,(NAME,'A',0,100)))"},
      {"inside an endless loop only the partial pass", kEndless, 350, 449,
       "(SEQ,(SEQ,(NAME,'A',50,50),(NAME,PAUSE0,0,50)))"},
      {"the range starts after the end", kBlock, 100, 120, "()"},
      {"version 1.0 layouts", "(1.0,'',(LOOP1,0,3,(BLOCK,0,10,'A',0,0)))", 0, 29,
       "(SEQ,(LOOP,3,(NAME,'A',0,10)))"},
      {"a SEQ of two blocks", "(2.0,'',(SEQ,(BLOCK,0,8,0,'00',(),'A',0,0),'',(BLOCK,0,8,0,'00',(),'B',0,0)))",
       4, 11, "(SEQ,(NAME,'A',4,4),(NAME,'B',0,4))"},
      {"an endless loop of many passes is folded at the cap",
       "(2.0,'',(LOOP5,0,INF,'00',(BLOCK,0,1,0,'00',(),'A',0,0)))", 0, 2e6,
       "(SEQ,(LOOP,268435455,(NAME,'A',0,1)))"},
      {"reactions without a goto unroll",
       "(2.0,'',(BLOCK,0,4,0,'00',((E1,'',0,'00')),'A',0,0))", 0, 3, "(NAME,'A',0,4)"},
  };
  for (const UnrollCase& c : cases) EXPECT_EQ(Unrolled(c.text, c.first, c.last), c.pieces) << c.title;
  EXPECT_EQ(Unrolled("(2.0,'',(BLOCK,0,4,0,'00',(),'A',0,0,B,0,0))", 0, 3,
                     UnrolledDataKind::Generated, "", 1, 2),
            "(NAME,B,0,4)");
}

TEST(UnrolledSequence, RefusalsNameTheirBlock) {
  const struct {
    const char* title;
    std::string text;
    UnrolledDataKind kind;
    const char* mode;
    double first;
    double last;
    const char* outcome;
  } cases[] = {
      {"first above last", kBlock, UnrolledDataKind::Generated, "", 10, 5, "2 SEQ_PARAMETERS"},
      {"negative first", kBlock, UnrolledDataKind::Generated, "", -3, 5, "2 SEQ_PARAMETERS"},
      {"kind of another mode", kBlock, UnrolledDataKind::Expected, "CAPT", 0, 5, "2 SEQ_PARAMETERS"},
      {"a wave analyzer has no data", kBlock, UnrolledDataKind::Capture, "WAV", 0, 5,
       "2 SEQ_PARAMETERS"},
      {"version 4.0", "(4.0,'',(BLOCK,0,4,0,'00',(),'A',0,0))", UnrolledDataKind::Generated, "",
       0, 3, "2 SEQ_VERSION_ERROR"},
      {"version 3.0", "(3.0,'',(BLOCK,0,4,0,'00',SYNC,'A',0,0))", UnrolledDataKind::Generated, "",
       0, 3, "2 SEQ_VERSION_ERROR"},
      {"SYNC options in version 2.0", "(2.0,'',(BLOCK,0,4,0,'00',SYNC,'A',0,0))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_SYNTAX_ERROR"},
      {"two elements", "(2.0,(BLOCK,0,4,0,'00',(),'A',0,0))", UnrolledDataKind::Generated, "", 0,
       3, "2 SEQ_SYNTAX_ERROR"},
      {"a branch", "(2.0,'',(BLOCK,0,4,0,'00',((E1,'HERE',0,'00')),'A',0,0))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_UNROLL_NO_BRANCH_ALLOWED"},
      {"a block of half a vector", "(2.0,'',(BLOCK,0,0.5,0,'00',(),'A',0,0))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_LOOP_VECTORS"},
      {"entries for two ports", "(2.0,'',(BLOCK,0,4,0,'00',(),'A',0,0,'B',0,0))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_SEGMENTS_PORTS"},
      {"an entry that is a number", "(2.0,'',(BLOCK,0,4,0,'00',(),5,0,0))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_SEGMENT"},
      {"PAUSE expected in ECAP", "(2.0,'',(BLOCK,0,4,0,'00',(),PAUSE,0,0))",
       UnrolledDataKind::Expected, "ECAP", 0, 3, "2 SEQ_UNROLLED_NO_PAUSE"},
      {"an unknown item", "(2.0,'',(REPEAT,0,4))", UnrolledDataKind::Generated, "", 0, 3,
       "2 SEQ_SYNTAX_ERROR"},
      {"a loop without a body list", "(2.0,'',(LOOP1,0,3,'00',5))", UnrolledDataKind::Generated,
       "", 0, 3, "2 SEQ_SYNTAX_ERROR"},
      {"a SEQ with a label and no item", "(2.0,'',(SEQ,(BLOCK,0,4,0,'00',(),'A',0,0),'L'))",
       UnrolledDataKind::Generated, "", 0, 3, "2 SEQ_SYNTAX_ERROR"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Unrolled(c.text, c.first, c.last, c.kind, c.mode), c.outcome) << c.title;
  EXPECT_EQ(Unrolled(kBlock, 0, 3, UnrolledDataKind::Generated, "", 1, 1), "2 SEQ_PARAMETERS");
}

TEST(UnrolledSequence, PortLengthIsOnePassAndEndlessIsTheLargestDouble) {
  const struct {
    const char* text;
    const char* mode;
    double length;
  } cases[] = {
      {kBlock, "", 100},
      {kLoop, "ECO", 1000},
      {kLoop, "CAPT", 1000},
      {kEndless, "ECAP", kEndlessSequenceLength},
  };
  for (const auto& c : cases) {
    ConditionList conditions;
    double total = 0;
    UnrollPort port;
    port.count = 1;
    port.receiveMode = c.mode;
    EXPECT_EQ(SequenceTextPortLength(c.text, port, total, conditions), 0) << c.text;
    EXPECT_EQ(total, c.length) << c.text;
  }
}

}  // namespace
