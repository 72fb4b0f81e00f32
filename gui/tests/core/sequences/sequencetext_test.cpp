// sequencetext_test.cpp - sequence texts read into the model and written from it: every version,
// the syntax errors, loops that cannot nest and quotes inside texts
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "sequenceserver.h"

namespace {

// Reads sequence texts into the model with fromExpression and compares what asExpression writes
// afterwards. The result and the conditions are checked apart, since a text can be accepted with 0
// and still leave a message. The model writes version 3 with double quotes, so expected texts pass
// through Written first. The constant is the text Block() gives by default: length 80, no
// branches, pauses on the three ports.
const std::string kPlain = "(BLOCK,0,80,0,'00',(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0)";

}  // namespace

class SequenceTextTest : public SequenceServerTest {
protected:
  // Unlike Start, this bypasses the instrument's sequence command and expects nothing of the
  // result, so faulty texts can be tried too.
  int Read(const std::string& text, ConditionList& conditions) {
    return sequence_->fromExpression(text.c_str(), conditions);
  }
};

// A text of every feature reads into the model and is written back as it stood (texts between
// double quotes).
TEST_F(SequenceTextTest, AFullTextIsWrittenBackAsItWasRead) {
  // Blocks 1 and 2 are in the loop of level 2, block 2 is also alone in one of level 1, and block
  // 3 is only in the outer loop. Levels 3 and 4 are left out, so levels need not follow each other
  // without a gap.
  const std::string text =
      "(3.0,'Start',(LOOP5,0,INF,'00',(SEQ,(LOOP2,1,4,'0F',(SEQ,(BLOCK,0,80,0,'00',(('IF','GO',3,'01'),('A','B',0,'00')),"
      "'seg',0,0,PAUSE0,0,0,ACQUIRE,0,0),'x',(LOOP1,0,3,'00',(BLOCK,2,96,1,'01',SYNC,DONTCARE,0,0,EXPECTED0,0,0,"
      "EXPECTED1,0,0)))),'end',(BLOCK,0,80,0,'00',(),PAUSE,0,0,PAUSE1,0,0,PAUSE,0,0))))";
  ConditionList conditions;
  ASSERT_EQ(0, Read(text, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(Written(text), Text());
  ASSERT_EQ(3u, sequence_->GetNumBlocks());
  // A quoted name reads as a named segment and a bare word such as ACQUIRE as its own type, which
  // is why the types are checked beside the names.
  EXPECT_EQ(SeqSegNamed, sequence_->GetType(1, 1));
  EXPECT_STREQ("seg", sequence_->GetSegment(1, 1).c_str());
  EXPECT_EQ(SeqSegAcquire, sequence_->GetType(1, 3));
  EXPECT_EQ(2u, sequence_->GetBlockNumBranches(1));
  EXPECT_STREQ("GO", sequence_->GetReactGoto(1, 0).c_str());
  EXPECT_EQ(3u, sequence_->GetReactTrig(1, 0));
  // Block 2 has the word SYNC where the others have a branch table.
  EXPECT_EQ(1u, sequence_->GetBlockSync(2));
  EXPECT_EQ(1u, sequence_->HasBlockSync());
  // The label stands before LOOP1 in the text; it belongs to the first block inside that loop.
  EXPECT_STREQ("x", sequence_->GetLabel(2).c_str());
  // The status depends on the level asked: block 2 ends the loop of level 2 and is at the same
  // time the only block of the loop of level 1.
  EXPECT_EQ(LoopFirst, sequence_->GetLoopStatus(1, 2));
  EXPECT_EQ(LoopLast, sequence_->GetLoopStatus(2, 2));
  EXPECT_EQ(LoopOnly, sequence_->GetLoopStatus(2, 1));
  EXPECT_EQ(LoopNone, sequence_->GetLoopStatus(3, 2));
  EXPECT_EQ(4u, sequence_->GetNumIterations(1, 2));
  // Block 3 is outside the loop of level 2 and so counts as played once there, not 0 times.
  EXPECT_EQ(1u, sequence_->GetNumIterations(3, 2));
  EXPECT_EQ(1u, sequence_->GetLoopTrigger(2, 2));
  EXPECT_STREQ("0F", sequence_->GetLoopVXITrigger(1, 2).c_str());
  // The outer loop answers for its whole range, from block 1 to 3, whichever block is asked.
  EXPECT_EQ(3u, sequence_->GetLoopEnd(1, 5));
}

// What every text reads as: the result, the conditions, and the model it leaves.
TEST_F(SequenceTextTest, TextsReadAsTheirVersionAndShapeSay) {
  const struct {
    const char* what;
    std::string text;
    // Not implied by the tokens: the row with a bad segment word has result 0 and a token, while
    // the row for INF on a lower level is corrected without any.
    int result;
    std::vector<long> tokens;
    std::string written;  // the model's text afterwards; empty: no block
  } cases[] = {
      {"an empty model's text", "(3.0,,)", 1, {61500}, ""},
      {"a version written as a whole number", "(3,''," + kPlain + ")", 1, {61500}, ""},
      {"version 3.5", "(3.5,''," + kPlain + ")", 1, {61501}, ""},
      {"version 2.0", "(2.0,'A'," + kPlain + ")", 0, {}, "(3.0,'A'," + kPlain + ")"},
      {"version 0.5 with two blocks and a label between them",
       "(0.5,'A',(SEQ,(BLOCK,1,80,PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0),'B',(BLOCK,0,160,PAUSE1,0,0,PAUSE0,0,0,PAUSE,0,0)))", 0,
       {},
       "(3.0,'A',(SEQ,(BLOCK,1,80,0,'00',(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0),'B',(BLOCK,0,160,0,'00',(),PAUSE1,0,0,"
       "PAUSE0,0,0,PAUSE,0,0)))"},
      {"a negative block length", "(3.0,'',(BLOCK,0,-5,0,'00',(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0))", 1, {61500}, ""},
      {"a block of five elements", "(3.0,'',(BLOCK,0,80,0,'00'))", 1, {61500}, ""},
      {"a second block with a port more",
       "(3.0,'',(SEQ," + kPlain + ",'',(BLOCK,0,80,0,'00',(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0,PAUSE,0,0)))", 1, {61500}, ""},
      {"a bad segment word: reported, the block kept with the later ports empty",
       "(3.0,'',(BLOCK,0,80,0,'00',(),PAUSE,0,0,BOGUS,0,0,PAUSE,0,0))", 0, {61500},
       "(3.0,'',(BLOCK,0,80,0,'00',(),PAUSE,0,0,,0,0,,0,0))"},
      {"a branch of three fields", "(3.0,'',(BLOCK,0,80,0,'00',(('A','B',0)),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0))", 1,
       {61500}, ""},
      {"INF on a lower level counts 2", "(3.0,'',(LOOP1,0,INF,'00'," + kPlain + "))", 0, {},
       "(3.0,'',(LOOP1,0,2,'00'," + kPlain + "))"},
      {"a loop word with two digits is level 1", "(3.0,'',(LOOP12,0,3,'00'," + kPlain + "))", 0, {},
       "(3.0,'',(LOOP1,0,3,'00'," + kPlain + "))"},
      {"a level above the instrument's", "(3.0,'',(LOOP6,0,3,'00'," + kPlain + "))", 1, {61500}, ""},
      {"a loop of four elements in version 3", "(3.0,'',(LOOP1,0,3," + kPlain + "))", 1, {61500}, ""},
      {"a loop of level 1 in one of level 1: the inner one stays",
       "(3.0,'',(LOOP1,0,3,'00',(LOOP1,0,4,'00'," + kPlain + ")))", 0, {}, "(3.0,'',(LOOP1,0,4,'00'," + kPlain + "))"},
      {"an unknown word in version 3", "(3.0,'',(STEP," + kPlain + "))", 1, {61500}, ""},
      {"a sequence without member: a default block",
       "(3.0,'',(SEQ))", 0, {}, "(3.0,''," + kPlain + ")"},
      {"an unknown word in version 1 reads as nothing", "(1.0,'',(STEP,1))", 0, {}, "(3.0,''," + kPlain + ")"},
      {"a quote inside a label", "(3.0,'it''s \"so\"'," + kPlain + ")", 0, {},
       "(3.0,\"it's \"\"so\"\"\",(BLOCK,0,80,0,\"00\",(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConditionList conditions;
    EXPECT_EQ(c.result, Read(c.text, conditions)) << Messages(conditions);
    EXPECT_EQ(c.tokens, TokenIds(conditions)) << Messages(conditions);
    // After a refused text the model is empty. The blocks it held before, from SetUp or the
    // previous row, do not come back.
    if (c.written.empty()) {
      EXPECT_EQ(0u, sequence_->GetNumBlocks());
    } else if (c.written.find('"') != std::string::npos) {
      EXPECT_EQ(c.written, Text());
    } else {
      EXPECT_EQ(Written(c.written), Text());
    }
    // Checked for refused texts as well: a read that stops early must not leave the updates
    // switched off.
    EXPECT_EQ(1u, sequence_->IsUpdateEnabled());
  }
}

TEST_F(SequenceTextTest, TheWrongVersionIsNamed) {
  ConditionList conditions;
  ASSERT_EQ(1, Read("(3.5,''," + kPlain + ")", conditions));
  // The message names the version found in the text, not just that it is unsupported.
  EXPECT_NE(std::string::npos, Messages(conditions).find("3.5")) << Messages(conditions);
}

// A sync flag stands for the branch table in the text: the branches are not written.
TEST_F(SequenceTextTest, ASynchronisedBlockIsWrittenWithoutItsBranches) {
  ConditionList conditions;
  sequence_->DisableUpdate();
  // Two branches are made before the flag is set, so there is something for the text to leave out.
  ASSERT_EQ(0, sequence_->NewReact(1, conditions));
  ASSERT_EQ(0, sequence_->NewReact(1, conditions));
  ASSERT_EQ(0, sequence_->SetBlockSync(1, 1, conditions));
  sequence_->EnableUpdate();
  Dstring text;
  ASSERT_EQ(0, sequence_->asExpression(text, conditions));
  // Reading the model's own text back loses the branches: SYNC took the place of the table, so
  // block 1 goes from two branches to 0 and keeps its flag.
  ASSERT_EQ(0, sequence_->fromExpression(text, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, sequence_->GetBlockSync(1));
  EXPECT_EQ(0u, sequence_->GetBlockNumBranches(1));
  EXPECT_NE(std::string::npos, std::string(text.c_str()).find(",SYNC,"));
}

// Loops on levels 1 and 2 over blocks 2-3 and 3-4 do not nest: block 3 on level 1 is named.
TEST_F(SequenceTextTest, LoopsThatOverlapCannotBeWritten) {
  ConditionList conditions;
  ASSERT_EQ(0, Read("(3.0,'',(SEQ," + kPlain + ",''," + kPlain + ",''," + kPlain + ",''," + kPlain + "))", conditions));
  // With updates off both SetLoop calls succeed, although the second makes an arrangement that has
  // no text.
  sequence_->DisableUpdate();
  ASSERT_EQ(0, sequence_->SetLoop(2, 1, conditions, 2, 2, 0, "00"));
  // Starts inside the level 1 loop and ends after it. They share only block 3, and neither
  // contains the other, so no bracketing can express both.
  ASSERT_EQ(0, sequence_->SetLoop(3, 2, conditions, 2, 2, 0, "00"));
  Dstring text;
  // The overlap is reported when the text is made, with a result of 1 and one condition that names
  // block and level.
  EXPECT_EQ(1, sequence_->asExpression(text, conditions));
  EXPECT_EQ(std::vector<long>{61502}, TokenIds(conditions));
  EXPECT_NE(std::string::npos, Messages(conditions).find("block 3 on loop level 1")) << Messages(conditions);
  // Switched on again only after the checks, so the overlap exists with updates off while it is
  // examined.
  sequence_->EnableUpdate();
}
