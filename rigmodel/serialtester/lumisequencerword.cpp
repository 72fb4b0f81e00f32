// lumisequencerword.cpp - builds the output words of the serial tester sequencers
#include "lumisequencerword.h"

namespace lumiseq {

namespace {

// The flags fit around the header's fields: the next state fills bits 21 to 27, so the flags start
// at 28, and the high preload fills 32 to 52, so they resume at 53.
constexpr int kValid = 28;
constexpr int kTrigger = 29;
constexpr int kErrorInhibit = 30;
constexpr int kStartStop = 31;
constexpr int kMultiplexerClock = 53;  // SEQHCE0
constexpr int kC1Enable = 54;          // SEQHCE(4:1): C1 to C4
constexpr int kC2Enable = 55;
constexpr int kC3Enable = 56;
constexpr int kC4Enable = 57;
constexpr int kAuxIn0 = 58;
constexpr int kAuxIn1 = 59;
constexpr int kResetErrors = 60;
constexpr int kFifoStart = 61;
constexpr int kInstructionReset = 62;  // active at 0
constexpr int kUpInterrupt = 63;       // active at 0
constexpr int kMultiplexer = 64;       // SEQDSMUX(3:0)
constexpr int kSingleError = 68;
constexpr int kBurstCounters = 69;
constexpr int kBadBurst = 70;
constexpr int kBit71 = 71;
constexpr int kSeedRun = 72;  // SEQHSEEDLRUN(2:0)
constexpr uint32_t kSeedRunSet = 1;
constexpr uint32_t kSeedRunClear = 6;
constexpr int kTriggerOut = 75;
constexpr int kC1Load = 76;  // SEQHLOAD(3:0): C1 to C4
constexpr int kC2Load = 77;
constexpr int kC3Load = 78;
constexpr int kC4Load = 79;

// Encodes one action as a load and an enable bit: load gives 1 and 1, hold 0 and 0, count 0 and 1.
// With any other value both bits stay as they were.
void PutCounter(OutputPattern& word, int action, int loadBit, int enableBit) {
  if (action != TransitionWord::kLoad && action != TransitionWord::kHold &&
      action != TransitionWord::kCount)
    return;
  word.SetBit(loadBit, action == TransitionWord::kLoad);
  word.SetBit(enableBit, action != TransitionWord::kHold);
}

}  // namespace

// The next state is not written here, so a caller has to add bits 21 to 27 itself, as StateWord
// does.
OutputPattern TransitionWord::Build() const {
  OutputPattern word;
  PutCounter(word, c1, kC1Load, kC1Enable);
  PutCounter(word, TransitionWord::kHold, kC2Load, kC2Enable);
  PutCounter(word, c3, kC3Load, kC3Enable);
  PutCounter(word, TransitionWord::kHold, kC4Load, kC4Enable);
  word.SetField(kLowPreload, kPreloadWidth, lowLoad);
  word.SetField(kHighPreload, kPreloadWidth, highLoad);
  word.SetBit(kMultiplexerClock, false);
  word.SetField(kMultiplexer, 4, multiplexer0 ? 1u : 0u);
  word.SetField(kSeedRun, 3, seedRun ? kSeedRunSet : kSeedRunClear);
  word.SetBit(kSingleError, false);
  word.SetBit(kBadBurst, badBurst);
  word.SetBit(kValid, valid);
  word.SetBit(kTrigger, false);
  word.SetBit(kStartStop, startStop == 1);
  word.SetBit(kErrorInhibit, errorInhibit);
  word.SetBit(kResetErrors, resetErrors);
  word.SetBit(kFifoStart, fifoStart);
  word.SetBit(kBurstCounters, burstCounters);
  word.SetBit(kBit71, bit71);
  word.SetBit(kTriggerOut, triggerOut);
  // This bit is active at 0, hence the inversion: the default false writes a 1.
  word.SetBit(kInstructionReset, !instructionReset);
  word.SetBit(kUpInterrupt, true);
  word.SetBit(kAuxIn0, false);
  word.SetBit(kAuxIn1, false);
  return word;
}

TransitionWord SegmentRun::Reload(TransitionWord w) const {
  w.c1 = TransitionWord::kLoad;
  w.lowLoad = segment;
  w.c3 = TransitionWord::kLoad;
  // Five words load 0x100002 - 5 = 0xFFFFD; zero, one and two words all load 0x100000.
  w.highLoad = kLengthBase - (words < 2 ? 2 : words);
  return w;
}

TransitionWord SegmentRun::Step(TransitionWord w) const {
  // Counting would move C1 off the only word, so it is loaded with the same address again. Zero
  // words take the counting branch.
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
  // A transition starts the FIFO by default, but a state's default output must not.
  idle.fifoStart = false;
  OutputPattern word = idle.Build();
  word.SetField(kNextState, kNextStateWidth, static_cast<uint32_t>(next));
  return word;
}

OutputPattern FeedDefaultWord() {
  OutputPattern word;
  word.SetField(1, 2, 0);
  word.SetField(5, 7, 0);
  return word;
}

}  // namespace lumiseq
