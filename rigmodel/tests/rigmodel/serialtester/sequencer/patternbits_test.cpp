// patternbits_test.cpp - roll-out, detect word and expected data of the serial tester's sequencer
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "serialtester/patterns/patternbits.h"
#include "serialtester/sequencer/detectword.h"
#include "serialtester/sequencer/expecteddata.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// "0110..." to packed bits.
Bytes Pack(const std::string& text) {
  // The bytes start at 0 because the loop just sets ones, which also leaves the padding after the
  // last bit at 0.
  Bytes bits((text.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '1') bits[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
  return bits;
}

// Reading goes through PatternBit, while Pack does its own shifting, so a disagreement about bit
// order between the two would fail the tests below.
std::string Unpack(const Bytes& bits, std::uint64_t count) {
  std::string text;
  for (std::uint64_t i = 0; i < count; ++i) text += PatternBit(bits.data(), i) ? '1' : '0';
  return text;
}

// One period of the PRBS of x^degree + x^tap + 1.
Bytes Prbs(unsigned degree, unsigned tap) {
  // A register of this many bits has 2^degree - 1 nonzero states; degree 7 gives 127 bits in 16
  // bytes, with one padding bit.
  const std::uint64_t length = (std::uint64_t{1} << degree) - 1;
  Bytes bits((length + 7) / 8, 0);
  // The register must not start at 0: the exclusive-or of two zero taps is 0, so it would stay
  // there.
  std::uint32_t state = 1;
  for (std::uint64_t i = 0; i < length; ++i) {
    // With degree 7 and tap 6, the starting 1 needs five shifts to reach the lower tap, so the
    // output begins 00000110.
    const std::uint32_t bit = ((state >> (degree - 1)) ^ (state >> (tap - 1))) & 1u;
    state = ((state << 1) | bit) & ((1u << degree) - 1);
    if (bit) bits[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
  }
  return bits;
}

// Output bit i is source bit (start + i) mod length, and the start may lie beyond the source. For
// "0110" from 5 the indices run 1, 2, 3, 0, 1, 2 and give 110011.
TEST(LumiPatternBits, CyclicBitsRepeatFromAnyStart) {
  struct Case {
    std::string source;
    std::uint64_t start, count;
    std::string expected;
  };
  const Case cases[] = {
      {"101", 0, 12, "101101101101"},
      {"101", 2, 7, "1101101"},
      {"1", 0, 9, "111111111"},
      {"0110", 5, 6, "110011"},
      {"110", 0, 0, ""},
      {"1100101", 3, 40, "0101110010111001011100101110010111001011"},
  };
  for (const Case& c : cases) {
    const Bytes source = Pack(c.source);
    const Bytes out = CyclicBits(source.data(), c.source.size(), c.start, c.count);
    EXPECT_EQ(out.size(), (c.count + 7) / 8) << c.source;
    EXPECT_EQ(Unpack(out, c.count), c.expected) << c.source << " from " << c.start;
    // The condition also keeps back() away from the empty result of a zero count. For 12 bits the
    // mask is 0x0F, the four unused low bits.
    if (c.count % 8 != 0) {
      EXPECT_EQ(out.back() & (0xFFu >> (c.count % 8)), 0u) << "padding is 0";
    }
  }
}

TEST(LumiPatternBits, CyclicBitsOfALongCopyEqualTheBitwiseRule) {
  const Bytes source = Prbs(7, 6);
  // A 127-bit period returns to a byte boundary after 8 periods, or 1016 bits. Five such stretches
  // plus 13 bits cover repeated aligned blocks as well as an uneven tail.
  const std::uint64_t count = 127 * 8 * 5 + 13;
  const Bytes out = CyclicBits(source.data(), 127, 50, count);
  for (std::uint64_t i = 0; i < count; ++i)
    ASSERT_EQ(PatternBit(out.data(), i), PatternBit(source.data(), (50 + i) % 127)) << i;
}

// The length is the least common multiple of words and multiplexer: 127 and 16 give 2032, while 8
// and 4 stay at 8. 0x1000001 is odd, so a factor of 2 doubles it to 0x2000002, two past the limit.
// Lengths beyond 32 bits are refused even with the largest limit, and alternating patterns get
// half the limit and a token of their own.
TEST(LumiPatternBits, RollOutLengthIsTheLeastCommonMultipleWithinTheLimits) {
  struct Case {
    std::uint64_t words;
    long mux;
    std::uint64_t limit;
    bool alternating;
    std::uint64_t length;
    const char* token;  // nullptr: accepted
  };
  const std::uint64_t limit = 0x2000000;
  const Case cases[] = {
      {3, 4, limit, false, 12, nullptr},
      {8, 4, limit, false, 8, nullptr},
      {127, 16, limit, false, 2032, nullptr},
      {7, 0, limit, false, 7, nullptr},  // a failed multiplexer read counts as 1
      {7, -3, limit, false, 7, nullptr},
      {limit, 1, limit, false, limit, nullptr},
      {limit + 1, 1, limit, false, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"},
      {0x1000001, 2, limit, false, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"},
      {0x100000000ull, 1, ~0ull, false, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"},
      {0xFFFFFFFFull, 2, ~0ull, false, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"},
      {0, 4, limit, false, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW"},
      {0x1000001, 1, limit, false, 0x1000001, nullptr},
      {0x1000001, 1, limit, true, 0, "LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW_ALTERNATING"},
      {0x1000000, 1, limit, true, 0x1000000, nullptr},
  };
  for (const Case& c : cases) {
    ConditionList conditions;
    std::uint64_t length = 0;
    const ExState state = LumiRollOutLength(c.words, c.mux, c.limit, c.alternating, length, conditions);
    // The length is checked just for accepted rows; a refusal must return 2 and leave exactly one
    // token in the list.
    if (c.token == nullptr) {
      EXPECT_EQ(state, 0) << c.words << " x " << c.mux;
      EXPECT_EQ(length, c.length) << c.words << " x " << c.mux;
    } else {
      EXPECT_EQ(state, 2) << c.words << " x " << c.mux;
      EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.words << " x " << c.mux;
    }
  }
}

TEST(LumiPatternBits, RollOutConditionNamesLengthFactorAndLimit) {
  ConditionList conditions;
  std::uint64_t length = 0;
  // 0x1000001 is 16777217, and half of 0x2000000 is 16777216, so the message must show the halved
  // limit and not the one passed in.
  LumiRollOutLength(0x1000001, 0, 0x2000000, true, length, conditions);
  ASSERT_EQ(conditions.length(), 1);
  const std::string text = conditions[0].message.c_str();
  EXPECT_NE(text.find("16777217"), std::string::npos) << text;
  EXPECT_NE(text.find("16777216"), std::string::npos) << text << ": half the limit";
}

// A clock that stands still keeps the elapsed time at 0, so neither the budget nor the time-out
// can end a search that uses it.
unsigned long FixedClock() { return 1000; }

// A 48-bit window occurs once in a period of this PRBS, so the candidate at offset 0 cannot be
// beaten and the search ends after one evaluation.
TEST(LumiDetectWord, UniqueWordEndsTheSearchAtTheFirstCandidate) {
  const Bytes prbs = Prbs(7, 6);
  const LumiDetectWord found = FindLumiDetectWord(prbs.data(), 127, 600000, FixedClock);
  EXPECT_EQ(found.offset, 0u);
  EXPECT_EQ(found.occurrences, 1u);
  EXPECT_EQ(found.budgetMs, 100u);
  EXPECT_EQ(found.evaluated, 1u);
  EXPECT_FALSE(found.earlyStop);
  std::uint64_t expected = 0;
  // The first pattern bit is shifted in first and ends as bit 47, the top bit of the 48-bit word.
  for (unsigned i = 0; i < 48; ++i) expected = (expected << 1) | (PatternBit(prbs.data(), i) ? 1 : 0);
  EXPECT_EQ(found.word, expected);
}

TEST(LumiDetectWord, ShortPatternRepeatsItselfIntoTheWord) {
  const std::string forty = "1100101011110000110011001010101000001111";
  const Bytes bits = Pack(forty);
  const LumiDetectWord found = FindLumiDetectWord(bits.data(), 40, 600000, FixedClock);
  // The word needs 48 bits and the pattern has 40, so its first 8 are used again. The result is
  // 0xCAF0CCAA0FCA, which splits into 0xCAF0 and 0xCCAA0FCA; the other two numbers are all ones in
  // the same 16-bit and 32-bit widths.
  const std::string word = forty + forty.substr(0, 8);
  EXPECT_EQ(found.word, std::stoull(word, nullptr, 2));
  EXPECT_EQ(found.offset, 0u);
  EXPECT_EQ(found.evaluated, 0u) << "no search";
  unsigned long numbers[4];
  LumiDetectWordNumbers(found.word, numbers);
  EXPECT_EQ(numbers[0], std::stoul(word.substr(0, 16), nullptr, 2));
  EXPECT_EQ(numbers[1], std::stoul(word.substr(16), nullptr, 2));
  EXPECT_EQ(numbers[2], 0xFFFFu);
  EXPECT_EQ(numbers[3], 0xFFFFFFFFu);
}

// A pattern whose every window repeats: the search keeps the least repeated one.
TEST(LumiDetectWord, RepeatedWindowsKeepTheLeastRepeatedCandidate) {
  // Two copies of a 127-bit PRBS and one 64-bit run of zeros: every PRBS window repeats once,
  // the windows that reach into the zero run are unique.
  const Bytes prbs = Prbs(7, 6);
  std::string text = Unpack(prbs, 127) + Unpack(prbs, 127) + std::string(64, '0');
  const Bytes bits = Pack(text);
  const LumiDetectWord found = FindLumiDetectWord(bits.data(), text.size(), 600000, FixedClock);
  EXPECT_EQ(found.occurrences, 1u);
  // The window at offset 0 comes back at 127. Even windows 80 to 84 repeat, because the PRBS
  // starts with five zeros that the zero run imitates; the first window seen once starts at 85.
  EXPECT_GT(found.offset, 0u);
  EXPECT_EQ(found.word, std::stoull(text.substr(found.offset, 48), nullptr, 2));
  EXPECT_GT(found.evaluated, 1u);
}

TEST(LumiDetectWord, TimeOutStopsASearchThatRunsPastIt) {
  // Three copies of a PRBS: every window occurs three times, so the budget is 200 ms; the fake
  // clock advances 50 ms a reading.
  const Bytes prbs = Prbs(7, 6);
  const std::string text = Unpack(prbs, 127) + Unpack(prbs, 127) + Unpack(prbs, 127);
  const Bytes bits = Pack(text);
  unsigned long now = 0;
  // The first reading is 50 and one more follows each candidate, so elapsed times go 50, 100, 150,
  // 200. A limit of 120 is passed at the third candidate, and the budget of 200 is reached at the
  // fourth.
  const auto clock = [&now] { return now += 50; };
  const LumiDetectWord timed = FindLumiDetectWord(bits.data(), text.size(), 120, clock);
  EXPECT_TRUE(timed.timedOut);
  EXPECT_TRUE(timed.earlyStop);
  EXPECT_EQ(timed.elapsedMs, 150u);
  EXPECT_EQ(timed.evaluated, 3u);
  now = 0;
  const LumiDetectWord budget = FindLumiDetectWord(bits.data(), text.size(), 600000, clock);
  EXPECT_FALSE(budget.timedOut) << "the budget ends it first";
  EXPECT_TRUE(budget.earlyStop);
  EXPECT_EQ(budget.budgetMs, 200u);
  EXPECT_EQ(budget.evaluated, 4u);
  EXPECT_EQ(budget.offset, 0u) << "the first of equal candidates";
  EXPECT_EQ(budget.occurrences, 3u);
}

TEST(LumiDetectWord, ASearchOverEveryCandidateEndsWithoutEarlyStop) {
  // A pattern of ones: the first candidate is seen at every other position.
  const Bytes bits = Pack(std::string(200, '1'));
  const LumiDetectWord found = FindLumiDetectWord(bits.data(), 200, 600000, FixedClock);
  EXPECT_FALSE(found.earlyStop);
  EXPECT_EQ(found.evaluated, 1u);
  EXPECT_EQ(found.passed, 200u);
  // Positions are counted round the end: without wrapping, 200 bits would hold just 153 windows of
  // 48.
  EXPECT_EQ(found.occurrences, 200u);
  EXPECT_EQ(found.word, (std::uint64_t{1} << 48) - 1);
}

TEST(LumiDetectWord, EmptyPatternHasNoWord) {
  const Bytes none;
  // The data pointer of an empty vector may be null, so a length of 0 has to be handled before a
  // bit is read.
  const LumiDetectWord found = FindLumiDetectWord(none.data(), 0, 600000, FixedClock);
  EXPECT_EQ(found.occurrences, 0u);
  EXPECT_EQ(found.word, 0u);
}

// Two bits per word: "10" filler, the selected word carries its pattern bit twice.
std::string Words(const Bytes& data, std::uint64_t words) { return Unpack(data, words * 2); }

// The selected word is (period + address - offset) mod period. Address 5 with offset 2 gives word
// 3, whose pattern bit 1 is written as "11". A count beyond the period marks each of the ten words
// once, so 4000000000 equals 10.
TEST(LumiExpectedData, SelectedBitsCarryThePatternAndOthersTheFiller) {
  const std::string pattern = "1101000111";  // 10 bits, one per word
  const Bytes bits = Pack(pattern);
  struct Case {
    std::uint64_t address, count, offset;
    std::string words;
  };
  const Case cases[] = {
      {0, 1, 0, "11101010101010101010"},
      {2, 1, 0, "10100010101010101010"},
      {5, 1, 2, "10101011101010101010"},        // counted before the rotation: bit 3 now
      {1, 1, 3, "10101010101010101110"},        // (10 + 1 - 3) mod 10 = 8
      {8, 4, 0, "11111010101010101111"},        // a block past the end wraps to bit 0
      {3, 0, 0, "10101010101010101010"},        // length 0: filler only
      {4, 10, 0, "11110011000000111111"},       // a whole period
      {4, 4000000000ull, 0, "11110011000000111111"},  // far beyond: the same
  };
  for (const Case& c : cases) {
    const Bytes out = BuildLumiExpectedData(bits.data(), 10, 10, 2, c.address, c.count, c.offset);
    // Ten words of two bits are 20 bits, which round up to three bytes.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(Words(out, 10), c.words) << c.address << "+" << c.count << " offset " << c.offset;
  }
}

TEST(LumiExpectedData, EmptyPatternGivesFiller) {
  const Bytes none;
  // Zero words give an empty result although one bit is asked for; reducing a position modulo the
  // pattern length would divide by zero here.
  EXPECT_EQ(BuildLumiExpectedData(none.data(), 0, 0, 2, 0, 1, 0), Bytes{});
}

}  // namespace
