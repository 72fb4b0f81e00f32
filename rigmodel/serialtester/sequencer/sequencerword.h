// sequencerword.h - inputs, conditions and output words of the serial tester sequencers
#pragma once

#include <cstdint>

#include "programs/datamodule/sequencerlayout.h"
#include "programs/datamodule/sequencerword.h"
#include "rigmodel/sequences/inputcondition.h"
#include "rigmodel/sequences/outputpattern.h"

// The serial tester runs the R231xa sequencer RAM (bit layout in seqram) with inputs and
// output bits of its own.
namespace lumiseq {

// Sequencer RAM inputs: 0-1 the command, then the INSTFEED block's feedback.
constexpr int kAuxInput = 2;  // generator: alternate pattern, analyzer: burst sync
constexpr int kDetectInput = 3;
constexpr int kFinishedInput = 4;

// Instruction decode and feedback (INSTFEED) RAM inputs besides seqram's.
constexpr uint32_t kInstFeedInputs = 0xffff;  // all sixteen, the microprocessor inputs too
constexpr int kFeedAuxIn = 5;

// Sequencer RAM conditions; they combine with Both.
inline InputCondition Always() { return InputCondition::Always(seqram::kSequencerInputs); }
inline InputCondition Tc(int v) {
  return InputCondition::Bit(seqram::kSequencerInputs, seqram::kLengthDone, v);
}
inline InputCondition Aux(int v) {
  return InputCondition::Bit(seqram::kSequencerInputs, kAuxInput, v);
}
inline InputCondition Detect(int v) {
  return InputCondition::Bit(seqram::kSequencerInputs, kDetectInput, v);
}
inline InputCondition Finished(int v) {
  return InputCondition::Bit(seqram::kSequencerInputs, kFinishedInput, v);
}
// The command from the INSTFEED block: both bits, or one of them.
inline InputCondition Command(uint32_t v) {
  return InputCondition::Field(seqram::kSequencerInputs, 3, v);
}
inline InputCondition CommandBit(int bit, int v) {
  return InputCondition::Bit(seqram::kSequencerInputs, bit, v);
}
inline InputCondition Both(InputCondition a, const InputCondition& b) {
  a.And(b);
  return a;
}

// The settings a program gives a transition, in the order of the word's fields; the defaults are
// the transition base: every counter holding, HERRORINH, FIFO START and the inactive INSTRESET
// and UPINTERRUPT set, SEQHSEEDLRUN 110. SEQDSMUX bit 3, SEQAUXIN0 and SEQAUXIN1 are always 0.
//   TransitionWord w;
//   w.c1 = TransitionWord::kLoad;
//   w.lowLoad = segment;
//   OutputPattern word = w.Build();
struct TransitionWord {
  // The counter modes of the data modules' words, so that their counter bits are set alike; any
  // other value leaves the counter's bits undefined.
  enum Counter {
    kLoad = SequencerWordRecipe::kLoad,
    kHold = SequencerWordRecipe::kHold,
    kCount = SequencerWordRecipe::kCount
  };
  // The multiplexer mode that clocks the PRBS counter: SEQDSMUX bit 1 and SEQHCE0.
  static constexpr int kMultiplexerCounting = 2;

  int c1 = kHold;  // address counter
  int c2 = kHold;
  uint32_t lowLoad = 0;  // SEQPRLOAD(20:0), C1 and C2
  int c3 = kHold;  // length counter
  int c4 = kHold;
  uint32_t highLoad = 0;  // SEQPRLOAD(41:21), C3 and C4
  int multiplexerMode = 0;
  bool multiplexer0 = false;  // SEQDSMUX bit 0
  bool multiplexer2 = false;  // SEQDSMUX bit 2, ASYNCSWPRBSRELOAD
  bool seedRun = false;       // SEQHSEEDLRUN 001 instead of 110
  bool singleError = false;   // SEQHERROR
  bool badBurst = false;      // bit 70
  bool valid = false;
  bool trigger = false;  // HTRIGGER
  int startStop = 0;  // HSTARTLSTOP, set only by 1
  bool errorInhibit = true;
  bool resetErrors = false;
  bool fifoStart = true;
  bool burstCounters = false;  // bit 69
  bool bit71 = false;
  bool triggerOut = false;
  bool instructionReset = false;  // active: the bit becomes 0
  bool hostInterrupt = false;     // UPINTERRUPT active: the bit becomes 0

  OutputPattern Build() const;
};

// One segment of `words` words played with the address counter C1 and the length counter C3.
struct SegmentRun {
  uint32_t segment = 0;
  uint32_t words = 0;

  // w with C1 := segment and C3 := seqram::kCountBase - words; a one-word segment loads C3 as a
  // two-word one, since kCountBase - 1 lies past the terminal count 0x100000.
  TransitionWord Reload(TransitionWord w) const;
  // w with C1 and C3 counting; a one-word segment loads C1 with the segment instead.
  TransitionWord Step(TransitionWord w) const;
};

// The default output of a state: HERRORINH, the inactive INSTRESET and UPINTERRUPT, SEQHSEEDLRUN
// 110 and the next state; the counters hold.
OutputPattern StateWord(int next);
// The INSTFEED RAM's default output: bits 1, 2 and 5-11 defined as 0.
OutputPattern FeedDefaultWord();

}  // namespace lumiseq
