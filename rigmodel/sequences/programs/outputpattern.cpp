// outputpattern.cpp - defining, combining and serialising sequencer output words
#include "rigmodel/sequences/outputpattern.h"

#include "rigmodel/sequences/inputcondition.h"

// Builds and combines output patterns, each a pair of bit masks: one marks the defined bits, the
// other holds their values. Bit 0 is the lowest bit of word 0 and bit 32 the lowest of word 1. The
// setters take the highest word first, and SerializeValues writes in that order too. Overlay and
// Or expect a value bit to be set only where its used bit is set.
OutputPattern OutputPattern::Set3(uint32_t m2, uint32_t m1, uint32_t m0, uint32_t d2, uint32_t d1,
                                  uint32_t d0) {
  return Set4(0, m2, m1, m0, 0, d2, d1, d0);
}

OutputPattern OutputPattern::Set4(uint32_t m3, uint32_t m2, uint32_t m1, uint32_t m0, uint32_t d3,
                                  uint32_t d2, uint32_t d1, uint32_t d0) {
  OutputPattern p;
  const uint32_t masks[4] = {m0, m1, m2, m3};
  const uint32_t values[4] = {d0, d1, d2, d3};
  for (int w = 0; w < 4; ++w) {
    p.used[w] = masks[w];
    p.value[w] = masks[w] & values[w];
  }
  p.wordCount = 4;
  return p;
}

// A field may cross words: low 30 and width 4 touch bits 30 and 31 of word 0, then bits 0 and 1 of
// word 1. Width must not exceed 32, as v is shifted by i.
void OutputPattern::SetField(int low, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) {
    const int bit = low + i;
    const uint32_t mask = 1u << (bit % 32);
    used[bit / 32] |= mask;
    if ((v >> i) & 1u)
      value[bit / 32] |= mask;
    else
      value[bit / 32] &= ~mask;
  }
}

void OutputPattern::ClearField(int low, int width) {
  for (int i = 0; i < width; ++i) {
    const int bit = low + i;
    used[bit / 32] &= ~(1u << (bit % 32));
    value[bit / 32] &= ~(1u << (bit % 32));
  }
}

uint32_t OutputPattern::Field(int low, int width) const {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(Bit(low + i)) << i;
  return v;
}

bool OutputPattern::Equals(const OutputPattern& b) const {
  for (int w = 0; w < 4; ++w)
    if (used[w] != b.used[w] || value[w] != b.value[w]) return false;
  return true;
}

OutputPattern OutputPattern::Invert() const {
  OutputPattern p;
  p.wordCount = wordCount == 2 ? 2 : 4;
  const int words = p.wordCount;
  for (int w = 0; w < words; ++w) {
    p.used[w] = used[w];
    // Undefined bits stay 0: used 0110 with value 0010 gives 0100.
    p.value[w] = used[w] & ~value[w];
  }
  return p;
}

void OutputPattern::Overlay(const OutputPattern& b) {
  for (int w = 0; w < 4; ++w) {
    used[w] |= b.used[w];
    // Here b wins wherever it defines a bit, so a defined 0 clears a 1 that Or would keep.
    value[w] = (value[w] & ~b.used[w]) | b.value[w];
  }
}

void OutputPattern::Or(const OutputPattern& b) {
  for (int w = 0; w < 4; ++w) {
    used[w] |= b.used[w];
    value[w] |= b.value[w];
  }
}

void OutputPattern::SerializeValues(Dstring& out) const {
  if (wordCount > 3) AppendWord(out, value[3]);
  if (wordCount > 2) AppendWord(out, value[2]);
  AppendWord(out, value[1]);
  AppendWord(out, value[0]);
}
