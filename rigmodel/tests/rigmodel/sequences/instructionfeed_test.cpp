// instructionfeed_test.cpp - feedback lines, branches, sync completion and wave interrupts
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "datablock.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "rigmodel/sequences/seqreact.h"

namespace {

uint32_t Lines(const SeqTransition& t) { return (t.output.value[0] >> 6) & 0xf; }

TEST(InstructionFeed, EventKindsGiveTheFeedbackLineModes) {
  SeqEventTable table;
  ConditionList conditions;
  for (int kind : {1, 2, 5, 6}) table.AddEvent(kind, conditions);
  R2396aSequenceGeneration gen;
  gen.SetFeedbackLineModes(1, 1, table);
  EXPECT_EQ(gen.JumpFlag(), 1);
  std::vector<int> modes;
  for (int k = 0; k < 4; ++k) modes.push_back(gen.FeedbackLineMode(k));
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 5, 6}));
  gen.SetFeedbackLineModes(0, 1, table);
  EXPECT_EQ(gen.FeedbackLineMode(0), 4);
  gen.SetFeedbackLineModes(1, 0, table);
  EXPECT_EQ(gen.FeedbackLineMode(1), 0);
  EXPECT_EQ(gen.JumpFlag(), 1);
  gen.SetErrorLineMode(2);
  EXPECT_EQ(gen.FeedbackLineMode(2), 3);
}

TEST(InstructionFeed, FeedbackLinesFollowErrorAndFinished) {
  SeqEventTable table;
  ConditionList conditions;
  table.AddEvent(1, conditions);  // line 0 follows HFINISHED
  int line = -1;
  table.AddErrorEvent(1, SeqEventTable::kErrorOnAnyPort, 0, {}, line, conditions);  // line 1
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  gen.SetFeedbackLineModes(1, 1, table);
  gen.DecodeFeedbackLines();
  const auto& feed = gen.FeedState().transitions;
  // Two inputs matter, HERROR in bit 8 and HFINISHED in bit 11, so there is one transition for
  // each of their four combinations. The loop derives the expected lines from each transition's
  // own pattern and so does not depend on their order: error 1 with finished 0 must show 2.
  ASSERT_EQ(feed.size(), 4u);
  for (const auto& t : feed) {
    const uint32_t error = (t->condition.pattern >> 8) & 1;
    const uint32_t finished = (t->condition.pattern >> 11) & 1;
    EXPECT_EQ(t->condition.care, (1u << 8) | (1u << 11));
    EXPECT_EQ(Lines(*t), finished | (error << 1));
    EXPECT_EQ(t->ConditionInstruction(), 999);
  }
}

TEST(InstructionFeed, MinimisationMergesRepeatedLineTransitions) {
  SeqEventTable table;
  ConditionList conditions;
  int line = -1;
  table.AddErrorEvent(1, SeqEventTable::kErrorOnAnyPort, 0, {}, line, conditions);
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  gen.SetFeedbackLineModes(1, 1, table);
  gen.DecodeFeedbackLines();
  // No line follows HFINISHED here, so bit 11 drops out of the care mask and two transitions do
  // the work of four.
  ASSERT_EQ(gen.FeedState().transitions.size(), 2u);  // HERROR 0 and 1 show differently
  gen.DecodeFeedbackLines();  // the same two again: each merges with its twin
  const auto& feed = gen.FeedState().transitions;
  ASSERT_EQ(feed.size(), 2u);
  EXPECT_NE(feed[0]->condition.pattern, feed[1]->condition.pattern);
  for (const auto& t : feed) EXPECT_EQ(t->condition.care, 1u << 8);
}

TEST(InstructionFeed, InterruptDecodeGivesTheTemplateCodes) {
  SeqEventTable table;
  ConditionList conditions;
  table.AddEvent(5, conditions);  // line 0: interrupt mode
  struct Case {
    int detect;
    size_t transitions;
  } cases[] = {{0, 17}, {1, 33}};
  for (const Case& c : cases) {
    R231xaSequenceGeneration gen;
    gen.StartProgram(0, 1);
    gen.SetFeedbackLineModes(1, 1, table);
    gen.SetDetect(c.detect);
    gen.DecodeFeedbackLines();
    // One line transition (the mode-5 line is 1), then two per interrupt code.
    const auto& feed = gen.FeedState().transitions;
    ASSERT_EQ(feed.size(), c.transitions);
    EXPECT_EQ(Lines(*feed[0]), 1u);
    // Code 19 (lines 3, host instruction 127) arrives as 18; SEQIN 1 keeps the line low.
    const SeqTransition& code19 = *feed[7];
    // The pattern holds only the low five bits of the host instruction, so 127 appears there as
    // 31, while ConditionInstruction still returns the full 127.
    EXPECT_EQ(code19.condition.pattern & 31u, 31u);
    EXPECT_EQ((code19.condition.pattern >> 13) & 3u, 3u);
    EXPECT_EQ(code19.output.value[0] & 31u, 18u);
    EXPECT_EQ((code19.condition.pattern >> 12) & 1u, 1u);
    EXPECT_EQ(Lines(code19), 0u);
    EXPECT_EQ(Lines(*feed[8]), 1u);
    EXPECT_EQ(code19.ConditionInstruction(), 127);
  }
}

TEST(InstructionFeed, ResolveBranchesWithoutEndInstructionForcesTheInstruction) {
  SeqEventEntries events;
  events[1].number = 1;
  events[1].name = "EXTIN1";
  events[1].active = 1;
  // The reaction has no label, so it names no block to jump to. It points into events and the
  // block points to it, so both are kept alive until the branches are resolved.
  React goOn{&events[1], "", 0, 0, 0};
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings block = Block("A", 1, 4);
  block.reactions = {&goOn};
  AddLinked(gen, block);
  gen.ResolveBranches(0, 0);
  // The play state's one transition is copied with instruction 1 and then 0.
  const auto& play = gen.State(2).transitions;
  ASSERT_EQ(play.size(), 2u);
  EXPECT_EQ(play[0]->condition.pattern & 31u, 1u);
  EXPECT_EQ(play[1]->condition.pattern & 31u, 0u);
  EXPECT_EQ(play[0]->condition.care & 31u, 31u);
}

TEST(InstructionFeed, ResolveBranchesAddsLabelledTargetsAndDefaultReplacesTheWayOn) {
  SeqEventEntries events;
  events[0].name = "DEFAULT";
  events[0].active = 1;
  React jump{&events[0], "C", 0, 0, 0};
  R231xaSequenceGeneration gen;
  gen.StartProgram(0, 1);
  DataBlockSettings a = Block("A", 1, 4, 1);
  a.reactions = {&jump};
  AddLinked(gen, a);
  AddLinked(gen, Block("B", 2, 4, 2));
  AddLinked(gen, Block("C", 3, 4, 3));
  // Branches are resolved after all blocks are added, because A's jump names C, which comes later.
  // The first block plays in state 2, so B is state 3 and C is state 4.
  gen.ResolveBranches(0, 0);
  const auto& play = gen.State(2).transitions;
  ASSERT_EQ(play.size(), 2u);  // own loop, the jump to C; the way on to B set aside
  EXPECT_EQ(play[0]->ConditionInstruction(), 0);
  EXPECT_EQ(play[1]->target->number, 4);
  // The replaced way on is moved to the set-aside list, not lost, and can still be looked up there
  // with its target.
  EXPECT_EQ(gen.SetAside().back()->target->number, 3);
}

TEST(InstructionFeed, NonParticipatingSyncBlocksFollowTheHandshake) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings sync = Block("S", 1, 8, 1);
  sync.syncType = 2;  // another generator synchronises
  AddLinked(gen, sync);
  // The second block gives the sync block a way on, which is the second of the five transitions
  // counted below.
  AddLinked(gen, Block("N", 2, 4, 2));
  gen.CompleteSyncBlocks();
  const auto& play = gen.State(2).transitions;
  // Own loop, way on, the instructed copy of the loop, the entry again with P, the entry.
  ASSERT_EQ(play.size(), 5u);
  // The loop copy and the first entry wait for instruction 127, the last entry for 0. Both the
  // copy and the last entry must set output bit 58.
  EXPECT_EQ(play[2]->ConditionInstruction(), 127);
  EXPECT_TRUE(play[2]->output.Bit(58));
  EXPECT_EQ(play[2]->condition.pattern & 0x10u, 0x10u);
  EXPECT_EQ(play[3]->target->number, 2);
  EXPECT_EQ(play[3]->ConditionInstruction(), 127);
  EXPECT_EQ(play[4]->ConditionInstruction(), 0);
  EXPECT_TRUE(play[4]->output.Bit(58));
}

TEST(InstructionFeed, WaveRecordingInterruptsOnTheFeedbackBit) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  AddLinked(gen, Block("A", 1, 4));
  // The loop is split on input bit 5: the copy for 0 stays first, and the copy for 1 has output
  // bits 63 and 29 cleared. The feedback state gains two transitions that differ in output bit 5.
  gen.AddWaveInterrupts();
  gen.AddFinishedFeedback();
  const auto& play = gen.State(2).transitions;
  ASSERT_EQ(play.size(), 2u);
  EXPECT_EQ(play[0]->condition.pattern & 0x20u, 0u);
  EXPECT_EQ(play[1]->condition.pattern & 0x20u, 0x20u);
  EXPECT_FALSE(play[1]->output.Bit(63));
  EXPECT_FALSE(play[1]->output.Bit(29));
  const auto& feed = gen.FeedState().transitions;
  ASSERT_EQ(feed.size(), 3u);
  EXPECT_TRUE(feed[0]->output.Bit(5));
  EXPECT_FALSE(feed[1]->output.Bit(5));
  // AddFinishedFeedback ran last, so its transition is at the end. The care mask has only bit 11,
  // HFINISHED, so the other ones in the pattern 0x7fff do not restrict it.
  EXPECT_EQ(feed[2]->condition, (InputCondition{0x7fff, 1u << 11, 0, 999}));
}

}  // namespace
