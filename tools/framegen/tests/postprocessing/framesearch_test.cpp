// framesearch_test.cpp - a frame's place in the generated loop from its first payload bytes
#include <gtest/gtest.h>

#include <vector>

#include "capturefixture.h"

namespace {

// The first eight payload bytes of every frame of the loop, by position.
std::vector<std::array<std::int32_t, 8>> LoopPayloads(CFramegenApp& app) {
  std::vector<std::array<std::int32_t, 8>> payloads;
  for (int j = 0; j < app.frameCount; ++j) {
    int n = 0;
    const FrameWords frame = app.BuildFrame(j == 0, n);
    std::array<std::int32_t, 8> bytes;
    std::copy(frame.begin() + 22, frame.begin() + 30, bytes.begin());
    payloads.push_back(bytes);
  }
  return payloads;
}

TEST(FrameSearchTest, TheSecondFrameFirstThenOnThroughTheLoop) {
  CFramegenApp app;
  SetUpRun(app, true, 46, 3);
  const auto payloads = LoopPayloads(app);
  CFrameChecker checker(app, nullptr);
  bool first = true;
  ASSERT_TRUE(checker.SearchExpected(payloads[1].data(), true, first));
  EXPECT_EQ(checker.position, 1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(checker.counted);
  // The generator stands at the second frame's payload: the rebuilt frame is the second one.
  int n = 0;
  FrameWords frame = app.BuildFrame(first, n);
  EXPECT_TRUE(std::equal(payloads[1].begin(), payloads[1].end(), frame.begin() + 22));
  std::vector<int> positions;
  std::vector<bool> firsts;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(checker.SearchExpected(payloads[0].data(), false, first));
    positions.push_back(checker.position);
    firsts.push_back(first);
    frame = app.BuildFrame(first, n);
  }
  EXPECT_EQ(positions, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(firsts, (std::vector<bool>{false, true, false}));
  // Position 0 is not counted for the 10GBASE-R output, F - 1 for XAUI.
  app.output10G = false;
  checker.SearchExpected(payloads[0].data(), false, first);
  EXPECT_EQ(checker.position, 2);
  EXPECT_FALSE(checker.counted);
}

TEST(FrameSearchTest, SevenOfEightBytesMatch) {
  CFramegenApp app;
  SetUpRun(app, false, 46, 3);
  const auto payloads = LoopPayloads(app);
  for (const auto& [changed, match] : {std::pair{1, true}, {2, false}}) {
    CFrameChecker checker(app, nullptr);
    auto bytes = payloads[2];
    for (int i = 0; i < changed; ++i) bytes[std::size_t(3 + i)] ^= 0x10;
    bool first = false;
    EXPECT_EQ(checker.SearchExpected(bytes.data(), true, first), match) << changed;
    EXPECT_EQ(checker.position, match ? 2 : 0);
  }
}

TEST(FrameSearchTest, ConstantPayloads) {
  CFramegenApp app;
  SetUpRun(app, false, 46, 2, 0);
  app.payloadKind = kAllOnes;
  CFrameChecker checker(app, nullptr);
  const std::int32_t ones[8] = {255, 255, 255, 255, 255, 255, 255, 0};
  bool first = true;
  EXPECT_TRUE(checker.SearchExpected(ones, true, first));
  // Always position 1 = F - 1 for XAUI: not counted.
  EXPECT_EQ(checker.position, 1);
  EXPECT_FALSE(checker.counted);
  EXPECT_FALSE(first);
  const std::int32_t zeros[8] = {};
  CFrameChecker other(app, nullptr);
  EXPECT_FALSE(other.SearchExpected(zeros, true, first));
}

}  // namespace
