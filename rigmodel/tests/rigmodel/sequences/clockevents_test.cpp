// clockevents_test.cpp - clock-module programs: events, synchronisation entries, reactions, codes
#include <gtest/gtest.h>

#include <cstring>

#include "clockprogram.h"
#include "conditiontokens.h"
#include "rigmodel/sequences/seqreact.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint32_t kFb = 0xf0;

uint32_t FeedbackOf(const SeqTransition& t) { return t.condition.pattern & kFb; }

using ClockEvents = ClockProgram;

TEST_F(ClockEvents, EventConditionsBecomeFeedbackEntriesAndOverlapsConflict) {
  // A pod character "1" requires the pod input (13 for the first character) to be 0.
  EXPECT_EQ(gen.AddEvent(1, "0", "1XXXXXXX", "XX", -1, 0, conditions), 0);
  const SeqTransition& first = *gen.FeedbackState().transitions[0];
  EXPECT_EQ(first.condition, (InputCondition{0xffff, (1u << 13) | (1u << 14), 0, 999}));
  EXPECT_EQ(first.output.value[0], 3u);
  // Differs in one cared pod character: accepted.
  EXPECT_EQ(gen.AddEvent(2, "0", "0XXXXXXX", "XX", -1, 0, conditions), 0);
  // Command, trigger lines and an inverted error line; none conflicts.
  EXPECT_EQ(gen.AddEvent(3, "1", "XXXXXXX0", "10", 2, 1, conditions), 0);
  ASSERT_EQ(gen.FeedbackState().transitions.size(), 3u);
  const SeqTransition& third = *gen.FeedbackState().transitions[2];
  EXPECT_EQ(third.condition.care, (1u << 14) | (1u << 6) | (1u << 5) | (1u << 4) | (1u << 2));
  EXPECT_EQ(third.condition.pattern, (1u << 14) | (1u << 6) | (1u << 5));
  // Can hold together with event 1.
  EXPECT_EQ(gen.AddEvent(4, "0", "1XXXXXXX", "XX", -1, 0, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_EVENT_CONFLICT"});
  EXPECT_STREQ(conditions[0].message.c_str(), "Event 4 can occur together with event 1");
  EXPECT_EQ(gen.FeedbackState().transitions.size(), 3u);
}

TEST_F(ClockEvents, SyncEntriesStopAndBreakTheProgram) {
  lines.AddEvent(1, conditions);  // line 0: stop
  lines.AddEvent(2, conditions);  // line 1: break
  Activate(1, "E1");
  gen.AddEvent(1, "X", "XXXXXXX1", "XX", -1, 0, conditions);
  Add(Block("A", 1, 4, 1));
  ClockBlockSettings sync = Block("S", 2, 4, 2);
  sync.syncMode = 1;
  Add(sync);
  ASSERT_EQ(Finish(3, 3, 0, 1), 0);
  // Feedback: event 1 (restricted by the later entries), break (line 1 = 0), stop (line 0 = 1).
  const auto& fb = gen.FeedbackState().transitions;
  ASSERT_EQ(fb.size(), 3u);
  EXPECT_EQ(fb[0]->condition, (InputCondition{0xffff, 0x43, 0x02, 999}));
  EXPECT_EQ(fb[0]->output.value[0], 3u);
  EXPECT_EQ(fb[1]->condition, (InputCondition{0xffff, 0x3, 0x0, 999}));
  EXPECT_EQ(fb[1]->output.value[0], 15u);
  EXPECT_EQ(fb[2]->condition, (InputCondition{0xffff, 0x1, 0x1, 999}));
  EXPECT_EQ(fb[2]->output.value[0], 14u);
  // The block's end state (role 1): its way on restricted to feedback 0 or 1, then stop
  // (14) and break (15) to the END block's first state.
  const SeqState& z = gen.State(3);
  ASSERT_EQ(z.role, 1);
  const int end = gen.StateCount() - 3;  // END S, END S2, abort state
  std::vector<std::pair<int, uint32_t>> edges;
  for (const auto& t : z.transitions) edges.push_back({t->target->number, t->condition.pattern & kFb});
  EXPECT_EQ(edges[0], std::make_pair(3, 0u));
  EXPECT_EQ(edges[1], std::make_pair(4, 0u));
  EXPECT_EQ(gen.State(3).transitions[0]->condition.care & kFb, 0xe0u);
  bool stop = false, brk = false, event = false;
  for (const auto& t : z.transitions) {
    if (t->target->number == end && FeedbackOf(*t) == 0xe0) stop = t->kind == 2;
    if (t->target->number == end && FeedbackOf(*t) == 0xf0) brk = t->kind == 2;
    if (FeedbackOf(*t) == 0x30) event = true;  // a copy so that event 1 does not stop it
  }
  EXPECT_TRUE(stop);
  EXPECT_TRUE(brk);
  EXPECT_TRUE(event);
  // The sync block's wait states (role 2) go to the abort state on the stop code, with the
  // interrupt raised and status 2.
  const SeqState& abort = gen.State(gen.StateCount() - 1);
  bool aborts = false;
  for (const auto& t : gen.State(5).transitions)
    if (t->target == &abort) aborts = !t->output.Bit(25) && t->output.Bit(78);
  EXPECT_TRUE(aborts);
}

TEST_F(ClockEvents, ReactionsBecomeTransitionsOfTheBlockStates) {
  Activate(1, "DEFERRED");
  Activate(6, "NOW");
  Activate(0, "DEFAULT");
  React pulse{&events[1], "", 1, 0, 1};
  React jump{&events[6], "TARGET", 0, 1, 0};
  React fallback{&events[0], "TARGET", 1, 0, 0};
  ClockBlockSettings a = Block("A", 1, 4, 1);
  a.reactions = {&pulse, &jump, &fallback};
  Add(a);
  Add(Block("B", 2, 4, 2));
  Add(Block("TARGET", 3, 4, 3));
  ASSERT_EQ(Finish(4, 4), 0);
  // Block A: R 2, Z 3. Z's way on to B was set aside by the labelled DEFAULT reaction.
  const SeqState& z = gen.State(3);
  int toB = 0, pulses = 0, jumps = 0, defaults = 0;
  for (const auto& t : z.transitions) {
    const int target = t->target->number;
    if (target == 4) ++toB;
    if (FeedbackOf(*t) == 0x30 && target == 4) ++pulses;
    if (FeedbackOf(*t) == 0x80 && target == 6 && t->output.Field(72, 2) == 1) ++jumps;
    if (target == 6 && (t->condition.care & kFb) == 0xe0 && t->output.Bit(29)) ++defaults;
  }
  EXPECT_EQ(toB, 0);
  EXPECT_EQ(pulses, 0);  // the deferred pulse was on the way to B, set aside with it
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(defaults, 1);
  // R (not an end state): the deferred go-on copy carries nothing, the immediate jump does.
  const SeqState& r = gen.State(2);
  std::vector<uint32_t> feedback;
  for (const auto& t : r.transitions) feedback.push_back(FeedbackOf(*t));
  EXPECT_EQ(feedback, (std::vector<uint32_t>{0x00, 0x30, 0x80}));
  EXPECT_FALSE(r.transitions[1]->output.Bit(29));
  EXPECT_EQ(r.transitions[2]->target->number, 6);
  EXPECT_FALSE(r.transitions[2]->output.Bit(27));  // ECL line 0 pulses: its bit low
  EXPECT_TRUE(r.transitions[2]->output.Bit(28));
  // Block B has no reactions: every active event gets a copy of its transitions.
  std::vector<uint32_t> plain;
  for (const auto& t : gen.State(5).transitions) plain.push_back(FeedbackOf(*t));
  EXPECT_EQ(plain, (std::vector<uint32_t>{0x00, 0x00, 0x30, 0x80, 0x30, 0x80}));
}

TEST_F(ClockEvents, InstructionCodesAreDistinctPerSourceBlock) {
  Add(Block("A", 1, 4, 1));
  Add(Block("B", 2, 4, 2));
  ClockBlockSettings s = Block("S", 3, 4, 3);
  s.syncMode = 1;
  Add(s);
  React back{&events[6], "A", 0, 0, 0};
  Activate(6, "E6");
  ClockBlockSettings c = Block("C", 4, 4, 4);
  c.reactions = {&back};
  Add(c);
  ASSERT_EQ(Finish(5, 5), 0) << testing::PrintToString(Tokens(conditions));
  // A from START and from C; B from A; S from B; C from S; END from C.
  EXPECT_EQ(codes[0], 0u);
  EXPECT_EQ(codes[1], 1u);
  EXPECT_EQ(codes[2], 1u);
  EXPECT_EQ(codes[3], 1u);
  EXPECT_EQ(codes[4], 1u);
  EXPECT_EQ(codes[5], 2u);  // C already uses code 1 for its jump to A
  bool syncKept = false;
  for (int n = 0; n < gen.StateCount(); ++n)
    for (const auto& t : gen.State(n).transitions) {
      EXPECT_EQ(t->output.Field(57, 7), static_cast<uint32_t>(t->instruction));
      EXPECT_NE(t->instruction, 0x55);
      if (t->instruction == 126) syncKept = true;
    }
  EXPECT_TRUE(syncKept);
}

TEST_F(ClockEvents, BlocksBeyondTheCodeTablesAndUnknownInstructionsAreRefused) {
  ClockBlockSettings far = Block("FAR", 63, 4, 1);
  Add(far);
  EXPECT_EQ(Finish(64, 2), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_TOO_MANY_BLOCKS"});
  for (int n = 0; n < gen.StateCount(); ++n)
    for (const auto& t : gen.State(n).transitions) EXPECT_NE(t->output.Field(57, 7), 0x55u);

  ConditionList more;
  R2350bSequenceGeneration other;
  other.BeginSequence();
  other.BeginBlock();
  ClockBlockSettings b = Block("B", 1, 4, 9);  // beyond the code table of END instruction 2
  other.AddBlock(b);
  other.LinkBlock("");
  std::vector<unsigned> table = MakeInstructionCodeTable(2);
  ClockFinishSettings settings;
  settings.endBlock = 2;
  settings.endInstruction = 2;
  settings.codes = &table;
  EXPECT_EQ(other.Finish(settings, more), 2);
  EXPECT_EQ(Tokens(more), Strings{"SEQ_INSTRUCTION_CODE_MISSING"});
  const Dstring image = other.BuildImage();
  for (int n = 0; n < other.StateCount(); ++n)
    for (const auto& t : other.State(n).transitions) EXPECT_NE(t->output.Field(57, 7), 0x55u);
  EXPECT_GT(image.length(), 16u);
}

}  // namespace
