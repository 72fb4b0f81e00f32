// inputcondition.h - a condition on the input vector of a sequencer RAM, with its bit algebra
#pragma once

#include <cstdint>

class Dstring;

// Which inputs of a RAM exist (`used`), which of them a condition tests (`care`) and the values
// it requires (`pattern`), plus an instruction number the generators carry along (999: none).
//   InputCondition tc0Done = InputCondition::Bit(255, 0, 1);  // input 0 must be 1
//   tc0Done.And(InputCondition::Bit(255, 4, 0));              // ... and input 4 must be 0
struct InputCondition {
  static constexpr int kNoInstruction = 999;

  uint32_t used = 0;
  uint32_t care = 0;
  uint32_t pattern = 0;
  int instruction = kNoInstruction;

  static InputCondition Always(uint32_t used) { return {used, 0, 0, kNoInstruction}; }
  static InputCondition Cleared() { return {0, 0, 0, kNoInstruction}; }
  // Requires the bits of mask to hold the matching bits of value.
  static InputCondition Field(uint32_t used, uint32_t mask, uint32_t value) {
    return {used, mask, value & mask, kNoInstruction};
  }
  static InputCondition Bit(uint32_t used, int bit, int value) {
    return Field(used, 1u << bit, value ? 1u << bit : 0u);
  }

  bool operator==(const InputCondition& other) const = default;
  bool IsCleared() const { return *this == Cleared(); }

  // Every cared bit inverted; for a one-bit condition its negation.
  InputCondition Complement() const;
  // Both conditions at once (the cared values are ORed); in place, this becomes this AND b.
  void And(const InputCondition& b);
  // The bits b cares about take b's values.
  void Override(const InputCondition& b);
  // The one condition that covers a and b when they differ in at most one cared bit.
  static bool MergeAdjacent(const InputCondition& a, const InputCondition& b,
                            InputCondition& merged);
  // a without the cared bits in which a and b differ.
  static InputCondition DropDiffering(const InputCondition& a, const InputCondition& b);
  // True when an input vector v, 0 <= v <= used, satisfies both conditions.
  bool Overlaps(const InputCondition& b) const;
  // care and pattern as two big-endian words.
  void Serialize(Dstring& out) const;
};

// Appends value as a 32-bit big-endian word.
void AppendWord(Dstring& out, uint32_t value);
