// sequencerword_test.cpp - each setting of a serial tester transition word and the bits it moves
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "serialtester/sequencer/sequencerword.h"

namespace {

using lumiseq::TransitionWord;

// The bits whose value differs between two words, and those one defines and the other not.
struct Difference {
  // Positions where Bit() answers differently. Compare fills this without asking whether either
  // word defines the bit, so a position can land in both sets.
  std::set<int> flipped;
  // Filled in both directions: a bit that gains a definition lands here just like one that loses
  // it.
  std::set<int> undefined;
};

// Walks 128 positions although the word is 80 bits wide, so a setting that strays into the upper
// bits shows up as well.
Difference Compare(const OutputPattern& base, const OutputPattern& word) {
  Difference d;
  for (int bit = 0; bit < 128; ++bit) {
    if (base.Defines(bit) != word.Defines(bit)) d.undefined.insert(bit);
    if (base.Bit(bit) != word.Bit(bit)) d.flipped.insert(bit);
  }
  return d;
}

// One setting with the bits it is expected to move, counted against a default-built word and not
// against zero.
struct SettingCase {
  const char* setting;
  std::function<void(TransitionWord&)> set;
  std::set<int> flipped;
  std::set<int> undefined;
};

TEST(LumiTransitionWord, EverySettingMovesOnlyItsOwnField) {
  // Load values show where a field starts: lowLoad 5 is binary 101 and flips bits 0 and 2, while
  // highLoad 0x100000 is bit 20 and flips 52, so that field starts at 32. A case with two empty
  // sets builds the same word as the base, as multiplexer mode 1 and startStop 2 do. C2 set to 3
  // leaves bits 55 and 77 undefined with their reported value unchanged.
  const SettingCase cases[] = {
      {"C1 load", [](TransitionWord& w) { w.c1 = TransitionWord::kLoad; }, {54, 76}, {}},
      {"C2 load", [](TransitionWord& w) { w.c2 = TransitionWord::kLoad; }, {55, 77}, {}},
      {"C2 count", [](TransitionWord& w) { w.c2 = TransitionWord::kCount; }, {55}, {}},
      {"C2 other", [](TransitionWord& w) { w.c2 = 3; }, {}, {55, 77}},
      {"low load", [](TransitionWord& w) { w.lowLoad = 5; }, {0, 2}, {}},
      {"C3 count", [](TransitionWord& w) { w.c3 = TransitionWord::kCount; }, {56}, {}},
      {"C4 load", [](TransitionWord& w) { w.c4 = TransitionWord::kLoad; }, {57, 79}, {}},
      {"C4 count", [](TransitionWord& w) { w.c4 = TransitionWord::kCount; }, {57}, {}},
      {"high load", [](TransitionWord& w) { w.highLoad = 0x100000; }, {52}, {}},
      {"multiplexer mode 2", [](TransitionWord& w) { w.multiplexerMode = 2; }, {53, 65}, {}},
      {"multiplexer mode 1", [](TransitionWord& w) { w.multiplexerMode = 1; }, {}, {}},
      {"SEQDSMUX bit 0", [](TransitionWord& w) { w.multiplexer0 = true; }, {64}, {}},
      {"SEQDSMUX bit 2", [](TransitionWord& w) { w.multiplexer2 = true; }, {66}, {}},
      {"seed run", [](TransitionWord& w) { w.seedRun = true; }, {72, 73, 74}, {}},
      {"SEQHERROR", [](TransitionWord& w) { w.singleError = true; }, {68}, {}},
      {"bad burst", [](TransitionWord& w) { w.badBurst = true; }, {70}, {}},
      {"HVALID", [](TransitionWord& w) { w.valid = true; }, {28}, {}},
      {"HTRIGGER", [](TransitionWord& w) { w.trigger = true; }, {29}, {}},
      {"HSTARTLSTOP 1", [](TransitionWord& w) { w.startStop = 1; }, {31}, {}},
      {"HSTARTLSTOP 2", [](TransitionWord& w) { w.startStop = 2; }, {}, {}},
      {"HERRORINH 0", [](TransitionWord& w) { w.errorInhibit = false; }, {30}, {}},
      {"RESET ERRCTRS", [](TransitionWord& w) { w.resetErrors = true; }, {60}, {}},
      {"FIFO START 0", [](TransitionWord& w) { w.fifoStart = false; }, {61}, {}},
      {"burst counters", [](TransitionWord& w) { w.burstCounters = true; }, {69}, {}},
      {"bit 71", [](TransitionWord& w) { w.bit71 = true; }, {71}, {}},
      {"TRIGGER_OUT", [](TransitionWord& w) { w.triggerOut = true; }, {75}, {}},
      {"INSTRESET active", [](TransitionWord& w) { w.instructionReset = true; }, {62}, {}},
      {"UPINTERRUPT active", [](TransitionWord& w) { w.hostInterrupt = true; }, {63}, {}},
  };
  const OutputPattern base = TransitionWord{}.Build();
  for (const SettingCase& c : cases) {
    // A fresh word for each case keeps one setting from adding its bits to the next comparison.
    TransitionWord w;
    c.set(w);
    const Difference d = Compare(base, w.Build());
    EXPECT_EQ(d.flipped, c.flipped) << c.setting;
    EXPECT_EQ(d.undefined, c.undefined) << c.setting;
  }
}

// Every field of the 80-bit word but SEQSTATES, which the transition's target fills in.
TEST(LumiTransitionWord, TheBaseDefinesEveryFieldButTheNextState) {
  const OutputPattern base = TransitionWord{}.Build();
  std::set<int> defined;
  std::set<int> set;
  for (int bit = 0; bit < 128; ++bit) {
    if (base.Defines(bit)) defined.insert(bit);
    if (base.Bit(bit)) set.insert(bit);
  }
  std::set<int> fields;
  // Bits 21 to 27 are the next-state field, which leaves 80 - 7 = 73 defined bits. The scan above
  // runs to 128, so a defined bit from 80 upwards would also break the comparison.
  for (int bit = 0; bit < 80; ++bit)
    if (bit < 21 || bit > 27) fields.insert(bit);
  EXPECT_EQ(defined, fields);
  // HERRORINH, FIFO START, the inactive INSTRESET and UPINTERRUPT, SEQHSEEDLRUN 110.
  EXPECT_EQ(set, (std::set<int>{30, 61, 62, 63, 73, 74}));
}

}  // namespace
