// scrambler58_test.cpp - the scrambler against a bit-by-bit shift register, the descrambler as
// its inverse, and the byte and bit calls as the same register
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "coding/ccoding.h"

namespace {

// The scrambler as the standard draws it: the bits sent so far, the newest at the front.
class ShiftRegister {
public:
  explicit ShiftRegister(std::uint64_t state) {
    for (int i = 0; i < 58; ++i) sent_.push_back(int(state >> i) & 1);
  }
  int Scramble(int bit) {
    const int out = bit ^ sent_[38] ^ sent_[57];
    sent_.push_front(out);
    sent_.pop_back();
    return out;
  }

private:
  std::deque<int> sent_;
};

std::uint64_t Next(std::uint64_t& seed) {
  seed = seed * 6364136223846793005ull + 1442695040888963407ull;
  return seed;
}

TEST(Scrambler58Test, SixtyFourBitsAtOnceAsBitByBit) {
  std::uint64_t seed = 7;
  const std::uint64_t start = Next(seed) & ((std::uint64_t(1) << 58) - 1);
  CCoding coding;
  coding.SetScramblerState(start);
  ShiftRegister reference(start);
  for (int word = 0; word < 20; ++word) {
    const std::uint64_t in = word == 3 ? 0 : Next(seed);
    std::uint64_t out = 0;
    coding.scramble_58(in, &out);
    for (int k = 0; k < 64; ++k) ASSERT_EQ(int(out >> k) & 1, reference.Scramble(int(in >> k) & 1)) << word << ":" << k;
  }
}

TEST(Scrambler58Test, TheDescramblerGivesBackTheDataAndItsStateScramblesThemAgain) {
  std::uint64_t seed = 99;
  CCoding sender;
  CCoding receiver;
  sender.SetScramblerState(Next(seed) & ((std::uint64_t(1) << 58) - 1));
  receiver.SetDescramblerState(Next(seed));  // anything: it locks after 58 bits
  std::uint64_t sent = 0;
  std::uint64_t plain = 0;
  sender.scramble_58(Next(seed), &sent);
  receiver.descramble_58(sent, &plain);
  for (int word = 0; word < 10; ++word) {
    const std::uint64_t data = Next(seed);
    const std::uint64_t stateBefore = receiver.DescramblerState();
    sender.scramble_58(data, &sent);
    receiver.descramble_58(sent, &plain);
    EXPECT_EQ(plain, data) << word;
    CCoding again;
    again.SetScramblerState(stateBefore);
    std::uint64_t rescrambled = 0;
    again.scramble_58(data, &rescrambled);
    EXPECT_EQ(rescrambled, sent) << word;
  }
  EXPECT_EQ(receiver.words[4], std::uint32_t(receiver.DescramblerState()));
  EXPECT_EQ(sender.words[1], std::uint32_t(sender.ScramblerState() >> 32));
}

TEST(Scrambler58Test, BytesAndBitsRunTheSameRegister) {
  std::uint64_t seed = 5;
  const std::uint64_t start = Next(seed) & ((std::uint64_t(1) << 58) - 1);
  CCoding bytes;
  CCoding bits;
  bytes.SetScramblerState(start);
  ShiftRegister reference(start);
  for (int i = 0; i < 100; ++i) {
    const auto data = static_cast<unsigned char>(Next(seed) >> 40);
    const unsigned char sent = bytes.get_prbs_58_byte(0, data);
    for (int k = 0; k < 8; ++k) ASSERT_EQ((sent >> k) & 1, reference.Scramble((data >> k) & 1)) << i;
  }
  bits.SetScramblerState(start);
  CCoding word;
  word.SetScramblerState(start);
  std::uint64_t out = 0;
  word.scramble_58(0x0123456789ABCDEFull, &out);
  for (int k = 0; k < 64; ++k)
    EXPECT_EQ(bits.get_prbs_58_bit(0, (0x0123456789ABCDEFull >> k) & 1), (out >> k) & 1) << k;
  EXPECT_EQ(bits.ScramblerState(), word.ScramblerState());
}

// Feeding the XOR of the two taps sends 0, and 58 such bits leave the state 0.
TEST(Scrambler58Test, FeedingTheTapsSendsZerosAndClearsTheState) {
  CCoding coding;
  coding.SetScramblerState(0x0287654321ABCDEFull);
  for (int k = 0; k < 58; ++k) {
    const std::uint64_t state = coding.ScramblerState();
    EXPECT_EQ(coding.get_prbs_58_bit(0, static_cast<unsigned char>((state >> 57 ^ state >> 38) & 1)), 0) << k;
  }
  EXPECT_EQ(coding.ScramblerState(), 0u);
}

// Mode 1 scrambles from the complement of the state it is given and keeps its state
// complemented: mode 0 from the complemented start sends the same bits.
TEST(Scrambler58Test, ModeOneRunsOnTheComplementOfTheState) {
  const std::uint64_t mask = (std::uint64_t(1) << 58) - 1;
  const std::uint64_t start = 0x03C8B44DCAB6804Full;
  CCoding inverted;
  inverted.SetScramblerState(start);
  ShiftRegister reference(~start & mask);
  for (int i = 0; i < 300; ++i) {
    const auto data = static_cast<unsigned char>(i * 37);
    const unsigned char sent = inverted.get_prbs_58_byte(1, data);
    for (int k = 0; k < 8; ++k) ASSERT_EQ((sent >> k) & 1, reference.Scramble((data >> k) & 1)) << i;
  }
  CCoding normal;
  normal.SetScramblerState(~start & mask);
  for (int i = 0; i < 300; ++i) normal.get_prbs_58_byte(0, static_cast<unsigned char>(i * 37));
  EXPECT_EQ(inverted.ScramblerState(), ~normal.ScramblerState() & mask);
}

}  // namespace
