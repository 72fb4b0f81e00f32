// vectorcharwords.h - runs of vector file text tested and converted sixteen characters at a time
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// Converts the count hexadecimal digits ending at end into words[w] on, as SixteenHexDigitsValue
// does sixteen at a time from the right, 32 at a time while that many digits and two words are
// left; end, count and w are moved past them: the 256-bit registers take twice the characters
// and give the pairs of digits their bytes in one step. False when a character is no
// hexadecimal digit (the words then hold garbage). Only where UseWideKernels().
[[gnu::target("avx2")]] inline bool HexDigitPairs(const unsigned char*& end, std::size_t& count,
                                                  std::uint64_t* words, std::size_t& w,
                                                  std::size_t wordCount) {
  __m256i good = _mm256_set1_epi8(-1);
  // The first digit of a pair weighs 16 and the second 1: one multiply-add gives the pair's byte.
  const __m256i weights = _mm256_set1_epi16(0x0110);
  // Each half's eight pair bytes in reverse, so that its low eight bytes are the value of its
  // sixteen digits, the first the most significant.
  const __m256i reverse = _mm256_setr_epi8(14, 12, 10, 8, 6, 4, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1,
                                           14, 12, 10, 8, 6, 4, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1);
  for (; count >= 32 && w + 2 <= wordCount; w += 2, count -= 32) {
    end -= 32;
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(end));
    const __m256i digit = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
    const __m256i letter = _mm256_sub_epi8(_mm256_or_si256(c, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(5)), letter);
    good = _mm256_and_si256(good, _mm256_or_si256(isDigit, isLetter));
    const __m256i value = _mm256_blendv_epi8(_mm256_add_epi8(letter, _mm256_set1_epi8(10)), digit, isDigit);
    const __m256i pairs = _mm256_shuffle_epi8(_mm256_maddubs_epi16(value, weights), reverse);
    // The last sixteen digits' word first.
    const __m256i ordered = _mm256_permute4x64_epi64(pairs, 0x02);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + w), _mm256_castsi256_si128(ordered));
  }
  return _mm256_movemask_epi8(good) == -1;
}
#endif

}  // namespace vectorchars
