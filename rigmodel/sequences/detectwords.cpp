// detectwords.cpp - repeat search and bit helpers of the analyzers' detect words
#include "rigmodel/sequences/detectwords.h"

#include <cstring>
#include <vector>

namespace {

constexpr unsigned kWordBytes = kDetectWordBits / 8;
// A word shifted by up to 7 bits spans seven bytes.
constexpr unsigned kShiftedBytes = kWordBytes + 1;

bool GetBit(const unsigned char* bits, std::size_t index) {
  return (bits[index / 8] >> (7 - index % 8)) & 1;
}

}  // namespace

void SetBit(unsigned char* bits, std::size_t index, bool value) {
  const unsigned char bit = static_cast<unsigned char>(0x80u >> (index % 8));
  if (value) bits[index / 8] |= bit;
  else bits[index / 8] &= static_cast<unsigned char>(~bit);
}

unsigned BitsToNumber(const unsigned char* bits, unsigned first, unsigned top) {
  unsigned number = 0;
  for (unsigned i = 0; i <= top; ++i) number = (number << 1) | (GetBit(bits, first + i) ? 1u : 0u);
  return number;
}

unsigned FindWordRepeat(const unsigned char* wordValue, const unsigned char* wordMask,
                        const unsigned char* patternValue, const unsigned char* patternMask,
                        unsigned patternBits, bool skip) {
  if (skip || patternBits == 0) return 0;
  const std::size_t patternBytes = (patternBits + 7) / 8;
  // The pattern's own bytes, then room for the word behind its last bit and for the seven
  // bytes that the last offset compares.
  const std::size_t bytes = patternBytes + kShiftedBytes + 1;
  std::vector<unsigned char> value(bytes, 0), mask(bytes, 0);
  std::memcpy(value.data(), patternValue, patternBytes);
  std::memcpy(mask.data(), patternMask, patternBytes);
  for (unsigned i = 0; i < kDetectWordBits; ++i) {
    SetBit(value.data(), patternBits + i, GetBit(wordValue, i));
    SetBit(mask.data(), patternBits + i, GetBit(wordMask, i));
  }
  unsigned best = patternBits;
  for (unsigned shift = 0; shift < 8 && shift < best; ++shift) {
    unsigned char shiftedValue[kShiftedBytes] = {};
    unsigned char shiftedMask[kShiftedBytes] = {};
    for (unsigned i = 0; i < kDetectWordBits; ++i) {
      const bool care = GetBit(wordMask, i);
      SetBit(shiftedMask, i + shift, care);
      SetBit(shiftedValue, i + shift, care && GetBit(wordValue, i));
    }
    for (std::size_t j = shift == 0 ? 1 : 0; j < patternBytes && 8 * j + shift < best; ++j) {
      bool match = true;
      for (unsigned k = 0; k < kShiftedBytes && match; ++k)
        match = (value[j + k] & mask[j + k] & shiftedMask[k]) == shiftedValue[k];
      if (match) {
        best = static_cast<unsigned>(8 * j + shift);
        break;
      }
    }
  }
  return best < patternBits ? best : 0;
}

unsigned CompareDetectWords(const unsigned char* wordValue, const unsigned char* wordMask,
                            const unsigned char* patternValue, const unsigned char* patternMask,
                            unsigned patternBits, int& equal, bool skip) {
  equal = std::memcmp(patternValue, wordValue, kWordBytes) == 0 ? 1 : 0;
  if (equal != 0) return 0;
  return FindWordRepeat(wordValue, wordMask, patternValue, patternMask, patternBits, skip);
}
