// inputcondition.cpp - bit algebra of sequencer input conditions
#include "rigmodel/sequences/inputcondition.h"

#include "basetypes/dstring.h"

InputCondition InputCondition::Complement() const {
  return {used, care, used & care & ~pattern, kNoInstruction};
}

void InputCondition::And(const InputCondition& b) {
  const uint32_t newCare = b.used & (b.care | care);
  pattern = (b.used & b.care & b.pattern) | (pattern & b.used & newCare);
  care = newCare;
  used = b.used;
}

void InputCondition::Override(const InputCondition& b) {
  care = used & (care | b.care);
  pattern = (used & ~b.care & pattern) | b.pattern;
}

bool InputCondition::MergeAdjacent(const InputCondition& a, const InputCondition& b,
                                   InputCondition& merged) {
  if (a.used != b.used || a.care != b.care) return false;
  const uint32_t differing = a.care & (a.pattern ^ b.pattern);
  if (differing & (differing - 1)) return false;
  merged = {a.used, a.care & ~differing, a.pattern & ~differing, merged.instruction};
  return true;
}

InputCondition InputCondition::DropDiffering(const InputCondition& a, const InputCondition& b) {
  const uint32_t keep = ~(a.care & (a.pattern ^ b.pattern));
  return {a.used, a.care & keep, a.pattern & keep, a.instruction};
}

// The smallest vector that can satisfy both is the OR of the patterns: it exists when neither
// pattern sets a bit it does not test, the shared bits agree, and it is not above `used`.
bool InputCondition::Overlaps(const InputCondition& b) const {
  if ((pattern & ~care) || (b.pattern & ~b.care)) return false;
  if (care & b.care & (pattern ^ b.pattern)) return false;
  return (pattern | b.pattern) <= used;
}

void InputCondition::Serialize(Dstring& out) const {
  AppendWord(out, care);
  AppendWord(out, pattern);
}

void AppendWord(Dstring& out, uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  out.appendbin(bytes, 4);
}
