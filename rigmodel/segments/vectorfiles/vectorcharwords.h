// vectorcharwords.h - runs of vector file text tested and converted many characters at once
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Rows are long runs of digits and letters: testing and converting them many at a time
// instead of a character at a time makes the import keep pace with reading the file.
namespace vectorchars {

// Characters are judged in loops without branches over a count of them, which the compiler
// turns into vector operations on sixteen at a time; c - '0' and (c | 0x20) - 'a' wrap below 0,
// so that one unsigned comparison each tests a range.

// True when all count characters are ASCII letters or digits.
inline bool LettersOrDigits(const unsigned char* chars, std::size_t count) {
  unsigned char other = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const unsigned char digit = static_cast<unsigned char>(chars[k] - '0');
    const unsigned char letter = static_cast<unsigned char>((chars[k] | 0x20) - 'a');
    other |= static_cast<unsigned char>((digit > 9) & (letter > 25));
  }
  return other == 0;
}

// The value of each of count hexadecimal digits into nibbles; false when one character is no
// hexadecimal digit (nibbles then holds garbage).
inline bool HexNibbles(const unsigned char* chars, std::size_t count, unsigned char* nibbles) {
  unsigned char other = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const unsigned char c = chars[k];
    const unsigned char digit = static_cast<unsigned char>(c - '0');
    const unsigned char letter = static_cast<unsigned char>((c | 0x20) - 'a');
    other |= static_cast<unsigned char>((digit > 9) & (letter > 5));
    // A digit's value is its low four bits; a letter's (bit 6 set), its low four bits and 9.
    nibbles[k] = static_cast<unsigned char>((c & 0x0F) + 9 * ((c >> 6) & 1));
  }
  return other == 0;
}

// Pairs of nibbles (one a byte) as bytes, the first nibble of a pair in the high half; a loop
// over whole rows, which the compiler turns into vector operations.
inline void NibblePairs(const unsigned char* nibbles, std::size_t pairs, unsigned char* bytes) {
  for (std::size_t k = 0; k < pairs; ++k)
    bytes[k] = static_cast<unsigned char>((nibbles[2 * k] << 4) | nibbles[2 * k + 1]);
}

// Eight bytes as one value, the first the most significant.
inline std::uint64_t EightBytesValue(const unsigned char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

// Sixteen nibbles (one a byte) as one value, the first the most significant.
inline std::uint64_t SixteenNibblesValue(const unsigned char* nibbles) {
  unsigned char bytes[8];
  NibblePairs(nibbles, 8, bytes);
  return EightBytesValue(bytes);
}

}  // namespace vectorchars
