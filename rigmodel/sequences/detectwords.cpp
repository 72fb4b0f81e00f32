// detectwords.cpp - repeat search and bit helpers of the analyzers' detect words
#include "rigmodel/sequences/detectwords.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned kWordBytes = kDetectWordBits / 8;
// A word at any of the eight bit positions of a byte lies within the eight bytes from it.
constexpr std::size_t kWindowBytes = 8;

// Eight bytes from p as one number, the first byte most significant.
std::uint64_t LoadWindow(const unsigned char* p) {
  std::uint64_t window = 0;
  std::memcpy(&window, p, sizeof window);
  if constexpr (std::endian::native == std::endian::little) window = __builtin_bswap64(window);
  return window;
}

// The 48 bits of a detect word as the low bits of a number.
std::uint64_t LoadWord(const unsigned char* bits) {
  std::uint64_t word = 0;
  for (unsigned i = 0; i < kWordBytes; ++i) word = (word << 8) | bits[i];
  return word;
}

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
  // Windows of eight bytes are read straight from the pattern while they lie within its whole
  // bytes; the rest comes from an own copy of the last bytes with the word behind the
  // pattern's last bit (the pattern is circular) and room for the last window.
  const std::size_t wholeBytes = patternBits / 8;
  const std::size_t tailStart = wholeBytes > kWindowBytes ? wholeBytes - kWindowBytes : 0;
  const unsigned tailBits = static_cast<unsigned>(patternBits - 8 * tailStart);
  const std::size_t tailBytes = (tailBits + kDetectWordBits + 7) / 8 + kWindowBytes;
  std::vector<unsigned char> tailValue(tailBytes, 0), tailMask(tailBytes, 0);
  const std::size_t copied = (patternBits + 7) / 8 - tailStart;
  std::memcpy(tailValue.data(), patternValue + tailStart, copied);
  std::memcpy(tailMask.data(), patternMask + tailStart, copied);
  for (unsigned i = 0; i < kDetectWordBits; ++i) {
    SetBit(tailValue.data(), tailBits + i, GetBit(wordValue, i));
    SetBit(tailMask.data(), tailBits + i, GetBit(wordMask, i));
  }
  const std::uint64_t care = LoadWord(wordMask);
  const std::uint64_t word = LoadWord(wordValue) & care;
  // Every position p = 8j + s from 1 on, in order: the first match is the smallest.
  for (std::size_t j = 0; 8 * j < patternBits; ++j) {
    const std::uint64_t window =
        j < tailStart ? LoadWindow(patternValue + j) & LoadWindow(patternMask + j)
                      : LoadWindow(tailValue.data() + (j - tailStart)) &
                            LoadWindow(tailMask.data() + (j - tailStart));
    for (unsigned shift = j == 0 ? 1 : 0; shift < 8; ++shift) {
      if (8 * j + shift >= patternBits) return 0;
      if (((window >> (16 - shift)) & care) == word) return static_cast<unsigned>(8 * j + shift);
    }
  }
  return 0;
}

unsigned CompareDetectWords(const unsigned char* wordValue, const unsigned char* wordMask,
                            const unsigned char* patternValue, const unsigned char* patternMask,
                            unsigned patternBits, int& equal, bool skip) {
  equal = std::memcmp(patternValue, wordValue, kWordBytes) == 0 ? 1 : 0;
  if (equal != 0) return 0;
  return FindWordRepeat(wordValue, wordMask, patternValue, patternMask, patternBits, skip);
}
