// code8b10b_test.cpp - code groups of the published tables, the rules every group keeps, and
// decoding with the running disparity checked
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "coding/ccoding.h"

namespace {

struct KnownGroup {
  unsigned value;
  int disparity;
  unsigned code;
  int after;
};

// From the code-group tables: data, both alternate D.x.7 cases and the control characters.
const KnownGroup kKnown[] = {
    {0x00, 0, 0b1001110100, 0},         {0x00, 1, 0b0110001011, 1},  // D.0.0
    {0xB5, 0, 0b1010101010, 0},         {0xB5, 1, 0b1010101010, 1},  // D.21.5
    {0x07, 0, 0b1110001011, 1},         {0x07, 1, 0b0001110100, 0},  // D.7.0
    {0xF1, 0, 0b1000110111, 1},         {0xEB, 1, 0b1101001000, 0},  // D.17.7 and D.11.7: A7
    {0xF1, 1, 0b1000110001, 0},         {0xEB, 0, 0b1101001110, 1},  // the primary D.x.7
    {0x1BC, 0, 0b0011111010, 1},        {0x1BC, 1, 0b1100000101, 0},  // /K/ K.28.5
    {0x17C, 0, 0b0011110011, 1},        {0x17C, 1, 0b1100001100, 0},  // /A/ K.28.3
    {0x11C, 0, 0b0011110100, 0},        {0x11C, 1, 0b1100001011, 1},  // /R/ K.28.0
    {0x1FB, 0, 0b1101101000, 0},        {0x1FB, 1, 0b0010010111, 1},  // /S/ K.27.7
    {0x1FD, 0, 0b1011101000, 0},        {0x1FD, 1, 0b0100010111, 1},  // /T/ K.29.7
    {0x13C, 0, 0b0011111001, 1},        {0x13C, 1, 0b1100000110, 0},  // K.28.1
};

TEST(Code8b10bTest, TheTablesGroups) {
  for (const KnownGroup& known : kKnown) {
    int disparity = known.disparity;
    EXPECT_EQ(CCoding::code_8b_to_10b(known.value, &disparity), int(known.code))
        << std::hex << known.value << " rd " << known.disparity;
    EXPECT_EQ(disparity, known.after) << std::hex << known.value;
  }
}

TEST(Code8b10bTest, OnlyTheTwelveControlCharactersHaveGroups) {
  std::set<unsigned> controls;
  for (unsigned value = 0x100; value < 0x200; ++value) {
    int disparity = 0;
    if (CCoding::code_8b_to_10b(value, &disparity) >= 0) controls.insert(value);
  }
  EXPECT_EQ(controls, (std::set<unsigned>{0x11C, 0x13C, 0x15C, 0x17C, 0x19C, 0x1BC, 0x1DC, 0x1FC, 0x1F7, 0x1FB,
                                          0x1FD, 0x1FE}));
  int disparity = 0;
  EXPECT_EQ(CCoding::code_8b_to_10b(0x200, &disparity), -1);
}

// Every group is balanced or off by two in the direction the disparity allows, no run is longer
// than five, the comma 0011111/1100000 appears only in K.28.1, K.28.5 and K.28.7, and all
// groups of one disparity differ.
TEST(Code8b10bTest, EveryGroupKeepsTheRules) {
  for (int start = 0; start < 2; ++start) {
    std::set<int> groups;
    for (unsigned value = 0; value < 0x200; ++value) {
      int disparity = start;
      const int code = CCoding::code_8b_to_10b(value, &disparity);
      if (code < 0) continue;
      EXPECT_TRUE(groups.insert(code).second) << std::hex << value;
      const int ones = std::popcount(unsigned(code));
      if (ones == 5) {
        EXPECT_EQ(disparity, start) << std::hex << value;
      } else {
        EXPECT_EQ(ones, start == 0 ? 6 : 4) << std::hex << value;
        EXPECT_EQ(disparity, 1 - start) << std::hex << value;
      }
      int run = 1;
      for (int bit = 8; bit >= 0; --bit) {
        run = ((code >> bit) & 1) == ((code >> (bit + 1)) & 1) ? run + 1 : 1;
        EXPECT_LE(run, 5) << std::hex << value;
      }
      const unsigned head = unsigned(code) >> 3;
      const bool comma = head == 0b0011111 || head == 0b1100000;
      EXPECT_EQ(comma, value == 0x13C || value == 0x1BC || value == 0x1FC) << std::hex << value;
    }
    EXPECT_EQ(groups.size(), 268u);
  }
}

TEST(Code8b10bTest, DecodingGivesBackEveryValueAndTellsDisparityErrors) {
  for (unsigned value = 0; value < 0x200; ++value) {
    int disparity = 0;
    const int code = CCoding::code_8b_to_10b(value, &disparity);
    if (code < 0) continue;
    RD known = RD_NEGATIVE;
    int flag = -1;
    EXPECT_EQ(CCoding::decode_10b_to_8b(unsigned(code), &known, &flag), int(value));
    EXPECT_EQ(flag, DECODE_OK);
    EXPECT_EQ(int(known), disparity);
    RD unknown = RD_UNKNOWN;
    EXPECT_EQ(CCoding::decode_10b_to_8b(unsigned(code), &unknown, &flag), int(value));
  }
  // D.0.0 of negative disparity where positive was due.
  RD positive = RD_POSITIVE;
  int flag = 0;
  EXPECT_EQ(CCoding::decode_10b_to_8b(0b1001110100, &positive, &flag), 0);
  EXPECT_EQ(flag, DECODE_DISPARITY);
  RD any = RD_NEGATIVE;
  EXPECT_EQ(CCoding::decode_10b_to_8b(0b1111111111, &any, &flag), -1);
  EXPECT_EQ(flag, DECODE_INVALID);
  EXPECT_EQ(any, RD_UNKNOWN);
}

}  // namespace
