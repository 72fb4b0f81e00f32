// clockword.h - output words and input conditions of the clock modules' sequencer RAM
#pragma once

#include "clockramlayout.h"
#include "rigmodel/sequences/inputcondition.h"
#include "rigmodel/sequences/outputpattern.h"

struct React;

// The settings of one sequencer output word; Build defines every control bit (a load also
// defines the shared load value), the caller lays the next state over it.
//   OutputPattern w = ClockWord().Load(0, 0xffffc).Hold(1).Build();
struct ClockWord {
  enum Action { kHold, kCount, kLoad };

  Action counter[4] = {kHold, kHold, kHold, kHold};
  uint32_t loadValue[2] = {0, 0};  // counters 0 and 2, counters 1 and 3
  int trigger = 0;
  int ecl0 = 0;
  int ecl1 = 0;
  int interrupt = 0;
  int hold = 0;
  int status = 0;

  ClockWord& Load(int c, uint32_t value) {
    counter[c] = kLoad;
    loadValue[c % 2] = value;
    return *this;
  }
  ClockWord& Count(int c) {
    counter[c] = kCount;
    return *this;
  }
  ClockWord& Hold(int code) {
    hold = code;
    return *this;
  }
  ClockWord& Status(int code) {
    status = code;
    return *this;
  }
  ClockWord& Pulse(int triggerFlag, int ecl0Flag, int ecl1Flag) {
    trigger = triggerFlag;
    ecl0 = ecl0Flag;
    ecl1 = ecl1Flag;
    return *this;
  }
  ClockWord& Interrupt() {
    interrupt = 1;
    return *this;
  }
  OutputPattern Build() const;
};

// The default output of every sequencer state: nothing counts, nothing pulses, state 127.
OutputPattern NeutralClockOutput();
// The trigger and ECL pulses of a reaction, with the feedback hold code 1 when asked.
OutputPattern ReactionOutput(const React& react, bool withHold);

namespace clockram {

inline InputCondition Always() { return InputCondition::Always(kSequencerInputs); }
// Terminal count of counter k.
inline InputCondition Tc(int k, int value) {
  return InputCondition::Bit(kSequencerInputs, k, value);
}
inline InputCondition Feedback(int code) {
  return InputCondition::Field(kSequencerInputs, kFeedbackMask,
                               static_cast<uint32_t>(code) << kFeedbackShift);
}
// Feedback code 0 or 1.
inline InputCondition FeedbackLow() {
  return InputCondition::DropDiffering(Feedback(0), Feedback(1));
}
inline InputCondition Both(InputCondition a, const InputCondition& b) {
  a.And(b);
  return a;
}

}  // namespace clockram
