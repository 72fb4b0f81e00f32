// prbswordlocator_test.cpp - PRBS stepping both ways, word positions and the permutation file
#include "drivers/serialfrontend/prbscheckpoints.h"
#include "hwengine/drivers/prbswordlocator.h"
#include "prbsserverdirectory.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "vyrbuildtree.h"

namespace {

constexpr std::uint32_t kPeriod31 = 0x7FFFFFFFu;

// The start word the trigger output uses: n zero start bits, ones above.
std::uint32_t TriggerStart(std::uint32_t n) { return static_cast<std::uint32_t>(0xFFFFFFFFull << n); }

// The n-bit window at each of the given positions, by plain stepping.
std::vector<std::uint32_t> WindowsAt(std::uint32_t n, const std::vector<std::uint32_t>& positions) {
  PrbsShiftRegister generator(n, TriggerStart(n));
  std::uint32_t window = 0;
  generator.Advance(n, window);
  std::uint32_t at = 0;
  std::vector<std::uint32_t> windows;
  for (std::uint32_t position : positions) {
    generator.Advance(position - at, window);
    at = position;
    windows.push_back(window);
  }
  return windows;
}

// Points the serial tester's firmware server directory at `directory` and empties the table.
class PrbsCheckpointFixture : public ::testing::Test {
 protected:
  void SetUp() override { ForgetPrbsCheckpoints(); }
  void TearDown() override { ForgetPrbsCheckpoints(); }

  void UseServerDirectory(const std::string& directory) { UsePrbsServerDirectory(directory); }
  void UseBuiltFile() { UsePrbsServerDirectory(BuiltPrbsServerDirectory()); }

  registry::ScopedRegistryRoot root;
};

TEST(PrbsShiftRegisterTest, SevenBitSequenceRepeatsWithItsOnesCount) {
  struct Case {
    std::uint32_t start;
    int ones;
  };
  for (const Case& c : {Case{0xFFFFFF80u, 63}, Case{0x0000007Fu, 64}, Case{0xFFFFFFFFu, 127}}) {
    PrbsShiftRegister generator(7, c.start);
    std::uint32_t word = 0;
    generator.Advance(7, word);
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 2 * 127; ++i) {
      generator.Advance(1, word);
      bits.push_back(word >> 6);
    }
    int ones = 0;
    for (int i = 0; i < 127; ++i) {
      ones += static_cast<int>(bits[i]);
      EXPECT_EQ(bits[i], bits[i + 127]) << std::hex << c.start << " bit " << i;
    }
    EXPECT_EQ(ones, c.ones) << std::hex << c.start;
  }
}

TEST(PrbsShiftRegisterTest, EmitsTheStartWordFirstAndAdvanceByZeroKeepsTheWord) {
  PrbsShiftRegister generator(11, 0xFFFFF800u | 0x5A3u);
  std::uint32_t word = 0x123;
  generator.Advance(0, word);
  EXPECT_EQ(word, 0x123u);
  generator.Advance(11, word);
  EXPECT_EQ(word, 0x5A3u);
}

TEST(PrbsShiftRegisterTest, StepBackUndoesAdvanceForEveryExponent) {
  for (std::uint32_t n = 1; n <= 31; ++n) {
    PrbsShiftRegister generator(n, TriggerStart(n) | (0x2Bu & ((1u << n) - 1)));
    std::uint32_t ahead = 0;
    generator.Advance(n + 200, ahead);
    std::uint32_t back = 0;
    generator.StepBack(n, back);
    EXPECT_EQ(back, ahead) << "n = " << n;
    std::uint32_t again = 0;
    generator.Advance(n, again);
    EXPECT_EQ(again, ahead) << "n = " << n;
  }
}

// Before the start word comes the last bit of the previous period.
TEST(PrbsShiftRegisterTest, StepBackFromAFreshStartGivesTheBitBeforeTheStartWord) {
  for (std::uint32_t n : {7u, 10u, 11u, 15u}) {
    const std::uint32_t start = 0xFFFFFFFFu << n | 0x35u;
    PrbsShiftRegister fresh(n, start);
    std::uint32_t before = 0;
    fresh.StepBack(1, before);
    PrbsShiftRegister stepping(n, start);
    std::uint32_t window = 0;
    stepping.Advance((1u << n) - 1, window);
    EXPECT_EQ(before, window >> (n - 1)) << "n = " << n;
  }
}

TEST(PrbsWordLocatorTest, FindsTheStepPositionForEveryExponent) {
  const std::vector<std::uint32_t> positions = {0, 1, 5, 40, 777, 3000};
  for (std::uint32_t n = 5; n <= 30; ++n) {
    const std::vector<std::uint32_t> windows = WindowsAt(n, positions);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (positions[i] >= (1u << n) - 1) continue;
      PrbsWordLocator locator(n, TriggerStart(n));
      EXPECT_EQ(locator.FindWordPosition(windows[i]), positions[i])
          << "n = " << n << " word " << windows[i];
    }
  }
}

TEST(PrbsWordLocatorTest, AWordThatNeverOccursGivesThePeriod) {
  for (std::uint32_t n : {7u, 10u, 11u, 13u}) {
    PrbsWordLocator locator(n, TriggerStart(n));
    EXPECT_EQ(locator.FindWordPosition((1u << n) - 1), (1u << n) - 1) << "n = " << n;
  }
}

TEST_F(PrbsCheckpointFixture, ThirtyOneBitWordsAreFoundThroughTheBuiltFile) {
  UseBuiltFile();
  const std::vector<std::uint32_t> positions = {0, 1, 30, 32767, 32768, 32769, 100000, 131071};
  const std::vector<std::uint32_t> windows = WindowsAt(31, positions);
  PrbsWordLocator first(31, TriggerStart(31));
  ASSERT_TRUE(first.HasCheckpoints());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(first.FindWordPosition(windows[i]), positions[i]) << positions[i];
    PrbsWordLocator second(31, TriggerStart(31));
    EXPECT_EQ(second.FindWordPosition(windows[i]), positions[i]) << "second locator";
  }
}

// The words just before the position-0 checkpoint close the period.
TEST_F(PrbsCheckpointFixture, WordsBeforeTheFirstCheckpointWrapToTheEndOfThePeriod) {
  UseBuiltFile();
  for (std::uint32_t i : {1u, 2u, 31u, 1000u}) {
    PrbsShiftRegister fresh(31, TriggerStart(31));
    std::uint32_t word = 0;
    fresh.StepBack(std::min(i, 31u), word);
    if (i > 31) {
      // Deeper back the word is the 31 bits stepped over last.
      PrbsShiftRegister deep(31, TriggerStart(31));
      word = 0;
      deep.StepBack(i - 31, word);
      deep.StepBack(31, word);
      word &= kPeriod31;
    }
    PrbsWordLocator locator(31, TriggerStart(31));
    EXPECT_EQ(locator.FindWordPosition(word), kPeriod31 - i) << i;
  }
}

TEST_F(PrbsCheckpointFixture, WithoutTheFileAThirtyOneBitWordIsAtZeroAndTheLoadIsRetried) {
  const std::filesystem::path directory = root.Directory();
  UseServerDirectory(directory.string());
  const std::uint32_t word = WindowsAt(31, {5}).front();
  PrbsWordLocator without(31, TriggerStart(31));
  EXPECT_FALSE(without.HasCheckpoints());
  EXPECT_EQ(without.FindWordPosition(word), 0u);

  std::filesystem::create_directories(directory / "data");
  std::filesystem::copy_file(VyrBuildTreePath("data/PRBS31_1-2.ptrn"), directory / "data" / "PRBS31_1-2.ptrn");
  PrbsWordLocator with(31, TriggerStart(31));
  EXPECT_TRUE(with.HasCheckpoints());
  EXPECT_EQ(with.FindWordPosition(word), 5u);
}

TEST_F(PrbsCheckpointFixture, ThreadsLoadingTogetherSeeOneTable) {
  UseBuiltFile();
  const std::uint32_t word = WindowsAt(31, {4321}).front();
  std::vector<std::uint32_t> found(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i)
    threads.emplace_back([&found, i, word] {
      PrbsWordLocator locator(31, TriggerStart(31));
      found[i] = locator.FindWordPosition(word);
    });
  for (std::thread& thread : threads) thread.join();
  for (std::uint32_t position : found) EXPECT_EQ(position, 4321u);
}

TEST(PrbsCheckpointFileTest, ReadsHeaderAndPairsAndRefusesUntrustedHeaders) {
  struct Case {
    const char* text;
    std::size_t pairs;
    std::uint32_t step;
  };
  const Case cases[] = {
      {"comment PERMUTATIONS E 3 S 3 0 0 9 3 4 6", 3, 3},
      {"PERMUTATIONS E 3 S 3 0 0 9 3", 2, 3},              // ends early: pairs so far stay
      {"PERMUTATIONS E 3 S 3 0 0 0 3 4 6", 2, 3},          // a repeated key keeps its first position
      {"PERMUTATION E 3 S 3 0 0 9 3 4 6", 0, 0},           // no marker
      {"PERMUTATIONS E 32 S 3 0 0 9 3 4 6", 0, 0},         // exponent above 31
      {"PERMUTATIONS E 3 S 0 0 0", 0, 0},                  // step 0
      {"PERMUTATIONS E 31 S 1 0 0", 0, 0},                 // more pairs than a table may hold
      {"PERMUTATIONS E 3 S 3 0 0 9 3 4 6 8 9 end", 3, 3},  // what follows the pairs is not read
      {"PERMUTATIONS E x S 3 0 0", 0, 0},                  // not a number
  };
  for (const Case& c : cases) {
    std::istringstream file(c.text);
    const PrbsCheckpoints table = ReadPrbsCheckpoints(file);
    EXPECT_EQ(table.positions.size(), c.pairs) << c.text;
    if (c.pairs > 0) {
      EXPECT_EQ(table.step, c.step) << c.text;
    }
  }
  std::istringstream repeated("PERMUTATIONS E 3 S 3 0 0 0 3 4 6");
  EXPECT_EQ(ReadPrbsCheckpoints(repeated).positions.at(0), 0u);
}

TEST(PrbsCheckpointFileTest, TheBuiltFileHoldsOneCheckpointPerStep) {
  std::ifstream file(VyrBuildTreePath("data/PRBS31_1-2.ptrn"));
  const PrbsCheckpoints table = ReadPrbsCheckpoints(file);
  EXPECT_EQ(table.exponent, 31u);
  ASSERT_GT(table.step, 0u);
  EXPECT_EQ(table.positions.size(), kPeriod31 / table.step + 1);
}

}  // namespace
