// tickmarks_test.cpp - tick values and multiples for ranges, and the ranges that give no ticks
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "qzframework/graphics/qzFindTickMarks.h"

namespace {

using NqzTools::CqzFindTickMarks;

TEST(TickMarks, ValuesAndMultiplesTable) {
  const struct {
    double minimum, maximum, base;
    int refinement;
    std::vector<double> values;
    std::vector<std::int32_t> multiples;
  } cases[] = {
      {0, 1000, 10, 1, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-5, 5, 10, 1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
      {0.2, 0.8, 10, 0, {0.8}, {1}},  // the step stays at 1 without refinement: closing entry only
      {-0.5, 2.5, 10, 0, {0, 1, 2}, {0, 1, 2}},
      {0, 8, 2, 0, {0, 8}, {0, 1}},
      {3, 3.5, 10, 0, {3, 3.5}, {3, 1}},  // one multiple inside, closed by the maximum
  };
  for (const auto& c : cases) {
    const CqzFindTickMarks ticks(c.minimum, c.maximum, c.base, c.refinement);
    EXPECT_EQ(ticks.Values(), c.values) << c.minimum << ".." << c.maximum;
    EXPECT_EQ(ticks.Multiples(), c.multiples) << c.minimum << ".." << c.maximum;
  }
}

TEST(TickMarks, UnusableArgumentsThrowFalse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double minimum, maximum, base;
  } cases[] = {
      {1, 1, 10}, {2, 1, 10}, {nan, 1, 10}, {0, nan, 10}, {-inf, 1, 10}, {0, inf, 10},
      {0, 1, 0}, {0, 1, -10}, {0, 1, 1}, {0, 1, nan},
      // Multiples beyond 32 bits: a narrow range far from zero.
      {1e12, 1e12 + 0.001, 10},
  };
  for (const auto& c : cases) {
    try {
      CqzFindTickMarks ticks(c.minimum, c.maximum, c.base, 1);
      ADD_FAILURE() << c.minimum << ".." << c.maximum << " base " << c.base << " gave ticks";
    } catch (bool thrown) {
      EXPECT_FALSE(thrown);
    }
  }
}

TEST(TickMarks, AnExactPowerOfTheBaseGivesAWholeExponent) {
  // ln 1000 / ln 10 rounds to 3: step 100 with refinement 1, not 10.
  EXPECT_EQ(CqzFindTickMarks(0, 1000, 10, 1).Values().size(), 11u);
  EXPECT_EQ(CqzFindTickMarks(0, 0.001, 10, 1).Values().size(), 11u);
}

}  // namespace
