// capturedecode_test.cpp - XAUI lanes aligned and decoded, 10GBASE-R captures block-synchronised
#include <gtest/gtest.h>

#include "capturefixture.h"
#include "coding/ccoding.h"

namespace {

constexpr char kIdleK[] = "0011111010";
constexpr char kAlignA[] = "0011110011";
constexpr char kStartS[] = "1101101000";
constexpr char kPreamble[] = "1010100101";
constexpr char kData00[] = "1001110100";  // D0.0 under negative disparity

TEST(XauiLaneTest, AlignColumnNeedsAnIdleBehindIt) {
  // /A/ /A/ and /A/ then data are no alignment points; /A/ /K/ is.
  const std::string lane = std::string(kAlignA) + "1100001100" + kAlignA + kData00 + "01" + kAlignA + "1100000101";
  EXPECT_EQ(FindAlignColumn(lane), 42);
  EXPECT_EQ(FindAlignColumn(std::string(kAlignA) + kData00), -1);
}

TEST(XauiLaneTest, FrameStartFollowsAnIdleGroup) {
  // An /S/ look-alike behind a data group is passed over; the one behind /K/ is taken.
  const std::string lane = std::string(kData00) + kStartS + kPreamble + kIdleK + kStartS + kPreamble;
  EXPECT_EQ(FindFrameStart(lane), 40);
  EXPECT_EQ(FindFrameStart(std::string(kStartS) + kPreamble), -1);
  EXPECT_EQ(FindFrameStart(std::string(kData00) + kStartS + kPreamble), -1);
}

TEST(XauiLaneTest, StartsColumnsAndDecoding) {
  EXPECT_EQ(AlignedStart(3, 40, 100), 0);
  EXPECT_EQ(AlignedStart(103, 40, 100), 43);
  // Start offsets 0, 3, 7 and 21: two columns fewer than the lane holds.
  EXPECT_EQ(XauiColumnCount(1000, {0, 3, 7, 21}), 98);
  // 25 bits: two characters, the last five bits not decoded.
  const LaneChars chars = DecodeXauiLane(std::string(kIdleK) + kStartS + "10101", 0);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].value, 0x1BC);
  EXPECT_EQ(chars[0].group & kGroupBits, 0x0FA);
  EXPECT_TRUE(chars[0].group & kGroupPositive);
  EXPECT_EQ(chars[1].value, 0x1FB);
  // /S/ of negative disparity after /K/ left it positive: a disparity error, flagged.
  EXPECT_TRUE(chars[1].group & kGroupFlagged);
}

// A run of 10GBASE-R blocks at a bit offset, one sync header replaced where asked.
std::string Blocks(int offset, int blocks, std::vector<int> badHeaders = {}) {
  std::string text(std::size_t(offset), '1');
  for (int k = 0; k < blocks; ++k) {
    const bool bad = std::find(badHeaders.begin(), badHeaders.end(), k) != badHeaders.end();
    text += bad ? "11" : (k % 2 ? "10" : "01");
    for (int j = 0; j < 64; ++j) text += (j * 7 + k) % 3 ? '0' : '1';
  }
  return text;
}

TEST(BlockSyncTest, OffsetsAndTheBadHeaderBudget) {
  std::vector<BlockRecord> blocks;
  EXPECT_EQ(AlignBlocks(Blocks(5, 100).substr(0, 6600), blocks), 5);
  // Blocks wholly inside the capture only.
  EXPECT_EQ(blocks.size(), 99u);
  EXPECT_EQ(blocks[0].header, kDataHeader);
  EXPECT_EQ(blocks[1].header, kControlHeader);
  EXPECT_EQ(AlignBlocks(Blocks(0, 100, {7}), blocks), 0);
  EXPECT_EQ(blocks[7].header, 0);
  // Two bad headers give up offset 0; the search goes on to later offsets.
  EXPECT_NE(AlignBlocks(Blocks(0, 100, {7, 40}), blocks), 0);
  EXPECT_EQ(BadHeaderBudget(6601), 1);
  EXPECT_EQ(BadHeaderBudget(2000001), 3);
  // 6,600 bits: 100 blocks.
  EXPECT_EQ(AlignBlocks(Blocks(0, 100), blocks), 0);
  EXPECT_EQ(blocks.size(), 100u);
  // No offset holds.
  EXPECT_EQ(AlignBlocks(std::string(6600, '1'), blocks), -1);
  EXPECT_TRUE(blocks.empty());
}

TEST(BlockSyncTest, TheGeneratorsBlocksDescrambleToTheirPlaintext) {
  CFramegenApp app;
  SetUpRun(app, true, 46, 3);
  const LoopedRun run = MakeRun(app);
  CCoding coding;
  int offset = -1;
  const std::vector<BlockRecord> blocks = Sync10G(coding, Capture(run.lanes[0], 1000, 20000), offset);
  ASSERT_GE(offset, 0);
  EXPECT_EQ((1000 + offset) % 66, run.frameStarts[0] % 66);
  // From the second block on the descrambler runs on received bits only: idle blocks read 0x1E.
  int idles = 0;
  for (std::size_t k = 1; k < blocks.size(); ++k) {
    EXPECT_NE(blocks[k].header, 0);
    if (blocks[k].header == kControlHeader && blocks[k].payload == 0x1E) ++idles;
  }
  EXPECT_GT(idles, 10);
}

}  // namespace
