// clockword.cpp - builds the output words of the clock modules' sequencer RAM
#include "clockword.h"

#include "rigmodel/sequences/seqreact.h"

using namespace clockram;

OutputPattern ClockWord::Build() const {
  OutputPattern word;
  for (int c = 0; c < 4; ++c) {
    const int bit = kCounterControl[c];
    word.SetBit(bit, counter[c] == kLoad);
    word.SetBit(bit + 1, counter[c] == kCount);
    if (counter[c] == kLoad)
      word.SetField(c % 2 ? kLoadValue13 : kLoadValue02, kLoadValueWidth, loadValue[c % 2]);
  }
  word.SetBit(kInterrupt, !interrupt);
  word.SetBit(kInterrupt2, true);
  word.SetBit(kEclLine0, !ecl0);
  word.SetBit(kEclLine1, !ecl1);
  word.SetBit(kTriggerOutput, trigger);
  word.SetField(kFeedbackHold, 2, static_cast<uint32_t>(hold));
  word.SetField(kStatus, 3, status ? 1u << (3 - status) : 0u);
  return word;
}

OutputPattern NeutralClockOutput() {
  OutputPattern word;
  for (int c = 0; c < 4; ++c) word.SetField(kCounterControl[c], 2, 3);
  word.SetBit(kInterrupt, true);
  word.SetBit(kInterrupt2, true);
  word.SetBit(kEclLine0, true);
  word.SetBit(kEclLine1, true);
  word.SetBit(kTriggerOutput, false);
  word.SetField(kUnusedLow, 2, 0);
  word.SetField(kInstruction, kInstructionWidth, 0);
  word.SetField(kNextState, kNextStateWidth, kNoState);
  word.SetField(kFeedbackHold, 2, 0);
  word.SetField(kUnusedHigh, 3, 0);
  return word;
}

OutputPattern ReactionOutput(const React& react, bool withHold) {
  OutputPattern word;
  word.SetBit(kTriggerOutput, react.trigger);
  word.SetBit(kEclLine0, !react.ecl0);
  word.SetBit(kEclLine1, !react.ecl1);
  if (withHold) word.SetField(kFeedbackHold, 2, 1);
  return word;
}
