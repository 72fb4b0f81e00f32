// qfactorfit_test.cpp - Q values of BERs and the line fit of an edge's (delay, Q) points
#include <gtest/gtest.h>

#include <cmath>

#include "qzframework/analysis/qzQFactorFit.h"

namespace {

TEST(SkewQFactorFit, QFactorFromBerTable) {
  const struct {
    double ber, q;
  } cases[] = {{1e-6, 4.6174}, {1e-12, 6.8764}, {1, 1.192}, {0, 0}, {-1e-3, 0}};
  for (const auto& c : cases) EXPECT_NEAR(QFactorFromBER(c.ber), c.q, 1e-12) << c.ber;
}

TEST(SkewQFactorFit, FitsRisingAndFallingEdges) {
  const struct {
    zQFactorDataSet points;
    double slope, intercept, level, sigma, count;
  } cases[] = {
      {{{1e-9, 2}, {2e-9, 4}}, 2e9, 0, 0, 5e-10, 2},
      {{{1e-9, 5}, {2e-9, 3}, {3e-9, 1}}, -2e9, 7, 3.5e-9, 5e-10, 3},
  };
  for (const auto& c : cases) {
    CqzLineFit fit;
    fit.Fit(c.points);
    EXPECT_NEAR(fit.slope, c.slope, 1e-9 * std::abs(c.slope));
    EXPECT_NEAR(fit.intercept, c.intercept, 1e-6);
    EXPECT_NEAR(fit.level, c.level, 1e-18);
    EXPECT_NEAR(fit.stdDev, c.sigma, 1e-18);
    EXPECT_NEAR(fit.correlation, 1, 1e-9);
    EXPECT_EQ(fit.numPoints, c.count);
  }
}

// Points that hardly spread along the line still give a correlation between 0 and 1.
TEST(SkewQFactorFit, TheCorrelationStaysANumberBetweenZeroAndOne) {
  const double floor = QFactorFromBER(2e-6);
  const zQFactorDataSet cases[] = {
      {{1e-9, floor}, {2e-9, floor}, {3e-9, floor}, {4e-9, std::nextafter(floor, 10.0)}},
      {{1e-9, 2}, {1e-9 + 1e-24, 2 + 1e-15}, {3e-9, 6}},
  };
  for (const zQFactorDataSet& points : cases) {
    CqzLineFit fit;
    fit.Fit(points);
    EXPECT_GE(fit.RSquared(), 0) << points.size();
    EXPECT_LE(fit.RSquared(), 1) << points.size();
  }
}

TEST(SkewQFactorFit, DegenerateListsThrowFalseAndLeaveTheRecord) {
  const struct {
    const char* name;
    zQFactorDataSet points;
  } cases[] = {
      {"one point", {{1e-9, 2}}},
      {"equal delays", {{1e-9, 2}, {1e-9, 4}}},
      {"equal Q", {{1e-9, 3}, {2e-9, 3}}},
      // The Q of a BER floor: summed, three of them leave a spread below 0 in rounding.
      {"equal Q of a floor", {{1e-9, QFactorFromBER(2e-6)}, {2e-9, QFactorFromBER(2e-6)}, {3e-9, QFactorFromBER(2e-6)}}},
  };
  for (const auto& c : cases) {
    CqzLineFit fit;
    fit.numPoints = 7;
    try {
      fit.Fit(c.points);
      ADD_FAILURE() << c.name << ": no exception";
    } catch (bool refused) {
      EXPECT_FALSE(refused) << c.name;
    }
    EXPECT_EQ(fit.numPoints, 7) << c.name;
    EXPECT_EQ(fit.slope, 0) << c.name;
  }
  CqzLineFit empty;
  empty.level = 1;
  EXPECT_NO_THROW(empty.Fit({}));
  EXPECT_EQ(empty.level, 1);
  EXPECT_EQ(empty.numPoints, 0);
}

}  // namespace
