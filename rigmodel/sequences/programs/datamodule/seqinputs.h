// seqinputs.h - the input conditions of the R2396a and R231xa sequencer RAM
#pragma once

#include "rigmodel/sequences/inputcondition.h"
#include "sequencerlayout.h"

namespace seqram {

inline InputCondition Always() { return InputCondition::Always(kSequencerInputs); }
inline InputCondition LengthDone() { return InputCondition::Bit(kSequencerInputs, kLengthDone, 1); }
inline InputCondition LengthRunning() {
  return InputCondition::Bit(kSequencerInputs, kLengthDone, 0);
}
inline InputCondition Loop1Done() { return InputCondition::Bit(kSequencerInputs, kLoop1Done, 1); }
inline InputCondition Loop1Running() {
  return InputCondition::Bit(kSequencerInputs, kLoop1Done, 0);
}
inline InputCondition Loop2Done() { return InputCondition::Bit(kSequencerInputs, kLoop2Done, 1); }
inline InputCondition Loop2Running() {
  return InputCondition::Bit(kSequencerInputs, kLoop2Done, 0);
}
// A program instruction is present.
inline InputCondition Present() {
  return InputCondition::Bit(kSequencerInputs, kProgramInstruction, 1);
}
// Present, and the lowest `bits` instruction inputs hold v.
inline InputCondition Code(int bits, uint32_t v) {
  const uint32_t mask = (1u << bits) - 1;
  return InputCondition::Field(kSequencerInputs, mask | 0x10, (v & mask) | 0x10);
}
inline InputCondition Detect(int x) {
  return InputCondition::Field(kSequencerInputs, 0x14, 0x10 | (x ? 1u << kDetectInput : 0u));
}
inline InputCondition Host(int x) {
  return InputCondition::Field(kSequencerInputs, 0x18, 0x10 | (x ? 1u << kHostInput : 0u));
}
inline InputCondition Both(InputCondition a, const InputCondition& b) {
  a.And(b);
  return a;
}

}  // namespace seqram
