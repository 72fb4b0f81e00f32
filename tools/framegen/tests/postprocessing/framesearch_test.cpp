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

// The search by regeneration: every place's payload generated in turn from the restart.
void SearchByRegeneration(CFramegenApp& app, const std::int32_t* bytes, int& position) {
  std::vector<std::int32_t> payload(app.dataLength);
  const bool asGenerated = app.prbsAsGenerated != 0;
  app.PrbsFill(payload.data(), int(app.dataLength), app.payloadOrder, asGenerated, true);
  for (int j = 0; j < app.frameCount; ++j) {
    if (std::equal(payload.begin(), payload.begin() + 8, bytes)) {
      position = j;
      app.prbs.shift = app.prbs.startCopy;
      return;
    }
    app.prbs.startCopy = app.prbs.shift;
    app.PrbsFill(payload.data(), int(app.dataLength), app.payloadOrder, asGenerated, false);
  }
}

TEST(FrameSearchTest, KeptRegistersGiveWhatRegenerationGives) {
  for (const int order : {7, 23, 31}) {
    CFramegenApp app;
    SetUpRun(app, false, 100, 5, order);
    auto payloads = LoopPayloads(app);
    payloads.push_back({1, 2, 3, 4, 5, 6, 7, 8});  // found nowhere
    CFramegenApp reference;
    SetUpRun(reference, false, 100, 5, order);
    reference.prbsAsGenerated = order == 7 ? 1 : 0;
    CFrameChecker checker(app, nullptr);
    for (const auto& bytes : payloads) {
      bool first = false;
      int position = -1;
      checker.SearchExpected(bytes.data(), true, first);
      SearchByRegeneration(reference, bytes.data(), position);
      if (position >= 0) {
        EXPECT_EQ(checker.position, position) << order;
      }
      EXPECT_EQ(app.prbs.shift, reference.prbs.shift) << order;
      EXPECT_EQ(app.prbs.startCopy, reference.prbs.startCopy) << order;
    }
  }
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
