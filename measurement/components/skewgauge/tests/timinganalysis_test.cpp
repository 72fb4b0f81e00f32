// timinganalysis_test.cpp - a terminal's analysis on known curves: clustered intersections, the
// jitter statistics and the Q fits of a dual-Dirac eye against its model
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "skewgauge/qzDUTTimingAnalysis.h"

namespace {

// Points whose BER of every kind is the given value (1 bit compared).
void Fill(CqzDUTTimingAnalysis& analysis, const std::vector<std::pair<double, double>>& curve) {
  // Old points are dropped first, so refilling replaces a curve. Points keep the order given, and
  // the curves here never go back in delay.
  analysis.Points().clear();
  for (const auto& [delay, ber] : curve) analysis.Points().emplace_back(delay, 1, 0, ber, 0, false);
}

TEST(SkewTimingAnalysis, CrossingsClusterIntoEdges) {
  // Crossings of 0.5 are interpolated between neighbours. In the first curve the BER falls at 2.1,
  // rises at 2.3 and falls at 2.5; these form one cluster and its last crossing, 2.5, is kept. In
  // the second, 7.7, 7.9 and 8.1 form a rising cluster and the first is kept. A close pair that
  // returns to its old level, 5.005 and 5.015, cancels out.
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> curve;
    std::vector<double> positive, negative;
  } cases[] = {
      {"three close crossings, falling: the last",
       {{0, 1}, {2, 1}, {2.2, 0}, {2.4, 1}, {2.6, 0}, {8, 0}, {8.2, 1}, {10, 1}}, {8.1}, {2.5}},
      {"three close crossings, rising: the first",
       {{0, 1}, {2, 1}, {2.2, 0}, {7.6, 0}, {7.8, 1}, {8, 0}, {8.2, 1}, {10, 1}}, {7.7}, {2.1}},
      {"two close crossings: none", {{0, 0}, {5, 0}, {5.01, 1}, {5.02, 0}, {10, 0}}, {}, {}},
      {"an even first pass splits at half the gap", {{0, 1}, {5, 1}, {5.2, 0}, {5.8, 0}, {6, 1}, {10, 1}}, {5.9}, {5.1}},
      {"equal BERs and equal delays never cross", {{0, 1}, {5, 1}, {5, 0}, {10, 0}}, {}, {}},
      {"no crossing", {{0, 0.2}, {10, 0.3}}, {}, {}},
  };
  for (const auto& c : cases) {
    CqzDUTTimingAnalysis analysis;
    Fill(analysis, c.curve);
    std::vector<double> positive, negative;
    analysis.FindIntersections(0.5, positive, negative);
    // The sizes are asserted because the loops below index the expected lists by the found ones.
    ASSERT_EQ(positive.size(), c.positive.size()) << c.name;
    ASSERT_EQ(negative.size(), c.negative.size()) << c.name;
    for (std::size_t i = 0; i < positive.size(); ++i) EXPECT_NEAR(positive[i], c.positive[i], 1e-12) << c.name;
    for (std::size_t i = 0; i < negative.size(); ++i) EXPECT_NEAR(negative[i], c.negative[i], 1e-12) << c.name;
  }
}

TEST(SkewTimingAnalysis, ALoneFallingEdgeIsSecondAndNotCalculable) {
  CqzDUTTimingAnalysis analysis;
  Fill(analysis, {{0, 1}, {2, 1}, {2.2, 0}, {10, 0}});
  analysis.CalculateJitter();
  analysis.CalculateValues(0, 0.5);
  // The only crossing, at 2.1, is stored as the second intersection while the first stays 0. The
  // flags say the reverse: first found, second not. So a found flag alone does not tell which of
  // the two holds a value.
  EXPECT_EQ(analysis.GetFirstIntersection(), 0);
  EXPECT_NEAR(analysis.GetSecondIntersection(), 2.1, 1e-12);
  EXPECT_TRUE(analysis.IsFirstFound());
  EXPECT_FALSE(analysis.IsSecondFound());
  EXPECT_FALSE(analysis.IsCalculable());
  EXPECT_EQ(analysis.GetJitterRMS(), 0);
  EXPECT_FALSE(analysis.IsQFactorValid());
}

TEST(SkewTimingAnalysis, AClockHasNoJitterPoints) {
  CqzDUTTimingAnalysis analysis;
  Fill(analysis, {{0, 1}, {2, 1}, {2.2, 0}, {10, 0}});
  // Set before CalculateJitter, the step that has to leave a clock without jitter points.
  analysis.SetIsClock(true);
  analysis.CalculateJitter();
  EXPECT_TRUE(analysis.JitterPoints().empty());
}

// A dual-Dirac eye: unit interval 100 ps, edges at 10 ps and 90 ps (deterministic jitter 20 ps),
// random jitter 2 ps, swept in steps of 0.25 ps.
constexpr double kPeriod = 100e-12, kLeft = 10e-12, kRight = 90e-12, kSigma = 2e-12, kStep = 0.25e-12;

// Sum of two Gaussian tails, each 0.5 at its own edge. The left one falls to 1e-3 at 3.09 sigma,
// so at 10 + 6.18 = 16.18 ps.
double EyeBER(double t) {
  return 0.5 * std::erfc((t - kLeft) / (kSigma * std::sqrt(2.0))) +
         0.5 * std::erfc((kRight - t) / (kSigma * std::sqrt(2.0)));
}

class SkewDualDiracEye : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::pair<double, double>> curve;
    // The small slack keeps the last point, 100 ps, in the sweep despite rounding; i runs from 0
    // to 400.
    for (int i = 0; i * kStep <= kPeriod + 1e-18; ++i) curve.emplace_back(i * kStep, EyeBER(i * kStep));
    Fill(analysis, curve);
    analysis.CalculateJitter();
    // The BER window for the Q fits. Its upper end is also the level at which the two
    // intersections are sought.
    analysis.CalculateValues(1e-13, 1e-3);
  }
  CqzDUTTimingAnalysis analysis;
};

TEST_F(SkewDualDiracEye, IntersectionsAndJitterStatisticsFollowTheModel) {
  ASSERT_TRUE(analysis.IsCalculable());
  const double z = 3.090232;  // 0.5 erfc(z / sqrt 2) = 1e-3
  // Expected near 16.18 ps and 83.82 ps. One sweep step of tolerance is allowed, as the curve is
  // known only at the swept points.
  EXPECT_NEAR(analysis.GetFirstIntersection(), kLeft + z * kSigma, kStep);
  EXPECT_NEAR(analysis.GetSecondIntersection(), kRight - z * kSigma, kStep);
  EXPECT_NEAR(analysis.GetJitterMean(), kLeft, 0.05 * kSigma);
  EXPECT_NEAR(analysis.GetJitterRMS(), kSigma, 0.05 * kSigma);
  EXPECT_NEAR(analysis.RightStatistics().mean, kRight, 0.05 * kSigma);
  EXPECT_NEAR(analysis.GetEdgeMeanCentre(), (kLeft + kRight) / 2, 0.05 * kSigma);
}

TEST_F(SkewDualDiracEye, QFitsGiveRandomDeterministicAndTotalJitter) {
  ASSERT_TRUE(analysis.IsQFactorValid());
  EXPECT_GE(analysis.LeftFit().RSquared(), 0.75);
  EXPECT_GE(analysis.RightFit().RSquared(), 0.75);
  // Moving right from the left edge the BER falls and Q grows; towards the right edge Q shrinks
  // again, hence the opposite signs.
  EXPECT_GT(analysis.LeftFit().slope, 0);
  EXPECT_LT(analysis.RightFit().slope, 0);
  EXPECT_EQ(analysis.LeftFit().numPoints, analysis.RightFit().numPoints);
  EXPECT_NEAR(analysis.GetRandomJitter(), kSigma, 0.1 * kSigma);
  // Period less the distance of the edges: 100 - (90 - 10) = 20 ps, with 3 ps allowed for the fit.
  EXPECT_NEAR(analysis.GetDeterministicJitter(kPeriod), 20e-12, 0.15 * 20e-12);
  EXPECT_NEAR(analysis.GetDecisionDelay(), (kLeft + kRight) / 2, kStep);
  // Taken from the fitted edge positions and not from the model, so the total jitter below can be
  // compared almost exactly.
  const double rawDJ = kPeriod - (analysis.RightFit().level - analysis.LeftFit().level);
  for (int tj = TJ_EMinusSix; tj <= TJ_EMinusFifthteen; ++tj) {
    // Index tj stands for a residual BER of 10^(-6 - tj), so 3 gives 1e-9. The random part counts
    // once for each edge, hence 2 * q.
    const double q = QFactorFromBER(std::pow(10.0, -6 - tj));
    EXPECT_NEAR(analysis.GetEstTotalJitter(kPeriod, tj), rawDJ + 2 * q * analysis.GetRandomJitter(), 1e-20) << tj;
  }
  // An unknown residual BER takes Q 0: the distance of the two edge positions.
  EXPECT_NEAR(analysis.GetEstTotalJitter(kPeriod, 10), rawDJ, 1e-20);
  EXPECT_NEAR(analysis.GetEstTotalJitter(kPeriod, -1), rawDJ, 1e-20);
  // Edges further apart than the period: no negative deterministic jitter.
  EXPECT_EQ(analysis.GetDeterministicJitter(10e-12), 0);
}

TEST_F(SkewDualDiracEye, AnEmptyBerWindowLeavesTheQFactorInvalid) {
  // Equal bounds, reversed bounds, and a window too narrow to hold a swept point: on the left edge
  // 18.5 ps gives about 1.07e-5 and 18.75 ps about 6.1e-6, either side of it.
  for (const auto& [minBER, maxBER] : {std::pair{1e-3, 1e-3}, std::pair{1e-3, 1e-13}, std::pair{1e-5, 1.05e-5}}) {
    // SetUp has already produced a valid Q factor, so each call must also withdraw the earlier
    // result.
    analysis.CalculateQFactor(minBER, maxBER);
    EXPECT_FALSE(analysis.IsQFactorValid()) << minBER << " " << maxBER;
    EXPECT_EQ(analysis.GetQFactor(), 0);
  }
}

}  // namespace
