// outputpattern.h - the output word of a sequencer RAM: defined bits and their values
#pragma once

#include <cstdint>

class Dstring;

// Up to 128 output bits in four words (word 0 holds bits 0-31); `used` marks the bits the
// pattern defines, `value` their values (0 outside `used`). `wordCount` is the RAM's width.
//   OutputPattern word;
//   word.SetField(64, 8, next);      // defines bits 64-71
//   transitionOutput.Overlay(word);  // lays the field over another word
struct OutputPattern {
  uint32_t used[4] = {0, 0, 0, 0};
  uint32_t value[4] = {0, 0, 0, 0};
  int wordCount = 4;

  static OutputPattern Set3(uint32_t m2, uint32_t m1, uint32_t m0, uint32_t d2, uint32_t d1,
                            uint32_t d0);
  static OutputPattern Set4(uint32_t m3, uint32_t m2, uint32_t m1, uint32_t m0, uint32_t d3,
                            uint32_t d2, uint32_t d1, uint32_t d0);

  // Defines the width bits from bit low on with the low bits of v.
  void SetField(int low, int width, uint32_t v);
  void SetBit(int bit, bool on) { SetField(bit, 1, on ? 1u : 0u); }
  // Forgets the width bits from bit low on.
  void ClearField(int low, int width);
  bool Defines(int bit) const { return (used[bit / 32] >> (bit % 32)) & 1u; }
  bool Bit(int bit) const { return (value[bit / 32] >> (bit % 32)) & 1u; }
  uint32_t Field(int low, int width) const;

  bool Equals(const OutputPattern& b) const;
  OutputPattern Invert() const;
  // The bits b defines take b's values.
  void Overlay(const OutputPattern& b);
  // Word-wise OR of masks and values; keeps this pattern's word count.
  void Or(const OutputPattern& b);
  // The value words, most significant first, as many as the word count.
  void SerializeValues(Dstring& out) const;
};
