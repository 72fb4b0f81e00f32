// sequencemodel_test.cpp - the sequence model's editing operations on the firmware server: blocks
// inserted around loops, deleted, moved, copied and pasted, loops made, segments and labels set
#include <gtest/gtest.h>

#include <functional>

#include "basetypes/conditionlist.h"
#include "sequenceserver.h"

namespace {

using Edit = std::function<int(CSequence&, ConditionList&)>;

// Applies editing calls to a CSequence connected to the firmware server and reads the outcome back
// from the model. A test loads its start text with Start, or takes the three blocks that the
// fixture's SetUp loads, then edits with a ConditionList whose messages explain a failure. Where
// the number of writes matters, Mark is called first and CountInLog afterwards, so only the
// commands in between count. Blocks, ports and loop levels are numbered from 1, branches from 0.
// An edit answers 0 on success, also when it found nothing to do.
std::string Blocks(int count, unsigned long length = 80) {
  std::string body = "(SEQ," + Block(length);
  // The quoted text between two blocks is the label of the block after it, here empty. Blocks(2)
  // gives "(SEQ,<block>,'',<block>)"; a count of 0 gives one block, as 1 does.
  for (int b = 1; b < count; ++b) body += ",''," + Block(length);
  return body + ")";
}

// Block 1 alone, blocks 2 and 3 in a loop of level 1 repeated 4 times, block 4 alone.
const std::string kLoopInTheMiddle =
    Sequence("(SEQ," + Block() + ",''," + "(LOOP1,0,4,'00'," + Blocks(2) + "),''," + Block() + ")");

// The loop on level 1 of the model as "start-end", or "-" for none, for every block in order.
std::string LoopsOfLevel1(const CSequence& sequence) {
  // One entry for each block, not for each loop, so a block left with a wrong range shows up by
  // its position: the untouched kLoopInTheMiddle gives "- 2-3 2-3 -".
  std::string loops;
  for (unsigned long b = 1; b <= sequence.GetNumBlocks(); ++b) {
    if (!loops.empty()) loops += ' ';
    // The status is asked first because start and end are both 0 for a block without a loop, which
    // would print as "0-0".
    if (sequence.GetLoopStatus(b, 1) == LoopNone)
      loops += '-';
    else
      loops += std::to_string(sequence.GetLoopStart(b, 1)) + "-" + std::to_string(sequence.GetLoopEnd(b, 1));
  }
  return loops;
}

}  // namespace

class SequenceModelTest : public SequenceServerTest {};

// Where a new block goes relative to the loops around it.
TEST_F(SequenceModelTest, BlocksJoinTheLoopsTheyAreInsertedInto) {
  const struct {
    const char* what;
    std::string start;
    // A function, so that rows calling different methods with different arguments run through the
    // same loop below.
    Edit edit;
    std::string loops;
  } cases[] = {
      {"before the first block of a loop: outside, the loop moves on", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.AddBlockBefore(2, c); }, "- - 3-4 3-4 -"},
      {"before the last block of a loop: inside", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.AddBlockBefore(3, c); }, "- 2-4 2-4 2-4 -"},
      {"after the first block of a loop: inside", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(2, c); }, "- 2-4 2-4 2-4 -"},
      {"after the last block of a loop: outside", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(3, c); }, "- 2-3 2-3 - -"},
      {"first of all, before a loop starting at block 1",
       Sequence("(SEQ,(LOOP1,0,4,'00'," + Blocks(2) + "),''," + Block() + ")"),
       [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(0, c); }, "- 2-3 2-3 -"},
      {"after the only block of a one-block loop: outside",
       Sequence("(SEQ,(LOOP1,0,4,'00'," + Block() + "),''," + Block() + ")"),
       [](CSequence& s, ConditionList& c) { return s.AddBlockAfter(1, c); }, "1-1 - -"},
      {"the only block of a one-block loop deleted: the loop goes",
       Sequence("(SEQ,(LOOP1,0,4,'00'," + Block() + "),''," + Block() + ")"),
       [](CSequence& s, ConditionList& c) { return s.DeleteBlock(1, c); }, "-"},
      {"a block inside a loop deleted: the loop shrinks", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.DeleteBlock(3, c); }, "- 2-2 -"},
      {"a block before a loop deleted: the loop moves back", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.DeleteBlock(1, c); }, "1-2 1-2 -"},
      {"the second of three moved by +5: appended, outside the loop", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.MoveBlock(2, 5, c); }, "- 2-2 - -"},
      {"a loop deleted", kLoopInTheMiddle, [](CSequence& s, ConditionList& c) { return s.DeleteLoop(3, 1, c); },
       "- - - -"},
      {"a loop over a range that has one already: nothing", kLoopInTheMiddle,
       [](CSequence& s, ConditionList& c) { return s.SetLoop(1, 1, c, 2, 3, 0, "00"); }, "- 2-3 2-3 -"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Loads the row's text afresh, so no row depends on what the edit before it left behind.
    Start(c.start);
    ConditionList conditions;
    ASSERT_EQ(0, c.edit(*sequence_, conditions)) << Messages(conditions);
    EXPECT_EQ(c.loops, LoopsOfLevel1(*sequence_)) << Text();
  }
}

// The loop on the highest level is always infinite; a lower one never is.
TEST_F(SequenceModelTest, LoopCountsFollowTheLevel) {
  // The text has no LOOP5 around the blocks, so level 5 is still free for the second SetLoop.
  Start("(3.0,''," + Blocks(3) + ")");
  ConditionList conditions;
  // The arguments after the conditions are length, count, trigger and VXI trigger: a loop over
  // blocks 1 and 2 with count 0. Level 1 cannot repeat without end, so the 0 is stored as 2.
  ASSERT_EQ(0, sequence_->SetLoop(1, 1, conditions, 2, 0, 0, "00")) << Messages(conditions);
  EXPECT_EQ(2u, sequence_->GetNumIterations(1, 1));
  // The count of 5 is dropped on the highest level; GetNumIterations answers 0 there, which stands
  // for infinite.
  ASSERT_EQ(0, sequence_->SetLoop(1, 5, conditions, 3, 5, 0, "00")) << Messages(conditions);
  EXPECT_EQ(0u, sequence_->GetNumIterations(3, 5));
  EXPECT_EQ(1u, sequence_->GetNumIterations(3, 1)) << "no loop on level 1 there";
  // Set through block 2 and read through block 1: the count belongs to the loop, so any of its
  // blocks reaches it.
  ASSERT_EQ(0, sequence_->SetNumIterations(2, 1, 7, conditions)) << Messages(conditions);
  EXPECT_EQ(7u, sequence_->GetNumIterations(1, 1));
}

// A block outside every loop of a level has none there: start, length, end and trigger 0, no
// VXI trigger; the block in the loop answers its loop's values.
TEST_F(SequenceModelTest, ABlockWithoutALoopAnswersNoLoop) {
  Start(kLoopInTheMiddle);
  // The blocks on either side of the loop over 2 and 3, so neither neighbour may pick up its
  // values.
  for (unsigned long b : {1ul, 4ul}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(0u, sequence_->GetLoopStart(b, 1));
    EXPECT_EQ(0u, sequence_->GetLoopLength(b, 1));
    EXPECT_EQ(0u, sequence_->GetLoopEnd(b, 1));
    EXPECT_EQ(0u, sequence_->GetLoopTrigger(b, 1));
    EXPECT_STREQ("", sequence_->GetLoopVXITrigger(b, 1).c_str());
  }
  // Start and length are asked at the loop's last block and the end at its first, so an answer
  // that merely echoed the block number would fail. The length is 3 - 2 + 1 = 2.
  EXPECT_EQ(2u, sequence_->GetLoopStart(3, 1));
  EXPECT_EQ(2u, sequence_->GetLoopLength(3, 1));
  EXPECT_EQ(3u, sequence_->GetLoopEnd(2, 1));
}

// Copy, cut and paste through the one clipboard block; a paste gets an empty label.
TEST_F(SequenceModelTest, TheClipboardHoldsOneBlock) {
  Start("(3.0,''," + Blocks(3) + ")");
  ConditionList conditions;
  Mark();
  // Pasting from an empty clipboard is no error: the result is 0 and the number of blocks does not
  // matter to it.
  EXPECT_EQ(0, sequence_->PasteBlockAfter(3, conditions));
  EXPECT_EQ(0, CountInLog(Cmd(":").c_str())) << "an empty clipboard sends nothing";
  EXPECT_EQ(0u, CSequence::IsPasteBlockPossible());
  // Block 2 gets a length, a label and a branch of its own, so the paste shows which of them
  // travel: the length and the branch do, the label does not.
  ASSERT_EQ(0, sequence_->SetBlockLength(2, 160, conditions));
  ASSERT_EQ(0, sequence_->SetLabel(2, "Two", conditions));
  ASSERT_EQ(0, sequence_->NewReact(2, conditions));
  ASSERT_EQ(0, sequence_->CopyBlock(2, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, CSequence::IsPasteBlockPossible());
  // Marked again so that the writes of the three setters above are not counted with those of the
  // paste.
  Mark();
  ASSERT_EQ(0, sequence_->PasteBlockAfter(3, conditions)) << Messages(conditions);
  EXPECT_EQ(2, CountInLog(":SGEN:GLOB:SEQ (")) << "the block, then its label";
  ASSERT_EQ(4u, sequence_->GetNumBlocks());
  EXPECT_EQ(160u, sequence_->GetBlockLength(4));
  EXPECT_EQ(1u, sequence_->GetBlockNumBranches(4));
  EXPECT_STREQ("", sequence_->GetLabel(4).c_str());
  // The cut replaces the copied block on the clipboard. The lengths 80, 160, 80, 160 become 160,
  // 80, 160, and pasting the cut block before block 1 restores the first order. Had the copy
  // survived, block 1 would have 160.
  ASSERT_EQ(0, sequence_->CutBlock(1, conditions)) << Messages(conditions);
  ASSERT_EQ(3u, sequence_->GetNumBlocks());
  ASSERT_EQ(0, sequence_->PasteBlockBefore(1, conditions)) << Messages(conditions);
  ASSERT_EQ(4u, sequence_->GetNumBlocks());
  EXPECT_EQ(80u, sequence_->GetBlockLength(1));
  EXPECT_EQ(160u, sequence_->GetBlockLength(2));
  // The label is still on the block it was given to, which went to position 1 with the cut and
  // back to 2 with the paste.
  EXPECT_STREQ("Two", sequence_->GetLabel(2).c_str());
}

TEST_F(SequenceModelTest, MovesByNothingSendNothing) {
  ConditionList conditions;
  Mark();
  // A distance of 0 succeeds without sending any command.
  EXPECT_EQ(0, sequence_->MoveBlock(2, 0, conditions));
  EXPECT_EQ(0, CountInLog(Cmd(":").c_str()));
  // A length the other blocks do not have makes the moved block recognisable.
  ASSERT_EQ(0, sequence_->SetBlockLength(3, 160, conditions));
  // 3 - 2 = 1, so the block lands at the front and the two before it move back by one; position 3
  // then holds a block of length 80.
  ASSERT_EQ(0, sequence_->MoveBlock(3, -2, conditions)) << Messages(conditions);
  EXPECT_EQ(160u, sequence_->GetBlockLength(1));
  EXPECT_EQ(80u, sequence_->GetBlockLength(3));
}

// A pseudo segment stores its word whatever name comes with it; an unknown type changes nothing
// and the sequence is still written.
TEST_F(SequenceModelTest, SegmentsAreSetByType) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->SetSegment(1, 2, "ignored", conditions, SeqSegPause1));
  EXPECT_STREQ("PAUSE1", sequence_->GetSegment(1, 2).c_str());
  EXPECT_EQ(SeqSegPause1, sequence_->GetType(1, 2));
  Mark();
  // 9 is not a type the model knows. The call still answers 0, so the unchanged word is what shows
  // that the type was not taken.
  ASSERT_EQ(0, sequence_->SetSegment(1, 2, "ignored", conditions, 9));
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ ("));
  EXPECT_STREQ("PAUSE1", sequence_->GetSegment(1, 2).c_str());
}

// Every label "START" is emptied, one write each; a label that only begins so stays.
TEST_F(SequenceModelTest, StartLabelsAreCleared) {
  ConditionList conditions;
  sequence_->DisableUpdate();
  sequence_->SetLabel(1, "START", conditions);
  sequence_->SetLabel(2, "STARTER", conditions);
  sequence_->SetLabel(3, "START", conditions);
  // Enabled before Mark, so the writes counted below come from ClearExistingStartLabel and not
  // from setting the labels.
  sequence_->EnableUpdate();
  Mark();
  ASSERT_EQ(0, sequence_->ClearExistingStartLabel(conditions)) << Messages(conditions);
  EXPECT_EQ(2, CountInLog(":SGEN:GLOB:SEQ ("));
  EXPECT_STREQ("", sequence_->GetLabel(1).c_str());
  EXPECT_STREQ("STARTER", sequence_->GetLabel(2).c_str());
  EXPECT_STREQ("", sequence_->GetLabel(3).c_str());
}

// Branches and block fields: what is set is what the instrument gives back.
TEST_F(SequenceModelTest, BranchesAndBlockFieldsAreKept) {
  ConditionList conditions;
  ASSERT_EQ(0, sequence_->NewReact(2, conditions));
  ASSERT_EQ(0, sequence_->SetReactIf(2, 0, "EXTIN0", conditions)) << Messages(conditions);
  // The branch may name a label that no block has yet; block 3 gets it only afterwards.
  ASSERT_EQ(0, sequence_->SetReactGoto(2, 0, "Next", conditions));
  ASSERT_EQ(0, sequence_->SetReactTrig(2, 0, 1, conditions));
  ASSERT_EQ(0, sequence_->SetReactVxi(2, 0, "01", conditions));
  ASSERT_EQ(0, sequence_->SetLabel(3, "Next", conditions));
  ASSERT_EQ(0, sequence_->SetBlockVXITrigger(1, "02", conditions));
  EXPECT_STREQ("EXTIN0", sequence_->GetReactIf(2, 0).c_str());
  EXPECT_STREQ("Next", sequence_->GetReactGoto(2, 0).c_str());
  EXPECT_EQ(1u, sequence_->GetReactTrig(2, 0));
  EXPECT_STREQ("01", sequence_->GetReactVxi(2, 0).c_str());
  EXPECT_STREQ("02", sequence_->GetBlockVXITrigger(1).c_str());
  ASSERT_EQ(0, sequence_->NewReact(2, conditions));
  // Of two branches the first, with "EXTIN0", is deleted. The new one moves down to index 0, so
  // its empty condition is read there.
  ASSERT_EQ(0, sequence_->DeleteReact(2, 0, conditions));
  EXPECT_STREQ("", sequence_->GetReactIf(2, 0).c_str());
  ASSERT_EQ(0, sequence_->ClearBranchTable(2, conditions));
  EXPECT_EQ(0u, sequence_->GetBlockNumBranches(2));
  ASSERT_EQ(0, sequence_->SetBlockSync(2, 1, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, sequence_->HasBlockSync());
  ASSERT_EQ(0, sequence_->UpdateLoops(conditions));
  // UpdateLoops changes no single block, so the notification it leaves last carries a kind but no
  // data.
  EXPECT_EQ(SeqModLoopOther, view_.kinds.back());
  EXPECT_EQ(SequenceNfyData::None, view_.data.back().tag);
}
