// datablocks_test.cpp - R2396a and R231xa programs: start, blocks, links, loops, END and limits
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "datablock.h"

namespace {

using Strings = std::vector<std::string>;

const InputCondition kLengthDone{511, 0x80, 0x80, 999};
uint32_t HighPreload(const SeqTransition& t) { return t.output.Field(32, 21); }

TEST(DataBlocks, R231xaOneWordBlockFollowsTheStartState) {
  R231xaSequenceGeneration gen;
  gen.ResetProgram();
  gen.StartProgram(2, 1);
  EXPECT_EQ(gen.Latency(), 48);
  AddLinked(gen, Block("B1", 1, 1));
  ASSERT_EQ(gen.StateCount(), 3);
  const auto& start = gen.State(1).transitions;
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0]->target->number, 2);
  EXPECT_EQ(start[0]->condition, (InputCondition{511, 0, 0, 999}));
  EXPECT_EQ(start[0]->output.Field(0, 21), 100u);  // Actr loaded with the start address
  EXPECT_EQ(start[0]->output.Field(21, 7), 2u);
  EXPECT_EQ(gen.State(1).end, 1);
  // State 0 loads the start address with INSTRESET asserted.
  EXPECT_FALSE(gen.State(0).transitions[0]->output.Bit(62));
  EXPECT_TRUE(gen.State(0).transitions[0]->output.Bit(30));
}

TEST(DataBlocks, R2396aWithoutImmediateStartWaitsForTheLengthCounter) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(0, 1);
  AddLinked(gen, Block("B1", 1, 2));
  ASSERT_EQ(gen.StateCount(), 4);
  EXPECT_EQ(HighPreload(*gen.State(1).transitions[0]), 0xffffau);
  EXPECT_EQ(gen.State(2).condition, kLengthDone);
  const auto& wait = gen.State(2).transitions;
  ASSERT_EQ(wait.size(), 2u);
  EXPECT_EQ(wait[1]->condition, kLengthDone);
  EXPECT_EQ(wait[1]->target->number, 3);
  EXPECT_EQ(HighPreload(*wait[1]), 0x100000u);  // a block of 2 loads 0x100000
}

TEST(DataBlocks, LoopedBlocksCountWithTheSecondLoopCounter) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings looped = Block("L", 1, 2);
  looped.loopCount = 5;
  AddLinked(gen, looped);
  gen.CloseCountedLoop();
  // L 2, M 3: a looped block of 2 has an always exit and no self-loop on M.
  ASSERT_EQ(gen.StateCount(), 4);
  EXPECT_EQ(HighPreload(*gen.State(1).transitions[0]), 0x100002u - 5);
  EXPECT_EQ(HighPreload(*gen.State(2).transitions[0]), 0x100001u);
  const auto& m = gen.State(3).transitions;
  ASSERT_EQ(m.size(), 1u);  // only the loop-back
  EXPECT_EQ(m[0]->target->number, 2);
  EXPECT_EQ(m[0]->condition, (InputCondition{511, 0x100, 0, 999}));
  EXPECT_TRUE(m[0]->output.Bit(57));   // LpCtr2 counts
  EXPECT_FALSE(m[0]->output.Bit(79));  // and is not loaded
  EXPECT_EQ(gen.State(3).condition, (InputCondition{511, 0x100, 0x100, 999}));
}

TEST(DataBlocks, InfiniteLoopsJumpsAndTheEndBlock) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  DataBlockSettings first = Block("A", 1, 4, 1);
  first.loopStart[2] = 1;
  first.outermostLevel = 2;
  AddLinked(gen, first);
  gen.RememberLoopStart();
  AddLinked(gen, Block("B", 2, 4, 2));
  gen.CloseInfiniteLoop();
  AddLinked(gen, Block("C", 3, 4, 3));
  // C follows the endless loop: its entry is set aside, its block item keeps the copy.
  ASSERT_EQ(gen.SetAside().size(), 1u);
  EXPECT_EQ(gen.SetAside()[0]->target->number, 4);
  ASSERT_NE(gen.FindBlock("C"), nullptr);
  EXPECT_EQ(gen.FindBlock("C")->entry->target->number, 4);
  // B's play state loops back to A when B's length is done.
  const SeqTransition& back = *gen.State(3).transitions.back();
  EXPECT_EQ(back.target->number, 2);
  EXPECT_EQ(back.condition.care, 0x80u);
  // A jump-closed loop adds nothing when the state already has that instruction.
  DataBlockSettings again = Block("D", 4, 4, 3);
  again.loopStart[3] = 1;
  again.outermostLevel = 3;
  int reported = 0;
  gen.BeginBlock();
  gen.AddBlock(again, reported);
  gen.LinkBlock("D", 0);
  gen.CloseLoopByJump(3, 3);
  EXPECT_EQ(gen.State(5).transitions.back()->instruction, 3);
  EXPECT_EQ(gen.State(5).transitions.back()->target->number, 5);
  gen.RememberLoopStart();
  const size_t before = gen.State(5).transitions.size();
  gen.CloseLoopByJump(2, 3);
  EXPECT_EQ(gen.State(5).transitions.size(), before);
  // Ending in an endless loop without events, END forcing or END jumps: no END block.
  const int states = gen.StateCount();
  DataFinishSettings finish;
  finish.endBlock = 5;
  gen.FinishProgram(finish);
  EXPECT_EQ(gen.StateCount(), states);
  EXPECT_EQ(gen.FindBlock("END"), nullptr);
}

TEST(DataBlocks, FinishAddsTheEndBlockAndNumbersInstructions) {
  R2396aSequenceGeneration gen;
  gen.StartProgram(1, 1);
  AddLinked(gen, Block("A", 1, 4, 1));
  DataFinishSettings finish;
  finish.endBlock = 2;
  finish.endInstruction = 2;
  finish.endJump = 1;
  const std::vector<unsigned> codes = {0, 5, 6};
  finish.instructions = &codes;
  gen.FinishProgram(finish);
  ASSERT_EQ(gen.StateCount(), 4);
  const SeqState& end = gen.State(3);
  EXPECT_EQ(end.block, 2);
  ASSERT_NE(gen.FindBlock("END"), nullptr);
  // A's play state: its own loop and the way to END, which carries code 6 in its condition.
  const auto& play = gen.State(2).transitions;
  ASSERT_EQ(play.size(), 2u);
  EXPECT_EQ(play[1]->target, &end);
  EXPECT_EQ(play[1]->kind, 2);
  EXPECT_EQ(play[1]->condition.care & 0x1fu, 0x1fu);
  EXPECT_EQ(play[1]->condition.pattern & 0x1fu, 6u);
  EXPECT_EQ(play[1]->ConditionInstruction(), 6);
  EXPECT_EQ(play[0]->ConditionInstruction(), 0);
  // The instruction feed passes the host instructions 0 to 6.
  EXPECT_EQ(gen.FeedState().transitions.size(), 7u);
}

TEST(DataBlocks, NumberInstructionsAloneGivesOneFeedTransition) {
  R231xaSequenceGeneration gen;
  gen.StartProgram(0, 1);
  gen.NumberInstructions({});
  ASSERT_EQ(gen.FeedState().transitions.size(), 1u);
  const SeqTransition& t = *gen.FeedState().transitions[0];
  EXPECT_EQ(t.condition, (InputCondition{0x7fff, 31, 0, 999}));
  EXPECT_EQ(t.output.used[0], 0xfffu);
  EXPECT_EQ(t.output.value[0], 0u);
}

TEST(DataBlocks, ImageBlocksFollowStatesAndFeed) {
  R2396aSequenceGeneration gen;
  Dstring empty = gen.BuildProgramImage();
  EXPECT_EQ(std::string(empty.c_str(), empty.length()), std::string("87654322\0\0\0\0", 12));
  gen.NumberInstructions({});  // feed only
  Dstring feedOnly = gen.BuildProgramImage();
  EXPECT_EQ(std::string(feedOnly.c_str() + 8, 12), std::string("\0\0\0\1INSTFEED", 12));
  gen.StartProgram(1, 1);  // states only
  Dstring statesOnly = gen.BuildProgramImage();
  EXPECT_EQ(std::string(statesOnly.c_str() + 8, 12), std::string("\0\0\0\1SEQUENCE", 12));
  std::string dump;
  gen.DumpProgram(dump, statesOnly);
  EXPECT_EQ(dump.rfind("# Instruction Decode and Feedback RAM input definitions:\n", 0), 0u);
  EXPECT_NE(dump.find("# R2396a Sequencer RAM output definitions\n"), std::string::npos);
  EXPECT_NE(dump.find("#     64: ASYNCSWPRBSRELOAD / SEQDSMUX0\n# 67..65: SEQDSMUX(3:1)\n"),
            std::string::npos);
  R231xaSequenceGeneration other;
  std::string otherDump;
  other.DumpProgram(otherDump, statesOnly);
  EXPECT_NE(otherDump.find("# R231xa Sequencer RAM input definitions\n"), std::string::npos);
  EXPECT_NE(otherDump.find("# 67..64: SEQDSMUX(3:0), ATTENTION SEQDSMUX2 used for:\n#     66: "
                           "ASYNCSWPRBSRELOAD / SEQDSMUX2\n# 71..68"),
            std::string::npos);
}

TEST(DataBlocks, StateCountsThatDoNotFitTheNextStateFieldAreRefused) {
  struct Case {
    int blocks;  // each adds one state to the two start states
    ExState result;
    const char* message;
  } cases[] = {
      {125, 0, ""},
      {126, 2, "The sequence needs 128 sequencer states; the module has 128"},
      {253, 2, "The sequence needs 255 sequencer states; the module has 128"},
      {254, 2, "The sequence needs 256 sequencer states; the module has 256"},
  };
  for (const Case& c : cases) {
    R231xaSequenceGeneration gen;
    gen.StartProgram(0, 1);
    for (int i = 1; i <= c.blocks; ++i) AddLinked(gen, Block("B", i, 1));
    ConditionList conditions;
    EXPECT_EQ(gen.CheckStateCount(conditions), c.result) << c.blocks;
    if (c.result) {
      EXPECT_EQ(Tokens(conditions), Strings{"SEQ_STATES_EXHAUSTED"});
      EXPECT_STREQ(conditions[0].message.c_str(), c.message);
    }
  }
}

}  // namespace
