// expecteddata.cpp - the analyzer's expected data for single-bit and block error detection
#include "serialtester/sequencer/expecteddata.h"

#include <algorithm>

#include "serialtester/patterns/patternbits.h"

namespace {

// Starts from a buffer of alternating 1 and 0 bits and overwrites the first two bits of the
// selected words with their pattern bit. BuildLumiExpectedData walks two cursors together: g
// counts pattern bits and h is the bit position where the matching word begins. Each wraps at its
// own end, and PutBit writes first bit first, as bit 7 of a byte.
constexpr std::uint8_t kFiller = 0xAA;

void PutBit(std::vector<std::uint8_t>& bits, std::uint64_t index, bool one) {
  const auto mask = static_cast<std::uint8_t>(0x80u >> (index % 8));
  if (one) bits[index / 8] |= mask;
  else bits[index / 8] &= static_cast<std::uint8_t>(~mask);
}

}  // namespace

std::vector<std::uint8_t> BuildLumiExpectedData(const std::uint8_t* pattern,
                                                std::uint64_t patternBits, std::uint64_t words,
                                                unsigned wordBits, std::uint64_t address,
                                                std::uint64_t count, std::uint64_t offset) {
  const std::uint64_t totalBits = words * wordBits;
  std::vector<std::uint8_t> out((totalBits + 7) / 8, kFiller);
  if (patternBits == 0 || totalBits == 0) return out;
  // Both values are reduced before the subtraction so that the unsigned sum cannot go below zero.
  // With 10 pattern bits, address 3 and offset 7, g is (3 + 10 - 7) % 10 = 6.
  std::uint64_t g = (address % patternBits + patternBits - offset % patternBits) % patternBits;
  std::uint64_t h = (g * wordBits) % totalBits;
  // After one pattern period every further turn writes a bit already written.
  const std::uint64_t turns = std::min(count, patternBits);
  for (std::uint64_t i = 0; i < turns; ++i) {
    const bool bit = PatternBit(pattern, g);
    PutBit(out, h, bit);
    PutBit(out, h + 1, bit);
    h += wordBits;
    if (h >= totalBits) h = 0;
    if (++g == patternBits) g = 0;
  }
  return out;
}
