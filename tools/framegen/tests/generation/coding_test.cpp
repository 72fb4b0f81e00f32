// coding_test.cpp - the gap rules, the XAUI lane layout and its /A/ draw, the disparity end,
// and the 10GBASE-R blocks by terminate length
#include <gtest/gtest.h>

#include <algorithm>

#include "framegen/framegenapp.h"
#include "framegen/tengcoding.h"
#include "framegen/xauicoding.h"

namespace {

TEST(CodingRulesTest, GapRules) {
  struct Case {
    unsigned length;
    int xaui;
    int tenG;
  };
  for (const Case c : {Case{1500, 264, 516}, {46, 1720, 944}}) {
    EXPECT_EQ(AdjustGapXaui(c.length, 12, true), c.xaui) << c.length;
    EXPECT_EQ(AdjustGap10G(c.length, 12, true), c.tenG) << c.length;
    // Down from above the accepted gap comes back to it; from below it goes up again.
    EXPECT_EQ(AdjustGapXaui(c.length, c.xaui + 8, false), c.xaui) << c.length;
    EXPECT_EQ(AdjustGap10G(c.length, c.tenG - 8, false), c.tenG) << c.length;
  }
  // Coming down, the later tests count 216 bits: the highest gap of 256 blocks is accepted.
  EXPECT_EQ(AdjustGap10G(1500, 600, false), 520);
}

// Zeros behind /S/.
FrameWords Frame() {
  FrameWords frame(kFrameWords, 0);
  frame[0] = kStart;
  return frame;
}

const UniformSource kHalf = [] { return 0.5; };

TEST(CodingRulesTest, TheTerminateColumn) {
  LaneSet lanes;
  // n a multiple of 4: /T/ in lane 0 with /K/ behind it; n mod 4 = 3: /T/ in lane 3 alone.
  int columns = BuildXauiLanes(Frame(), 64, {1, 2, 3, 4}, 0, kHalf, lanes);
  EXPECT_EQ(columns, 18);
  EXPECT_EQ(lanes[0][17], kTerminate);
  for (int lane = 1; lane < 4; ++lane) EXPECT_EQ(lanes[std::size_t(lane)][17], kIdle);
  EXPECT_EQ(lanes[3][16], 4);
  columns = BuildXauiLanes(Frame(), 67, {1, 2, 3, 4}, 0, kHalf, lanes);
  EXPECT_EQ(lanes[3][17], kTerminate);
  EXPECT_EQ(lanes[2][17], 4);
}

// The countdown of 16 to 32 from a fraction 0 to 1: /A/ after the terminate column, then after
// r + 1 columns, then every r; whatever the library's largest random number.
TEST(CodingRulesTest, TheAlignColumnsFollowTheDraw) {
  for (const auto& [fraction, r] : {std::pair{0.0, 16}, {1.0, 32}, {0.5, 24}, {0.999999, 32}}) {
    const UniformSource uniform = [f = fraction] { return f; };
    EXPECT_EQ(DrawCountdown(uniform), r);
    LaneSet lanes;
    const int columns = BuildXauiLanes(Frame(), 64, {0, 0, 0, 0}, 400, uniform, lanes);
    std::vector<int> aligns;
    for (int c = 18; c < columns; ++c)
      if (lanes[0][std::size_t(c)] == kAlign) aligns.push_back(c - 18);
    ASSERT_GE(aligns.size(), 3u) << fraction;
    EXPECT_EQ(aligns[0], 0);
    EXPECT_EQ(aligns[1], r + 1);
    EXPECT_EQ(aligns[2] - aligns[1], r);
    EXPECT_EQ(lanes[0][19], r % 2 ? kSkip : kIdle);
  }
}

TEST(CodingRulesTest, CodingOffSendsTheLowEightBits) {
  LaneSet lanes;
  const int columns = BuildXauiLanes(Frame(), 64, {1, 2, 3, 4}, 0, kHalf, lanes);
  LaneSet bits;
  XauiDisparity disparity;
  EXPECT_EQ(CodeLanes8b10b(lanes, columns, bits, false, -1, disparity), columns * 8);
  const std::vector<int> idle(bits[1].begin() + 17 * 8, bits[1].begin() + 18 * 8);
  EXPECT_EQ(idle, (std::vector<int>{'1', '0', '1', '1', '1', '1', '0', '0'}));
}

// A run's last frame ends with every lane at negative disparity, or the search ran out.
TEST(CodingRulesTest, TheLastFrameEndsAtNegativeDisparity) {
  int ended = 0;
  for (int start = 0; start < 16; ++start) {
    XauiDisparity disparity;
    for (std::size_t lane = 0; lane < 4; ++lane) disparity.running[lane] = (start >> lane) & 1;
    FrameWords frame = Frame();
    for (int i = 22; i < 1522; ++i) frame[std::size_t(i)] = (i * 37 + start) & 0xFF;
    LaneSet bits;
    const int count = CodeXauiFrame(frame, 1522, 264, true, true, kHalf, disparity, bits);
    EXPECT_EQ(count, 4480);
    ended += std::all_of(disparity.running.begin(), disparity.running.end(), [](int d) { return d == 0; });
  }
  EXPECT_EQ(ended, 16);
}

TEST(CodingRulesTest, BlockTypesByTerminateLength) {
  struct Case {
    int dataLength;
    std::uint8_t type;
    int idles;
  };
  // m = 22 + L + 4 words; the gap of 944 less 7 - k idle bytes, in blocks of eight.
  for (const Case c : {Case{46, 0x87, (944 - 7 + 7) / 8}, {47, 0x99, (944 - 6 + 7) / 8}, {1500, 0xE1, (944 - 1 + 7) / 8}}) {
    const int m = 26 + c.dataLength;
    FrameWords frame = Frame();
    int lastData = 0;
    const std::vector<Block> blocks = BuildBlocks(frame, m, 944, lastData);
    EXPECT_EQ(blocks[0].bytes[0], kStartBlock);
    EXPECT_EQ(blocks[std::size_t(lastData + 1)].bytes[0], c.type) << c.dataLength;
    EXPECT_EQ(int(blocks.size()) - lastData - 2, c.idles) << c.dataLength;
    EXPECT_EQ(blocks.back().bytes[0], kIdleBlock);
  }
}

TEST(CodingRulesTest, WithoutScramblingThePayloadGoesOutAsItIs) {
  Block block;
  block.bytes = {0x01, 0x80, 0, 0, 0, 0, 0, 0xFF};
  std::uint64_t state = 0x1234;
  const BitStream stream = Serialize64b66b(&block, 1, false, state, true);
  EXPECT_EQ(stream.bits, 66);
  EXPECT_EQ(state, 0x1234u);
  // 01, then byte 0 least significant bit first: 1000 0000, byte 1: 0000 0001.
  EXPECT_EQ(stream.bytes[0], 0b01100000);
  EXPECT_EQ(stream.bytes[1], 0b00000000);
  EXPECT_EQ(stream.bytes[2], 0b01000000);
  EXPECT_EQ(stream.bytes[7], 0b00111111);
  EXPECT_EQ(stream.bytes[8], 0b11000000);
}

}  // namespace
