// sequencerword_test.cpp - the R2396a and R231xa word recipe against the bit tables
#include <gtest/gtest.h>

#include <algorithm>

#include "datamodule/sequencerlayout.h"
#include "datamodule/sequencerword.h"

namespace {

// Bits of the output word as a list, from a used or value word array.
std::vector<int> Bits(const uint32_t words[4]) {
  std::vector<int> bits;
  for (int b = 0; b < 128; ++b)
    if ((words[b / 32] >> (b % 32)) & 1u) bits.push_back(b);
  return bits;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> bits;
  for (int b = from; b <= to; ++b) bits.push_back(b);
  return bits;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  std::sort(all.begin(), all.end());
  return all;
}

TEST(SequencerWordRecipe, R2396aIdleWordForState5) {
  const OutputPattern idle = IdleWord(kR2396aLayout, 5);
  EXPECT_EQ(idle.Field(21, 7), 5u);
  // Defined: everything 21-79 except the preloads, RESET ERRCTRS (60) and FIFO START (61).
  EXPECT_EQ(Bits(idle.used), Join({Range(21, 31), Range(53, 59), Range(62, 79)}));
  EXPECT_EQ(Bits(idle.value), (std::vector<int>{21, 23, 30, 62, 63, 74, 75}));
}

TEST(SequencerWordRecipe, R231xaIdleWordUsesItsOwnEncodings) {
  const OutputPattern idle = IdleWord(kR231xaLayout, 2);
  EXPECT_EQ(Bits(idle.used), Join({Range(21, 31), Range(53, 59), Range(62, 79)}));
  // SEQHSEEDLRUN 1110, bits 69 and 71 set.
  EXPECT_EQ(Bits(idle.value), (std::vector<int>{22, 30, 62, 63, 69, 71, 73, 74, 75}));
}

TEST(SequencerWordRecipe, CountersPreloadsAndFlagsByHand) {
  SequencerWordRecipe w;
  w.actr = SequencerWordRecipe::kLoad;
  w.lowPreload = 0x12345;
  w.lctr = SequencerWordRecipe::kLoad;
  w.highPreload = 0xfffff;
  w.lpctr1 = SequencerWordRecipe::kCount;
  w.lpctr2 = SequencerWordRecipe::kAbsent;
  w.pctr = 2;
  w.select[0] = 1;
  w.prbsReload = 1;
  w.seedRun = 1;
  w.error1 = 1;
  w.trigger = 1;
  w.startStop = 1;
  w.instructionReset = 1;
  w.fifoStart = 1;
  const OutputPattern r2396a = w.Build(kR2396aLayout);
  // Word 0: preload 0x12345, HTRIGGER (29), HSTARTLSTOP (31); bits 21-28 and 30 defined 0.
  EXPECT_EQ(r2396a.used[0], 0xffffffffu & ~(0x7fu << 21));
  EXPECT_EQ(r2396a.value[0], 0x12345u | (1u << 29) | (1u << 31));
  // Word 1: preload 0xfffff; enables 53 (Pctr), 54 (Actr), 55 (LpCtr1), 56 (Lctr); LpCtr2 (57)
  // left out; 58-63 defined, FIFO START (61) 1, INSTRESET (62) asserted = 0, UPINTERRUPT 1.
  EXPECT_EQ(r2396a.used[1], 0x1fffffu | (0xfu << 21) | (0x3fu << 26));
  EXPECT_EQ(r2396a.value[1], 0xfffffu | (0xfu << 21) | (1u << 29) | (1u << 31));
  // Word 2: reload 64, SEQDSMUX1 65, SEQDSMUX3 67, SEQHERROR 68+70, seed 0011, loads 76 and 78
  // with 77 clear and 79 left out.
  EXPECT_EQ(r2396a.used[2], 0x7fffu);
  EXPECT_EQ(r2396a.value[2], 0x1u | 0x2u | 0x8u | 0x10u | 0x40u | 0x300u | 0x1000u | 0x4000u);
  const OutputPattern r231xa = w.Build(kR231xaLayout);
  // SEQDSMUX0 (64) is the select flag, reload on 66, error pair 68/69 = 1/0 and 70/71 = 0/1,
  // seed 0001.
  EXPECT_EQ(r231xa.value[2], 0x1u | 0x2u | 0x4u | 0x10u | 0x80u | 0x100u | 0x1000u | 0x4000u);
}

TEST(SequencerWordRecipe, PreloadHalvesAndStartStopSetting) {
  SequencerWordRecipe lengthOnly;
  lengthOnly.lctr = SequencerWordRecipe::kLoad;
  lengthOnly.highPreload = 7;
  const OutputPattern w = lengthOnly.Build(kR2396aLayout);
  EXPECT_EQ(w.used[0] & 0x1fffffu, 0u);
  EXPECT_EQ(w.used[1] & 0x1fffffu, 0x1fffffu);
  SequencerWordRecipe both = lengthOnly;
  both.actr = SequencerWordRecipe::kLoad;
  both.lowPreload = 9;
  EXPECT_EQ(both.Build(kR2396aLayout).value[0] & 0x1fffffu, 9u);
  SequencerWordRecipe stop;
  stop.startStop = 2;
  EXPECT_FALSE(stop.Build(kR2396aLayout).Bit(31));
  EXPECT_TRUE(stop.Build(kR2396aLayout).Defines(31));
  stop.startStop = 1;
  EXPECT_TRUE(stop.Build(kR2396aLayout).Bit(31));
  const OutputPattern feed = InstructionFeedWord(19);
  EXPECT_EQ(feed.used[0], 0xfffu);
  EXPECT_EQ(feed.value[0], 19u);
}

}  // namespace
