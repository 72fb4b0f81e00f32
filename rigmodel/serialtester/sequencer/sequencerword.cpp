// sequencerword.cpp - builds the output words of the serial tester sequencers
#include "serialtester/sequencer/sequencerword.h"

namespace lumiseq {

namespace {

// Output bits that the serial tester uses in its own way.
constexpr int kBurstCounters = 69;
constexpr int kBadBurst = 70;
constexpr int kBit71 = 71;
constexpr int kSeedRunWidth = 3;  // SEQHSEEDLRUN(2:0)
constexpr uint32_t kSeedRunSet = 1;
constexpr uint32_t kSeedRunClear = 6;
constexpr int kTriggerOut = 75;

}  // namespace

// Turns the settings into bits one field at a time. The next state is not among them, so a caller
// has to add it, as StateWord does.
OutputPattern TransitionWord::Build() const {
  using namespace seqram;
  OutputPattern word;
  PutCounter(word, c1, kActrLoad, kActrEnable);
  PutCounter(word, c2, kLoop1Load, kLoop1Enable);
  PutCounter(word, c3, kLengthLoad, kLengthEnable);
  PutCounter(word, c4, kLoop2Load, kLoop2Enable);
  word.SetField(kLowPreload, kPreloadWidth, lowLoad);
  word.SetField(kHighPreload, kPreloadWidth, highLoad);
  // Only mode 2 sets the enable and the select bit, and the two change together; mode 1, for
  // example, clears both.
  const bool multiplexerCounting = multiplexerMode == kMultiplexerCounting;
  word.SetBit(kPctrEnable, multiplexerCounting);  // SEQHCE0
  word.SetBit(kSelect0, multiplexer0);
  word.SetBit(kPctrSelect, multiplexerCounting);
  word.SetBit(kSelect2, multiplexer2);
  word.SetBit(kSelect3, false);
  word.SetField(kSeedRun, kSeedRunWidth, seedRun ? kSeedRunSet : kSeedRunClear);
  word.SetBit(kError, singleError);
  word.SetBit(kBadBurst, badBurst);
  word.SetBit(kValid, valid);
  word.SetBit(kTrigger, trigger);
  word.SetBit(kStartStop, startStop == 1);
  word.SetBit(kErrorInhibit, errorInhibit);
  word.SetBit(kResetErrorCounters, resetErrors);
  word.SetBit(kFifoStart, fifoStart);
  word.SetBit(kBurstCounters, burstCounters);
  word.SetBit(kBit71, bit71);
  word.SetBit(kTriggerOut, triggerOut);
  // This bit and the host interrupt are active low, hence the negation: a default word carries 1
  // in both.
  word.SetBit(kInstructionReset, !instructionReset);
  word.SetBit(kHostInterrupt, !hostInterrupt);
  word.SetBit(kDecodeInstruction, false);  // SEQAUXIN0
  word.SetBit(kAuxIn1, false);
  return word;
}

// Works on a copy, so flags and the C2 and C4 modes set by the caller survive. Five words load C3
// with kCountBase - 5; one word, and also zero, gives kCountBase - 2.
TransitionWord SegmentRun::Reload(TransitionWord w) const {
  w.c1 = TransitionWord::kLoad;
  w.lowLoad = segment;
  w.c3 = TransitionWord::kLoad;
  w.highLoad = seqram::kCountBase - (words < 2 ? 2 : words);
  return w;
}

// Counting C1 would leave a one-word segment after its only word, so its address is loaded again
// on each step while C3 still counts.
TransitionWord SegmentRun::Step(TransitionWord w) const {
  if (words == 1) {
    w.c1 = TransitionWord::kLoad;
    w.lowLoad = segment;
  } else {
    w.c1 = TransitionWord::kCount;
  }
  w.c3 = TransitionWord::kCount;
  return w;
}

OutputPattern StateWord(int next) {
  TransitionWord idle;
  // The transition base has FIFO START set; a state's default output must not, so it is cleared
  // before Build.
  idle.fifoStart = false;
  OutputPattern word = idle.Build();
  word.SetField(seqram::kNextState, seqram::kNextStateWidth, static_cast<uint32_t>(next));
  return word;
}

OutputPattern FeedDefaultWord() {
  OutputPattern word;
  // The arguments are first bit, width and value: bits 1 to 2 here, bits 5 to 11 below.
  word.SetField(1, 2, 0);
  word.SetField(5, 7, 0);
  return word;
}

}  // namespace lumiseq
