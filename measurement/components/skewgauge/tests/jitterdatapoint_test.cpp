// jitterdatapoint_test.cpp - slopes between two delay steps, their flags and their order
#include <gtest/gtest.h>

#include <cmath>

#include "skewgauge/qzDUTDataPoint.h"
#include "skewgauge/qzDUTJitterDataPoint.h"

namespace {

TEST(SkewJitterDataPoint, SlopesAreAbsoluteAtTheMidpoint) {
  // 1000 bits: BERs (0.1, 0.04, 0.06) then (0.02, 0.01, 0.01), 10 ps apart.
  const CqzDUTDataPoint first(10e-12, 1000, 0, 40, 60, false);
  const CqzDUTDataPoint second(20e-12, 1000, 999, 10, 10, true);
  EXPECT_EQ(second.errors[0], 20);  // the sum of the partial counts, not the given all-errors value
  const CqzDUTJitterDataPoint p(first, second);
  EXPECT_DOUBLE_EQ(p.GetDelay(), 15e-12);
  EXPECT_TRUE(p.IsExtrapolated());
  EXPECT_EQ(p.GetKind(), 0);
  EXPECT_DOUBLE_EQ(p.GetSlope(0), 0.08 / 10e-12);
  EXPECT_DOUBLE_EQ(p.GetSlope(1), 0.03 / 10e-12);
  EXPECT_DOUBLE_EQ(p.GetSlope(2), 0.05 / 10e-12);
  EXPECT_FALSE(CqzDUTJitterDataPoint(first, first).IsExtrapolated());
}

TEST(SkewJitterDataPoint, EqualDelaysGiveInfinityOrNaN) {
  const CqzDUTDataPoint first(10e-12, 1000, 0, 40, 60, false);
  const CqzDUTDataPoint second(10e-12, 1000, 0, 10, 60, false);
  const CqzDUTJitterDataPoint p(first, second);
  EXPECT_TRUE(std::isinf(p.GetSlope(0)));
  EXPECT_TRUE(std::isinf(p.GetSlope(1)));
  EXPECT_TRUE(std::isnan(p.GetSlope(2)));
}

TEST(SkewJitterDataPoint, OrderByDelayThenByBothKindsSlopes) {
  const CqzDUTDataPoint a(0, 100, 0, 0, 0, false), b(2e-12, 100, 0, 10, 0, false), c(2e-12, 100, 0, 0, 20, false);
  CqzDUTJitterDataPoint early(a, b), late(b, CqzDUTDataPoint(4e-12, 100, 0, 10, 0, false));
  EXPECT_TRUE(early < late);
  EXPECT_FALSE(late < early);
  // Same delay 1 ps: low has slopes (0.05, 0.05, 0) per ps, high (0.1, 0, 0.1) per ps.
  CqzDUTJitterDataPoint low(a, CqzDUTDataPoint(2e-12, 100, 0, 10, 0, false));
  CqzDUTJitterDataPoint high(a, c);
  EXPECT_TRUE(low < high);   // both of kind 0
  high.SetKind(1);           // low's slope of kind 1 is larger now
  EXPECT_FALSE(low < high);
  EXPECT_FALSE(high < low);  // high's slope of kind 0 is larger
}

}  // namespace
