// tickcount_test.cpp - the poll timer on a test clock: due at its period, across the wrap of the
// tick count, keeping the excess; the steady clock restored
#include <gtest/gtest.h>

#include <cstdint>

#include "qzTickCount.h"

namespace {

std::uint32_t testTicks = 0;
std::uint32_t TestClock() { return testTicks; }

class PollTimerTest : public testing::Test {
 protected:
  PollTimerTest() { NqzTools::SetTickSource(&TestClock); }
  ~PollTimerTest() override { NqzTools::SetTickSource(nullptr); }
};

TEST_F(PollTimerTest, DueAtItsPeriodAcrossTheWrapAndKeepsTheExcess) {
  for (std::uint32_t start : {0u, 0xFFFFFF00u}) {
    testTicks = start;
    NqzTools::CqzPollTimer timer;
    timer.Start(1000);
    testTicks = start + 999;
    EXPECT_FALSE(timer.IsDue()) << start;
    testTicks = start + 1250;  // 250 late
    EXPECT_TRUE(timer.IsDue()) << start;
    EXPECT_FALSE(timer.IsDue()) << start;
    testTicks = start + 1999;  // the next is due 750 later
    EXPECT_FALSE(timer.IsDue()) << start;
    testTicks = start + 2000;
    EXPECT_TRUE(timer.IsDue()) << start;
  }
}

TEST(TickCountTest, TheSteadyClockReturnsWhenTheTestClockIsRemoved) {
  testTicks = 5;
  NqzTools::SetTickSource(&TestClock);
  EXPECT_EQ(NqzTools::GetTickCount(), 5u);
  NqzTools::SetTickSource(nullptr);
  const std::uint32_t first = NqzTools::GetTickCount();
  EXPECT_LE(std::uint32_t(NqzTools::GetTickCount() - first), 60000u);
}

}  // namespace
