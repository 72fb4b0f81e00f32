// lumisequencerword.h - inputs, conditions and output words of the serial tester sequencers
#pragma once

#include <cstdint>

#include "rigmodel/sequences/inputcondition.h"
#include "rigmodel/sequences/outputpattern.h"

namespace lumiseq {

// Sequencer RAM inputs.
constexpr uint32_t kSequencerInputs = 511;
constexpr int kAuxInput = 2;       // generator: alternate pattern, analyzer: burst sync
constexpr int kDetectInput = 3;
constexpr int kFinishedInput = 4;
constexpr int kLengthDoneInput = 7;  // terminal count of the length counter C3

// Instruction decode and feedback (INSTFEED) RAM inputs.
constexpr uint32_t kFeedInputs = 0xffff;
constexpr int kFeedAuxIn = 5;
constexpr int kFeedDetect = 10;
constexpr int kFeedFinished = 11;
constexpr int kFeedCommand = 13;  // two bits

// Sequencer RAM output word.
constexpr int kLowPreload = 0;  // SEQPRLOAD(20:0), load value of C1 and C2
constexpr int kPreloadWidth = 21;
constexpr int kNextState = 21;  // SEQSTATES(6:0)
constexpr int kNextStateWidth = 7;
constexpr int kHighPreload = 32;  // SEQPRLOAD(41:21), load value of C3 and C4
constexpr int kNoState = 127;

// The length counter C3 reaches its terminal count after n words when loaded with
// kLengthBase - n.
constexpr uint32_t kLengthBase = 0x100002;

// Sequencer RAM conditions; they combine with Both.
inline InputCondition Always() { return InputCondition::Always(kSequencerInputs); }
inline InputCondition Tc(int v) {
  return InputCondition::Bit(kSequencerInputs, kLengthDoneInput, v);
}
inline InputCondition Aux(int v) { return InputCondition::Bit(kSequencerInputs, kAuxInput, v); }
inline InputCondition Detect(int v) {
  return InputCondition::Bit(kSequencerInputs, kDetectInput, v);
}
inline InputCondition Finished(int v) {
  return InputCondition::Bit(kSequencerInputs, kFinishedInput, v);
}
// The command from the INSTFEED block: both bits, or one of them.
inline InputCondition Command(uint32_t v) { return InputCondition::Field(kSequencerInputs, 3, v); }
inline InputCondition CommandBit(int bit, int v) {
  return InputCondition::Bit(kSequencerInputs, bit, v);
}
inline InputCondition Both(InputCondition a, const InputCondition& b) {
  a.And(b);
  return a;
}

// The settings a program gives a transition; the defaults are the transition base: every
// counter holding, HERRORINH, FIFO START and the inactive INSTRESET and UPINTERRUPT set,
// SEQHSEEDLRUN 110. C2 and C4 always hold, and the fields no program sets stay 0.
//   TransitionWord w;
//   w.c1 = TransitionWord::kLoad;
//   w.lowLoad = segment;
//   OutputPattern word = w.Build();
struct TransitionWord {
  enum Counter { kLoad = 0, kHold = 1, kCount = 2 };

  int c1 = kHold;  // address counter
  uint32_t lowLoad = 0;
  int c3 = kHold;  // length counter
  uint32_t highLoad = 0;
  bool multiplexer0 = false;  // SEQDSMUX bit 0
  bool seedRun = false;       // SEQHSEEDLRUN 001 instead of 110
  bool badBurst = false;      // bit 70
  bool valid = false;
  int startStop = 0;  // HSTARTLSTOP, set only by 1
  bool errorInhibit = true;
  bool resetErrors = false;
  bool fifoStart = true;
  bool burstCounters = false;  // bit 69
  bool bit71 = false;
  bool triggerOut = false;
  bool instructionReset = false;  // active: the bit becomes 0

  OutputPattern Build() const;
};

// One segment of `words` words played with the address counter C1 and the length counter C3.
struct SegmentRun {
  uint32_t segment = 0;
  uint32_t words = 0;

  // w with C1 := segment and C3 := kLengthBase - words; a one-word segment loads C3 as a
  // two-word one, since kLengthBase - 1 lies past the terminal count.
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
