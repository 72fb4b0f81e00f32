// clockintersection_test.cpp - the clock edge chosen by direction and by nearness to a delay
#include <gtest/gtest.h>

#include "skewgauge/qzDUTTimingAnalysis.h"

namespace {

TEST(SkewClockIntersection, NearestEdgeOfTheChosenDirection) {
  // Rising through 0.5 at 2.5, falling at 6.5.
  const double curve[][2] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 0}, {10, 0}};
  const struct {
    ClockEdgeEnums edge;
    double delay, expected;
    bool valid;
  } cases[] = {
      {EdgePositive, 5, 2.5, true},   // after the last candidate
      {EdgeNegative, 0, 6.5, true},   // before the first
      {EdgeBoth, 4, 2.5, true},       // the nearer one
      {EdgeBoth, 4.5, 6.5, true},     // equal distance: the later one
      {EdgeBoth, 8, 6.5, true},
      {EdgeNone, 4, 0, false},
  };
  for (const auto& c : cases) {
    CqzDUTTimingAnalysis clock;
    for (const auto& [delay, ber] : curve) clock.Points().emplace_back(delay, 1, 0, ber, 0, false);
    clock.SetIsClock(true);
    clock.SetClockEdge(c.edge);
    EXPECT_DOUBLE_EQ(clock.ClockIntersection(c.delay), c.expected) << c.edge << " " << c.delay;
    EXPECT_EQ(clock.IsClockValid(), c.valid) << c.edge << " " << c.delay;
  }
}

TEST(SkewClockIntersection, NoEdgeOfTheChosenDirectionIsNotValid) {
  CqzDUTTimingAnalysis clock;
  for (double delay : {0.0, 2.0, 3.0, 10.0}) clock.Points().emplace_back(delay, 1, 0, delay < 2.5 ? 0 : 1, 0, false);
  clock.SetClockEdge(EdgeNegative);
  EXPECT_EQ(clock.ClockIntersection(5), 0);
  EXPECT_FALSE(clock.IsClockValid());
  clock.SetClockEdge(EdgePositive);
  EXPECT_DOUBLE_EQ(clock.ClockIntersection(5), 2.5);
  EXPECT_TRUE(clock.IsClockValid());
}

}  // namespace
