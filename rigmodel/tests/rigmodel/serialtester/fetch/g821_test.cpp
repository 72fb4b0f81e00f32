// g821_test.cpp - the G.821 classification of an accumulation period's seconds
#include <gtest/gtest.h>

#include "serialtester/fetch/g821.h"

namespace {

// Chosen for round limits: one error per thousand bits is 10000 errors a second, one per million
// is 10.
constexpr double kBitsPerSecond = 1e7;

// Feeds whole seconds, one cycle each, with the given errors per second.
class G821 : public ::testing::Test {
protected:
  // The classifier's starting totals and tick must match the zeros that the members below begin
  // with.
  void SetUp() override { g821.Reset(0, 0, 0); }
  // Each round is a cycle of exactly 1000 ms. Classify takes the cycle's own counts and the
  // running totals, so the totals and the tick are advanced before the call.
  void Seconds(int count, double errorsPerSecond) {
    for (int second = 0; second < count; ++second) {
      bits += kBitsPerSecond;
      errors += errorsPerSecond;
      tick += 1000;
      g821.Classify(kBitsPerSecond, errorsPerSecond, bits, errors, tick);
    }
  }
  LumiG821 g821;
  double bits = 0, errors = 0;
  unsigned long tick = 0;
};

TEST_F(G821, ASecondAtExactlyOnePerThousandIsErroredButNotSevere) {
  // 10000 errors in 1e7 bits are exactly 1e-3; the limit itself is not yet severe, and the one
  // error more below is.
  Seconds(1, kBitsPerSecond * 1e-3);
  EXPECT_EQ(g821.Errored(), 1u);
  EXPECT_EQ(g821.SeverelyErrored(), 0u);
  Seconds(1, kBitsPerSecond * 1e-3 + 1);
  EXPECT_EQ(g821.Errored(), 2u);
  EXPECT_EQ(g821.SeverelyErrored(), 1u);
  EXPECT_EQ(g821.Available(), 2u);
}

TEST_F(G821, TheTenthSevereSecondMovesTheRunToUnavailableAndTenCleanOnesMoveItBack) {
  Seconds(3, 0);
  // 1e5 errors in 1e7 bits are 1e-2, well above the severe limit.
  Seconds(9, 1e5);
  EXPECT_EQ(g821.SeverelyErrored(), 9u);
  EXPECT_FALSE(g821.Unavailability());
  // The tenth severe second in a row recasts the nine before it: they leave the available and
  // severe counts, so 3 available and 10 unavailable seconds remain.
  Seconds(1, 1e5);
  EXPECT_TRUE(g821.Unavailability());
  EXPECT_EQ(g821.SeverelyErrored(), 0u);
  EXPECT_EQ(g821.Errored(), 0u);
  EXPECT_EQ(g821.Available(), 3u);
  EXPECT_EQ(g821.Unavailable(), 10u);
  // Ten seconds without SES, two of them errored, end the unavailability.
  Seconds(2, 5);
  Seconds(7, 0);
  EXPECT_TRUE(g821.Unavailability());
  // The tenth second without a severe one turns all ten into available time, 3 + 10 = 13, and the
  // two errored ones among them now count.
  Seconds(1, 0);
  EXPECT_FALSE(g821.Unavailability());
  EXPECT_EQ(g821.Available(), 13u);
  EXPECT_EQ(g821.Unavailable(), 10u);
  EXPECT_EQ(g821.Errored(), 2u);
}

TEST_F(G821, AMinuteAtExactlyOnePerMillionIsNotDegraded) {
  struct Case {
    double errorsPerSecond;
    unsigned long degraded;
  };
  // At 10 errors a second the ratio is exactly 1e-6 and does not count; at 15 it is 1.5e-6 and
  // does.
  const Case cases[] = {{kBitsPerSecond * 1e-6, 0}, {kBitsPerSecond * 1e-6 * 1.5, 1}, {0, 0}};
  for (const Case& c : cases) {
    // The classifier and the running totals have to be reset together, or the first cycle of a
    // case would not fit its start.
    SetUp();
    bits = errors = 0;
    tick = 0;
    Seconds(60, c.errorsPerSecond);
    EXPECT_EQ(g821.DegradedMinutes(), c.degraded) << c.errorsPerSecond;
    Seconds(30, 0);
    EXPECT_EQ(g821.DegradedMinutes(), c.degraded) << "an error-free open minute";
  }
}

TEST_F(G821, AnOpenMinuteAboveTheLimitCountsAsDegraded) {
  // 3000 errors in 3e8 bits are 1e-5; the minute counts although only half of it has passed.
  Seconds(30, 100);
  EXPECT_EQ(g821.DegradedMinutes(), 1u);
}

TEST_F(G821, ACycleWithoutNewBitsClassifiesNothingButMovesTheBoundary) {
  tick = 1000;
  g821.Classify(0, 0, 0, 0, tick);
  EXPECT_EQ(g821.Available(), 0u);
  // The boundary moved to 1000: the next second ends at 2000, not before.
  g821.Classify(kBitsPerSecond, 0, kBitsPerSecond, 0, 1999);
  EXPECT_EQ(g821.Available(), 0u);
  // No bits in this cycle, but those of the cycle before belong to the second that ends at 2000,
  // so it is classified now.
  g821.Classify(0, 0, kBitsPerSecond, 0, 2000);
  EXPECT_EQ(g821.Available(), 1u);
}

TEST_F(G821, SyncLossesCountOncePerSecond) {
  g821.NoteSyncLoss();
  g821.NoteSyncLoss();
  Seconds(1, 0);
  EXPECT_EQ(g821.SyncLosses(), 1u);
  // The second without a note adds nothing: the mark is used up when its second ends.
  Seconds(1, 0);
  EXPECT_EQ(g821.SyncLosses(), 1u);
}

}  // namespace
