// vectorcharwords.h - runs of vector file text tested and converted sixteen characters at a time
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Rows are long runs of digits and letters: testing and converting them sixteen at a time in
// one vector register instead of a character at a time makes the import keep pace with
// reading the file. The characters stay in registers from the load to the packed value: a
// value stored as bytes and read back as a word waits for the stores to retire.
namespace vectorchars {

// Sixteen characters in one register; c - '0' and (c | 0x20) - 'a' wrap below 0, so that one
// unsigned comparison each tests a range.
using Chars16 = unsigned char __attribute__((vector_size(16)));

inline Chars16 SixteenChars(const unsigned char* chars) {
  Chars16 loaded;
  std::memcpy(&loaded, chars, sizeof loaded);
  return loaded;
}

// The sixteen bytes as two words, the first byte lowest in the first word.
struct ByteWords {
  std::uint64_t first;
  std::uint64_t second;
};
inline ByteWords WordsOf(Chars16 bytes) {
  ByteWords words;
  std::memcpy(&words.first, &bytes, 8);
  std::memcpy(&words.second, reinterpret_cast<const unsigned char*>(&bytes) + 8, 8);
  if constexpr (std::endian::native == std::endian::big) {
    words.first = __builtin_bswap64(words.first);
    words.second = __builtin_bswap64(words.second);
  }
  return words;
}

// How many of the sixteen characters from chars on are ASCII letters or digits before the
// first that is not: 0 to 16.
inline std::size_t LeadingLettersOrDigits(const unsigned char* chars) {
  const Chars16 c = SixteenChars(chars);
  const auto other = (static_cast<Chars16>(c - '0') > 9) & (static_cast<Chars16>((c | 0x20) - 'a') > 25);
  const ByteWords words = WordsOf(std::bit_cast<Chars16>(other));
  if (words.first != 0) return static_cast<std::size_t>(std::countr_zero(words.first)) / 8;
  if (words.second != 0) return 8 + static_cast<std::size_t>(std::countr_zero(words.second)) / 8;
  return 16;
}

// The value of sixteen hexadecimal digits, the first the most significant. A character that is
// no hexadecimal digit sets its lane of others (the value then holds garbage): the lanes of a
// row's words gather there, and one test at the end (AllHexDigits) judges the whole row.
inline std::uint64_t SixteenHexDigitsValue(const unsigned char* chars, Chars16& others) {
  using Lanes16 = std::uint16_t __attribute__((vector_size(16)));
  using Bytes8 = unsigned char __attribute__((vector_size(8)));
  const Chars16 c = SixteenChars(chars);
  const auto letter = static_cast<Chars16>((c | 0x20) - 'a') <= 5;
  others |= std::bit_cast<Chars16>((static_cast<Chars16>(c - '0') > 9) & ~letter);
  // A digit's value is its low four bits; a letter's, its low four bits and 9.
  const auto lanes = std::bit_cast<Lanes16>((c & 0x0F) + (std::bit_cast<Chars16>(letter) & 9));
  // Each pair of digits into the low byte of its lane, the first digit high, and the lanes
  // narrowed to the eight bytes of the value.
  Lanes16 pairs = lanes;
  if constexpr (std::endian::native == std::endian::little) pairs = (lanes << 4) | (lanes >> 8);
  else pairs = (lanes >> 4) | lanes;
  const auto bytes = std::bit_cast<std::uint64_t>(__builtin_convertvector(pairs, Bytes8));
  return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
}

// True when no character that others gathered was other than a hexadecimal digit.
inline bool AllHexDigits(Chars16 others) {
  const ByteWords words = WordsOf(others);
  return (words.first | words.second) == 0;
}

}  // namespace vectorchars
