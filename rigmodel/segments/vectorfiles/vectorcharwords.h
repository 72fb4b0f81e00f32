// vectorcharwords.h - eight characters of vector file text tested and converted in one word
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Rows are long runs of digits and letters: testing and converting them a word at a time
// instead of a character at a time makes the import keep pace with reading the file.
namespace vectorchars {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = kOnes * 0x80;

// Eight characters, the first in the lowest byte.
inline std::uint64_t LoadEight(const unsigned char* chars) {
  std::uint64_t word = 0;
  std::memcpy(&word, chars, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The high bit of each byte of word (all below 0x80) that lies from lo to hi (both below 0x80).
constexpr std::uint64_t BytesFromTo(std::uint64_t word, unsigned char lo, unsigned char hi) {
  return ((word | kHighBits) - kOnes * lo) & ((kHighBits + kOnes * hi) - word) & kHighBits;
}

// True when all eight characters are ASCII letters or digits.
inline bool AllLettersOrDigits(const unsigned char* chars) {
  const std::uint64_t word = LoadEight(chars);
  if ((word & kHighBits) != 0) return false;
  const std::uint64_t lower = word | (kOnes * 0x20);  // upper-case letters as lower-case
  return (BytesFromTo(word, '0', '9') | BytesFromTo(lower, 'a', 'z')) == kHighBits;
}

// The value of eight hexadecimal digits, the first the most significant; false when one
// character is no hexadecimal digit.
inline bool HexDigitsValue(const unsigned char* chars, std::uint32_t& value) {
  const std::uint64_t word = LoadEight(chars);
  if ((word & kHighBits) != 0) return false;
  const std::uint64_t letters = BytesFromTo(word | (kOnes * 0x20), 'a', 'f');
  if ((BytesFromTo(word, '0', '9') | letters) != kHighBits) return false;
  // A digit's value is its low four bits; a letter's, its low four bits and 9.
  std::uint64_t nibbles = (word & (kOnes * 0x0F)) + (letters >> 7) * 9;
  // Neighbours merge, the first character to the high side: pairs, then fours, then all eight.
  nibbles = ((nibbles << 4) | (nibbles >> 8)) & 0x00FF00FF00FF00FFull;
  nibbles = ((nibbles << 8) | (nibbles >> 16)) & 0x0000FFFF0000FFFFull;
  value = static_cast<std::uint32_t>((nibbles << 16) | (nibbles >> 32));
  return true;
}

}  // namespace vectorchars
