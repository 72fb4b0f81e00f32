// framecheck_test.cpp - captures of the generator's own frames checked: counts without errors,
// flipped bits on one lane, the patched frame, the search through the loop, and broken blocks
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <functional>

#include "../boxrecorder.h"
#include "capturefixture.h"

namespace {

class FrameCheckTest : public HeadlessTest {
protected:
  // Checks a capture whose first checked frame is frame from (the frame at the aligned lanes'
  // column 0, one before, is passed over); the result of the frame loop.
  bool CheckXaui(const LoopedRun& run, int from, int bits, const std::function<void(XauiLaneChars&)>& damage = {}) {
    const int frameBits = int(run.lanes[0].size()) / app.frameCount;
    std::array<std::string, 4> lanes;
    for (int lane = 0; lane < 4; ++lane)
      lanes[std::size_t(lane)] =
          Capture(run.lanes[std::size_t(lane)], run.frameStarts[std::size_t(from)] - frameBits - 100, bits);
    int columns = 0;
    XauiLaneChars chars = DecodeXaui(lanes, columns);
    if (damage) damage(chars);
    return checker.CheckFramesXaui(chars, columns);
  }
  bool Check10G(const LoopedRun& run, int from, int bits, const std::function<void(std::string&)>& damage = {}) {
    // One block before the frame's start block: the first block is never examined.
    std::string capture = Capture(run.lanes[0], run.frameStarts[std::size_t(from)] - 66, bits);
    if (damage) damage(capture);
    int offset = -1;
    blocks = Sync10G(checker.coding, capture, offset);
    return checker.CheckFrames10G(blocks, int(blocks.size()));
  }

  // A new measurement: counters and flags back to their start.
  void Fresh() {
    checker.xaui = {};
    checker.tenG = {};
    checker.found = false;
    checker.stop = false;
  }

  BoxRecorder boxes;
  CFramegenApp app;
  CFrameChecker checker{app, nullptr};
  std::vector<BlockRecord> blocks;
};

TEST_F(FrameCheckTest, FramesWithoutErrors) {
  for (const bool tenG : {true, false}) {
    for (const unsigned length : {46u, 1500u}) {
      SCOPED_TRACE(testing::Message() << (tenG ? "10G " : "XAUI ") << length);
      Fresh();
      SetUpRun(app, tenG, length, 3);
      const LoopedRun run = MakeRun(app);
      const int bits = std::max(2 * int(run.lanes[0].size()), 66 * 600);
      ASSERT_TRUE(tenG ? Check10G(run, 1, bits) : CheckXaui(run, 1, bits));
      EXPECT_TRUE(boxes.boxes.empty());
      if (tenG) {
        // Two frames of a loop counted (not the first place), with at least three loops' worth.
        EXPECT_GE(checker.tenG.frames, 3);
        EXPECT_EQ(checker.tenG.bitErrors, 0);
        EXPECT_EQ(checker.tenG.blockErrors, 0);
        EXPECT_EQ(checker.tenG.crcErrors, 0);
        EXPECT_GT(checker.tenG.idleBits, 0);
        // Start and data blocks 64 bits each, the terminate block 8 a byte: 8 x (n + 4).
        const double frameBits = 8.0 * (22 + length + 4);
        EXPECT_EQ(checker.tenG.frameBits, checker.tenG.frames * frameBits);
      } else {
        EXPECT_GE(checker.xaui.frames, 2);
        EXPECT_EQ(checker.xaui.crcErrors, 0);
        for (const double errors : checker.xaui.laneErrors) EXPECT_EQ(errors, 0);
        EXPECT_EQ(checker.xaui.frameBits, checker.xaui.frames * 10.0 * (22 + length + 4));
        EXPECT_GT(checker.xaui.idleBits, 0);
      }
    }
  }
}

TEST_F(FrameCheckTest, FlippedBitsCountOnTheirLaneOnly) {
  SetUpRun(app, false, 46, 3);
  const LoopedRun run = MakeRun(app);
  std::array<std::string, 4> lanes = run.lanes;
  // Ten bits of lane 2 flipped inside the second frame's payload (columns 8 to 15).
  const int payload = run.frameStarts[1] + 10 * 8;
  for (int i = 0; i < 10; ++i) {
    char& bit = lanes[2][std::size_t(payload + 8 * i)];
    bit = bit == '1' ? '0' : '1';
  }
  LoopedRun damaged = run;
  damaged.lanes = lanes;
  ASSERT_TRUE(CheckXaui(damaged, 1, int(run.lanes[0].size())));
  EXPECT_EQ(checker.xaui.laneErrors[0], 0);
  EXPECT_EQ(checker.xaui.laneErrors[1], 0);
  // Ten or more: a flipped group can leave the decoder's disparity wrong for the next error.
  EXPECT_GE(checker.xaui.laneErrors[2], 10);
  EXPECT_EQ(checker.xaui.frames, 1);
  EXPECT_EQ(checker.xaui.laneErrors[3], 0);
}

TEST_F(FrameCheckTest, AnIdleReceivedForADataByteCountsTheDifferingBits) {
  SetUpRun(app, false, 46, 3);
  const LoopedRun run = MakeRun(app);
  int expectedErrors = 0;
  ASSERT_TRUE(CheckXaui(run, 1, int(run.lanes[0].size()), [&](XauiLaneChars& chars) {
    // The /S/ at the capture's first frame start, then column + 7, lane 1 is a payload byte.
    std::size_t column = 1;
    while (chars[0][column].value != kStart) ++column;
    LaneChar& c = chars[1][column + 7];
    int disparity = chars[1][column + 6].group & kGroupPositive ? 1 : 0;
    const int kGroup = CCoding::code_8b_to_10b(kIdle, &disparity);
    expectedErrors = std::popcount(unsigned((c.group ^ kGroup) & kGroupBits));
    c.value = kIdle;
    c.group = kGroup;
  }));
  EXPECT_GT(expectedErrors, 0);
  EXPECT_EQ(checker.xaui.laneErrors[1], expectedErrors);
}

TEST_F(FrameCheckTest, PatchedFrameHasACrcError) {
  SetUpRun(app, true, 46, 3);
  const LoopedRun run = MakeRun(app, true);
  // The patched frame stands at the loop's position 0, which the 10GBASE-R output does not count.
  const int bits = 66 * 600;
  ASSERT_TRUE(Check10G(run, 1, bits));
  EXPECT_GT(checker.tenG.frames, 20);
  EXPECT_EQ(checker.tenG.crcErrors, 0);
  // The output selection XAUI counts position 0: the patched frame shows.
  Fresh();
  app.output10G = false;
  ASSERT_TRUE(Check10G(run, 1, bits));
  // Positions 0 and 1 counted now (F - 1 excluded): every other counted frame is the patched one.
  EXPECT_NEAR(checker.tenG.crcErrors, checker.tenG.frames / 2, 1);
  EXPECT_GT(checker.tenG.bitErrors, 0);
}

TEST_F(FrameCheckTest, OneFrameLoopCountsNothing) {
  for (const bool tenG : {true, false}) {
    Fresh();
    SetUpRun(app, tenG, 46, 1);
    const LoopedRun run = MakeRun(app);
    const int bits = 8 * int(run.lanes[0].size());
    ASSERT_TRUE(tenG ? Check10G(run, 0, bits) : CheckXaui(run, 0, bits));
    EXPECT_EQ(tenG ? checker.tenG.frames : checker.xaui.frames, 0) << tenG;
    EXPECT_TRUE(checker.found);
  }
}

TEST_F(FrameCheckTest, AnIdleBlockInsideAFrameIsABlockError) {
  SetUpRun(app, true, 1500, 3);
  const LoopedRun run = MakeRun(app);
  ASSERT_TRUE(Check10G(run, 1, int(run.lanes[0].size()) + 2000, [&](std::string& capture) {
    // The tenth block of the first frame becomes a control block with header "10".
    const std::size_t header = 66 * 3 + 66 * 10;
    capture[header] = '1';
    capture[header + 1] = '0';
  }));
  EXPECT_GE(checker.tenG.blockErrors, 1);
}

// Frames of 46 bytes checked as 54 (the terminate block comes before the expected words run
// out: a type no terminate block has) and as 38 (the words run out before the terminate
// block): each frame is one block error, and nothing is read past the blocks.
TEST_F(FrameCheckTest, FramesOfAnotherLengthAreBlockErrors) {
  for (const unsigned checkedAs : {54u, 38u}) {
    Fresh();
    // A constant payload: every frame is found whatever its length.
    SetUpRun(app, true, 46, 3, 0);
    const LoopedRun run = MakeRun(app);
    app.dataLength = checkedAs;
    ASSERT_TRUE(Check10G(run, 1, 66 * 600)) << checkedAs;
    EXPECT_GE(checker.tenG.frames, 20) << checkedAs;
    EXPECT_GE(checker.tenG.blockErrors, checker.tenG.frames) << checkedAs;
  }
}

TEST_F(FrameCheckTest, IdleColumns) {
  checker.counted = true;
  XauiLaneChars lanes;
  // Column 0: /R/ in all lanes; column 1: a data character 0x00 in lane 2.
  for (LaneChars& lane : lanes) lane.assign(2, LaneChar{kSkip, 0x0F4});
  int disparity = 0;
  lanes[2][1] = {0x00, CCoding::code_8b_to_10b(0, &disparity)};
  int nearest = 10;
  for (const int idle : {0x2E8, 0x117, 0x0F4, 0x30B, 0x0F3, 0x30C, 0x0FA, 0x305})
    nearest = std::min(nearest, std::popcount(unsigned(idle ^ lanes[2][1].group)));
  CFrameChecker::CharPos pos{0, 0};
  checker.CheckIdleColumn(lanes, pos);
  EXPECT_EQ(checker.xaui.idleBits, 40);
  EXPECT_EQ(pos.column, 1);
  EXPECT_EQ(pos.lane, 0);
  checker.CheckIdleColumn(lanes, pos);
  EXPECT_EQ(checker.xaui.idleBits, 80);
  EXPECT_GT(nearest, 0);
  EXPECT_EQ(checker.xaui.laneErrors[2], nearest);
  EXPECT_EQ(checker.xaui.laneErrors[0] + checker.xaui.laneErrors[1] + checker.xaui.laneErrors[3], 0);
}

TEST_F(FrameCheckTest, TheThirdDataBlockOutsideFramesMarksAMissingFrame) {
  SetUpRun(app, true, 1500, 3);
  const LoopedRun run = MakeRun(app);
  // A capture of frames 1 and 2 with the start block of frame 2 turned into a data block.
  const int bits = int(run.lanes[0].size());
  std::FILE* log = std::tmpfile();
  app.postProcessingLog = log;
  ASSERT_TRUE(Check10G(run, 1, bits, [&](std::string& capture) {
    const std::size_t start2 = std::size_t(66 + run.frameStarts[2] - run.frameStarts[1]);
    capture[start2] = '0';
    capture[start2 + 1] = '1';
  }));
  app.postProcessingLog = nullptr;
  std::rewind(log);
  std::string text;
  for (int c; (c = std::fgetc(log)) != EOF;) text += char(c);
  std::fclose(log);
  EXPECT_NE(text.find("Missing Frame detected (loss of Start Control character)."), std::string::npos);
  // The frame after the gap is searched anew.
  std::size_t searches = 0;
  for (std::size_t at = 0; (at = text.find("Searching PRBS pattern", at)) != std::string::npos; ++at) ++searches;
  EXPECT_EQ(searches, 2u);
}

TEST_F(FrameCheckTest, NoFramesAndNoMatch) {
  SetUpRun(app, false, 46, 3);
  XauiLaneChars empty;
  for (LaneChars& lane : empty) lane.assign(100, LaneChar{0x1BC, 0x0FA});
  EXPECT_TRUE(checker.CheckFramesXaui(empty, 100));
  EXPECT_TRUE(checker.stop);
  std::vector<BlockRecord> idle(200, BlockRecord{kControlHeader, 0x1E, 0, 0, 0});
  checker.stop = false;
  EXPECT_TRUE(checker.CheckFrames10G(idle, 200));
  EXPECT_TRUE(checker.stop);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"No Frames (Header) found.", "No Frames (Header) found."}));
  // Frames of PRBS 7 looked for as PRBS 15: no place matches.
  const LoopedRun run = MakeRun(app);
  app.payloadOrder = 15;
  checker.stop = false;
  EXPECT_FALSE(CheckXaui(run, 1, int(run.lanes[0].size())));
  EXPECT_TRUE(checker.stop);
  EXPECT_EQ(boxes.Texts().back(), "Error comparing payload.");
}

}  // namespace
