// crc32_test.cpp - the frame check sequence against the check value of the CRC-32 and against a
// bit-by-bit division, for every length around the eight-byte steps
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "coding/ccoding.h"

namespace {

std::vector<unsigned> Words(const std::string& text) { return {text.begin(), text.end()}; }

// The remainder bit by bit, least significant bit first, as the standard describes it.
std::uint32_t BitwiseCrc(const std::vector<unsigned>& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned byte : bytes)
    for (int bit = 0; bit < 8; ++bit) {
      const bool feedback = ((crc ^ (byte >> bit)) & 1u) != 0;
      crc = (crc >> 1) ^ (feedback ? 0xEDB88320u : 0u);
    }
  return ~crc;
}

TEST(Crc32Test, TheCheckValueAndTheEmptyInput) {
  CCoding::Init_CRC32_Table();
  const auto digits = Words("123456789");
  EXPECT_EQ(CCoding::Get_CRC(digits.data(), digits.size()), 0xCBF43926u);
  EXPECT_EQ(CCoding::Get_CRC(digits.data(), 0), 0u);
}

TEST(Crc32Test, EveryLengthMatchesTheBitwiseDivision) {
  std::vector<unsigned> bytes;
  std::uint32_t seed = 12345;
  for (int length = 0; length < 70; ++length) {
    EXPECT_EQ(CCoding::Get_CRC(bytes.data(), bytes.size()), BitwiseCrc(bytes)) << length;
    seed = seed * 1103515245u + 12345u;
    bytes.push_back(seed >> 24);
  }
}

TEST(Crc32Test, OnlyTheLowByteOfAWordCounts) {
  std::vector<unsigned> words = {0x1FB, 0x255, 0x00, 0xFFFFFF12, 0x34, 0x56, 0x78, 0x9A, 0x3BC};
  std::vector<unsigned> bytes;
  for (unsigned word : words) bytes.push_back(word & 0xFF);
  EXPECT_EQ(CCoding::Get_CRC(words.data(), words.size()), CCoding::Get_CRC(bytes.data(), bytes.size()));
}

// A frame with its check sequence appended least significant byte first has the fixed check
// value 0x2144DF1C (the complement of the residue 0xDEBB20E3).
TEST(Crc32Test, AFrameWithItsSequenceLeavesTheFixedResidue) {
  std::vector<unsigned> frame = Words("destination and source, length, and a payload of some bytes");
  const std::uint32_t fcs = CCoding::Get_CRC(frame.data(), frame.size());
  for (int k = 0; k < 4; ++k) frame.push_back((fcs >> (8 * k)) & 0xFF);
  EXPECT_EQ(CCoding::Get_CRC(frame.data(), frame.size()), 0x2144DF1Cu);
}

}  // namespace
