// clockblocks_test.cpp - clock-module programs: block graphs, links, loops and the END block
#include <gtest/gtest.h>

#include "clockprogram.h"
#include "conditiontokens.h"

namespace {

using Strings = std::vector<std::string>;

// Load value of counter 0 in a transition's output (bits 0-20).
uint32_t Load0(const SeqTransition& t) { return t.output.Field(0, 21); }

using ClockBlocks = ClockProgram;

TEST_F(ClockBlocks, OneWordBlockGivesStartBlockAndEndStates) {
  Add(Block("B1", 1, 1, 1));
  EXPECT_EQ(Finish(2, 2), 0);
  ASSERT_EQ(gen.StateCount(), 5);
  std::string dump;
  gen.DumpInputConditions(dump);
  EXPECT_EQ(dump, R"(State 0, Block 0:
InputCondition: U,C,P = 00ff,0000,0000, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fffffff , 00000000 00000101 00000000 1e2ffffc
GOTO 1, Instruction = 0
Output U,P = 00000000 00001fff ffe00000 ffe00000 , 00000000 0000007f 01e00000 1fe00000

State 1, Block 0:
InputCondition: U,C,P = 00ff,0001,0000, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fe00000 , 00000000 00000101 00000000 1e400000
GOTO 1, Instruction = 0
InputCondition: U,C,P = 00ff,0001,0001, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fe00000 , 00000000 00000102 02000000 1e000000
GOTO 2, Instruction = 1
Output U,P = 00000000 00001fff ffe00000 ffe00000 , 00000000 0000007f 01e00000 1fe00000

State 2, Block 1:
InputCondition: U,C,P = 00ff,00e0,0000, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fffffff , 00000000 00000103 02000000 1e2fff5c
GOTO 3, Instruction = 1
Output U,P = 00000000 00001fff ffe00000 ffe00000 , 00000000 0000007f 01e00000 1fe00000

State 3, Block 2:
InputCondition: U,C,P = 00ff,0001,0000, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fe00000 , 00000000 00000103 00000000 1e400000
GOTO 3, Instruction = 0
InputCondition: U,C,P = 00ff,0001,0001, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fe00000 , 00000000 00008104 00000000 1c000000
GOTO 4, Instruction = 0
Output U,P = 00000000 00001fff ffe00000 ffe00000 , 00000000 0000007f 01e00000 1fe00000

State 4, Block 2:
InputCondition: U,C,P = 00ff,0000,0000, Instruction = 999
Output U,P = 00000000 0000e3ff ffe00000 3fe00000 , 00000000 00008104 00000000 1e000000
GOTO 4, Instruction = 0
Output U,P = 00000000 00001fff ffe00000 ffe00000 , 00000000 0000007f 01e00000 1fe00000

FEEDBACK
State 0, Block 0:
Output U,P = 00000000 00000000 00000000 0000000f , 00000000 00000000 00000000 00000000
)");
}

TEST_F(ClockBlocks, TheExitConditionFollowsTheBlockLength) {
  Add(Block("B2", 1, 2));
  Add(Block("B3", 2, 3));
  // Block of 2: states 2 (R) and 3 (Z), always on, no self-loop; block of 3 waits on TC(0).
  EXPECT_EQ(Edges(2), Strings{"3:00/00"});
  EXPECT_EQ(Edges(3), Strings{"4:00/00"});
  EXPECT_EQ(Edges(4), Strings{"5:00/00"});
  EXPECT_EQ(Edges(5), Strings{"5:01/00"});
  EXPECT_EQ(gen.State(5).condition, (InputCondition{255, 1, 1, 999}));
  EXPECT_EQ(Load0(*gen.State(3).transitions[0]), 0x100001u - 3);
}

TEST_F(ClockBlocks, LoopLevelsGetTheirEntriesAndCounters) {
  ClockBlockSettings b = Block("L", 1, 10, 1);
  b.loopCount[2] = 3;
  b.loopCount[4] = 5;
  Add(b);
  gen.EndLoop(2, 0);
  gen.EndLoop(4, 0);
  // States: R 2, Z 3, S 4 (level 4), T 5 (level 2).
  ASSERT_EQ(gen.StateCount(), 6);
  const auto& z = gen.State(3).transitions;
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[1]->target->number, 5);  // level-2 entry: exit and TC(1) = 0
  EXPECT_EQ(z[1]->condition, (InputCondition{255, 0x03, 0x01, 999}));
  EXPECT_EQ(z[2]->target->number, 4);  // level-4 entry: exit, TC(1) = 1 and TC(3) = 0
  EXPECT_EQ(z[2]->condition, (InputCondition{255, 0x0b, 0x03, 999}));
  EXPECT_EQ(z[2]->output.Field(32, 21), 0u);  // the level-4 entry counts c3
  EXPECT_TRUE(z[2]->output.Bit(56));
  // The block entry from the start state loads c3 with 0x100000 - 5.
  EXPECT_EQ(gen.State(1).transitions[1]->output.Field(32, 21), 0x100000u - 5);
  EXPECT_TRUE(gen.State(1).transitions[1]->output.Bit(55));
}

TEST_F(ClockBlocks, AnInfiniteLoopLeavesEndReachableOnlyByFeedback) {
  Add(Block("A", 1, 4, 1));
  gen.BeginBlock();
  gen.AddBlock(Block("B", 2, 4, 2));
  gen.MarkInfiniteLoop(1, 0, 1);
  gen.LinkBlock("");
  gen.EndLoop(2, 2);
  ASSERT_EQ(Finish(3, 3), 0);
  // The loop's last state jumps back to its first block with the trigger pulse laid over.
  const SeqTransition& back = *gen.State(5).transitions.back();
  EXPECT_EQ(back.target->number, 4);
  EXPECT_TRUE(back.output.Bit(29));
  EXPECT_TRUE(back.output.Bit(27));
  EXPECT_FALSE(back.output.Bit(28));
  for (int s = 0; s < gen.StateCount(); ++s)
    for (const auto& t : gen.State(s).transitions)
      if (s < 6) {
        EXPECT_LT(t->target->number, 6) << "state " << s;
      }
  ASSERT_EQ(gen.SetAside().size(), 1u);
  EXPECT_EQ(gen.SetAside()[0]->target->number, 6);
}

TEST_F(ClockBlocks, StartLinkReplacesTheWayOutOfTheStartState) {
  Add(Block("A", 1, 4, 1));
  Add(Block("B", 2, 4, 2), "START");
  // The start state keeps its self-loop and now enters B under the start condition.
  EXPECT_EQ(Edges(1), (Strings{"1:01/00", "4:01/01"}));
  ASSERT_EQ(gen.SetAside().size(), 1u);
  EXPECT_EQ(gen.SetAside()[0]->target->number, 2);
}

TEST_F(ClockBlocks, SyncBlocksBuildTheirWaitStates) {
  ClockBlockSettings plain = Block("S", 1, 1, 1);
  plain.syncMode = 1;
  plain.stopLatency = 3;
  Add(plain);
  // S0 2, S2 3, Z 4; S0 loads 0x100001 - 3 (1 grown to the stop latency).
  ASSERT_EQ(gen.StateCount(), 5);
  EXPECT_EQ(Load0(*gen.State(1).transitions[1]), 0x100001u - 3);
  EXPECT_EQ(gen.State(3).transitions.back()->instruction, 126);
  EXPECT_EQ(gen.State(4).condition, (InputCondition{255, 0xf1, 0x11, 999}));
  EXPECT_EQ(gen.State(4).role, 2);

  ClockBlockSettings data = Block("D", 2, 0x100010 - 115, 2);
  data.syncMode = 2;
  data.dataSync = 1;
  gen.BeginBlock();
  gen.AddBlock(data);
  // A 5, B 6, C 7, D 8, E 9, F 10, Z 11: the offset is split into 0xfffac and 100.
  ASSERT_EQ(gen.StateCount(), 12);
  const auto& b = gen.State(6).transitions;
  EXPECT_EQ(Load0(*b[1]), 0x100001u - 0xfffac);
  EXPECT_EQ(Load0(*gen.State(8).transitions[3]), 0x100001u - 100);

  ClockBlockSettings small = Block("E", 3, 8, 3);
  small.syncMode = 3;
  small.dataSync = 1;
  gen.BeginBlock();
  gen.AddBlock(small);
  EXPECT_EQ(gen.StateCount(), 18);  // no state E
}

TEST_F(ClockBlocks, TooManyStatesAreRefused) {
  for (int i = 1; i <= 62; ++i) Add(Block("B", i, 2, i));
  EXPECT_EQ(gen.CheckStates(conditions), 0);
  Add(Block("B", 63, 2, 63));
  EXPECT_EQ(gen.StateCount(), 128);
  EXPECT_EQ(gen.CheckStates(conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_STATES_EXHAUSTED"});
  EXPECT_STREQ(conditions[0].message.c_str(),
               "The sequence needs 128 sequencer states; the module has 128");
}

}  // namespace
