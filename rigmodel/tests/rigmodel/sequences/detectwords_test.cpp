// detectwords_test.cpp - detect-word repeat search and bit helpers
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rigmodel/sequences/detectwords.h"

namespace {

using Bytes = std::vector<unsigned char>;

// "1011..." into a bit string of at least `bits` bits.
Bytes FromText(const std::string& text, std::size_t bits = 0) {
  Bytes bytes((std::max(bits, text.size()) + 7) / 8, 0);
  for (std::size_t i = 0; i < text.size(); ++i) SetBit(bytes.data(), i, text[i] == '1');
  return bytes;
}

// The word of a pattern: its first 48 bits, repeated when the pattern is shorter.
Bytes WordOf(const std::string& pattern) {
  std::string word;
  while (word.size() < kDetectWordBits) word += pattern;
  return FromText(word.substr(0, kDetectWordBits));
}

TEST(DetectWords, TheFirstRepeatOfThePatternsOwnWord) {
  const struct {
    std::string pattern;
    unsigned repeat;
  } cases[] = {
      {"10101010", 2},
      {"10110010", 0},
      {"1100", 0},
      {"110110", 3},
      {"1011001010110010", 8},
      {std::string(40, '0') + "1" + std::string(23, '0'), 0},
      {"1111111111", 1},
  };
  for (const auto& c : cases) {
    const Bytes word = WordOf(c.pattern);
    const Bytes ones(kDetectWordBits / 8, 0xFF);
    const Bytes pattern = FromText(c.pattern);
    const Bytes patternMask(pattern.size(), 0xFF);
    EXPECT_EQ(FindWordRepeat(word.data(), ones.data(), pattern.data(), patternMask.data(),
                             static_cast<unsigned>(c.pattern.size()), false),
              c.repeat)
        << c.pattern;
    EXPECT_EQ(FindWordRepeat(word.data(), ones.data(), pattern.data(), patternMask.data(),
                             static_cast<unsigned>(c.pattern.size()), true),
              0u)
        << "skipped: " << c.pattern;
  }
}

TEST(DetectWords, MaskedBitsAreNotCompared) {
  // 1011 0010 with its second bit not compared: still unique; with every bit but the first
  // left out, position 1 matches.
  const Bytes pattern = FromText("10110010");
  const Bytes patternMask(1, 0xFF);
  const Bytes word = WordOf("10110010");
  EXPECT_EQ(FindWordRepeat(word.data(), WordOf("10111111").data(), pattern.data(),
                           patternMask.data(), 8, false),
            0u);
  EXPECT_EQ(FindWordRepeat(word.data(), FromText("1", 48).data(), pattern.data(),
                           patternMask.data(), 8, false),
            2u);
}

// The search writes behind the pattern's last bit only in its own copy: a pattern buffer that
// ends with the pattern (48 bits, as trace detection keeps it) is left as it was.
TEST(DetectWords, ThePatternIsNotWrittenTo) {
  const std::string text = "101100101100111000101010111100001101001011110001";
  Bytes pattern = FromText(text);
  ASSERT_EQ(pattern.size(), 6u);
  const Bytes before = pattern;
  const Bytes mask(6, 0xFF);
  const Bytes word = FromText("111111110000000011111111000000001111111100000000");
  EXPECT_EQ(FindWordRepeat(word.data(), mask.data(), pattern.data(), mask.data(), 48, false), 0u);
  EXPECT_EQ(pattern, before);
}

// The definition, bit by bit: the first position p from 1 below the pattern's length where
// every word bit that the word's mask keeps equals the circular pattern's bit, a pattern bit
// its mask leaves out reading 0 (the word itself continues the pattern behind its end).
unsigned RepeatByDefinition(const Bytes& word, const Bytes& wordMask, const Bytes& value,
                            const Bytes& mask, unsigned bits) {
  auto bit = [](const Bytes& b, std::size_t i) { return (b[i / 8] >> (7 - i % 8)) & 1; };
  for (unsigned p = 1; p < bits; ++p) {
    bool match = true;
    for (unsigned i = 0; i < kDetectWordBits && match; ++i) {
      const unsigned at = p + i;
      const int v = at < bits ? bit(value, at) : bit(word, at - bits);
      const int m = at < bits ? bit(mask, at) : bit(wordMask, at - bits);
      match = bit(wordMask, i) == 0 || (v & m) == bit(word, i);
    }
    if (match) return p;
  }
  return 0;
}

TEST(DetectWords, LongPatternsAgreeWithTheBitByBitDefinition) {
  std::mt19937 random(11);
  for (unsigned bits : {50u, 71u, 72u, 73u, 127u, 200u, 333u, 1024u}) {
    for (int round = 0; round < 20; ++round) {
      // Sparse ones and a planted copy of the word make repeats likely somewhere.
      Bytes value((bits + 7) / 8), mask((bits + 7) / 8, 0xFF);
      for (unsigned i = 0; i < bits; ++i) SetBit(value.data(), i, random() % 5 == 0);
      for (unsigned i = 0; i < bits; ++i)
        if (random() % 17 == 0) SetBit(mask.data(), i, false);
      Bytes word(6), wordMask(6, 0xFF);
      const unsigned from = static_cast<unsigned>(random() % bits);
      for (unsigned i = 0; i < kDetectWordBits; ++i) {
        const unsigned at = (from + i) % bits;
        SetBit(word.data(), i, (value[at / 8] >> (7 - at % 8)) & 1);
        if (random() % 13 == 0) SetBit(wordMask.data(), i, false);
      }
      if (round % 2 == 1) {
        const unsigned to = static_cast<unsigned>(random() % bits);
        for (unsigned i = 0; i < kDetectWordBits && to + i < bits; ++i)
          SetBit(value.data(), to + i, (word[i / 8] >> (7 - i % 8)) & 1);
      }
      EXPECT_EQ(FindWordRepeat(word.data(), wordMask.data(), value.data(), mask.data(), bits, false),
                RepeatByDefinition(word, wordMask, value, mask, bits))
          << bits << " bits, round " << round;
    }
  }
}

TEST(DetectWords, CompareReportsEqualWordsFirst) {
  const Bytes mask(6, 0xFF);
  const Bytes word = WordOf("10101010");
  int equal = -1;
  EXPECT_EQ(CompareDetectWords(word.data(), mask.data(), word.data(), mask.data(), 48, equal,
                               false),
            0u);
  EXPECT_EQ(equal, 1);
  // A word of period 24 found where the pattern's second half and the word behind it meet.
  const std::string half = "101100111000111100001010";
  const Bytes periodic = FromText(half + half);
  const Bytes pattern = FromText(std::string(24, '0') + half);
  EXPECT_EQ(CompareDetectWords(periodic.data(), mask.data(), pattern.data(), mask.data(), 48,
                               equal, false),
            24u);
  EXPECT_EQ(equal, 0);
}

TEST(DetectWords, BitsToNumberReadsMostSignificantFirst) {
  const Bytes bits = FromText("1000000000000001" "0110");
  EXPECT_EQ(BitsToNumber(bits.data(), 0, 15), 32769u);
  EXPECT_EQ(BitsToNumber(bits.data(), 15, 3), 0b1011u);
  Bytes cleared = bits;
  SetBit(cleared.data(), 0, false);
  SetBit(cleared.data(), 17, false);
  EXPECT_EQ(BitsToNumber(cleared.data(), 0, 19), 0b00000000000000010010u);
}

}  // namespace
