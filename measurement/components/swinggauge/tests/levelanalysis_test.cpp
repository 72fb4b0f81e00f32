// levelanalysis_test.cpp - the level analysis on known curves: crossings and their clusters,
// derivative levels, the Q fits against the closed form, and the degenerate cases
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "swinggauge/qzOLEVEnums.h"
#include "memstream.h"
#include "olevsweeps.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

namespace {

// All three error kinds get the same BER, so the result does not depend on the category a point
// selects.
CqzOLEVDataPoint Point(double threshold, double ber) {
  CqzOLEVDataPoint p;
  p.threshold = threshold;
  p.ber[0] = p.ber[1] = p.ber[2] = ber;
  return p;
}

// The points keep the order given, and the crossings are looked for between neighbours in that
// order.
std::vector<CqzOLEVDataPoint> Curve(const std::vector<std::pair<double, double>>& points) {
  std::vector<CqzOLEVDataPoint> curve;
  for (const auto& [x, ber] : points) curve.push_back(Point(x, ber));
  return curve;
}

TEST(SwingLevelAnalysis, QFactorFromBerAndTheLineFit) {
  // The tolerance is tight because the expected figure is what the function's own formula yields,
  // so a change to that formula shows here. A BER of 0 or below has no Q and gives 0 instead of an
  // infinity or NaN.
  EXPECT_NEAR(QFactorFromBER(1e-12), 6.8764, 1e-12);
  EXPECT_EQ(QFactorFromBER(0), 0);
  EXPECT_EQ(QFactorFromBER(-1), 0);

  CqzLineFit fit;
  // Slope (5 - 1) / 0.2 = 20 and intercept 1 - 20 * 0.1 = -1. The level is where the line reaches
  // Q = 0, at 1 / 20 = 0.05, and the standard deviation is the inverse of the slope, also 0.05.
  fit.Fit({{0.1, 1}, {0.2, 3}, {0.3, 5}});
  EXPECT_NEAR(fit.slope, 20, 1e-9);
  EXPECT_NEAR(fit.intercept, -1, 1e-9);
  EXPECT_NEAR(fit.correlation, 1, 1e-9);
  EXPECT_EQ(fit.numPoints, 3);
  EXPECT_NEAR(fit.level, 0.05, 1e-12);
  EXPECT_NEAR(fit.stdDev, 0.05, 1e-12);

  CqzLineFit refused;
  // Equal thresholds leave no spread to divide by. The refusal is thrown as a bool, so a caller
  // has to catch that type.
  EXPECT_THROW(refused.Fit({{0.2, 1}, {0.2, 3}}, CqzLineFit::FlatQ::Fit), bool);  // one threshold: no line
  // An empty list is no error: the fit stays at zeros.
  refused.Fit({});
  EXPECT_EQ(refused.numPoints, 0);
  EXPECT_EQ(refused.level, 0);
  EXPECT_EQ(refused.correlation, 0);
}

// The crossings are interpolated between neighbouring points and sorted into rising (positive) and
// falling (negative) ones. For the dip, BER 0.1 is met at 0.9 on the way down and at 2.1 on the
// way up. In the second case the cluster 0.9, 1.02, 1.38 lies within a tenth of the range, is odd
// in number, and counts as one falling edge at its last member. Two points at one threshold have
// no width to interpolate over.
TEST(SwingLevelAnalysis, CrossingsClusterAndPickTheInnermostWindowEdges) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    std::vector<double> positive, negative;
  } cases[] = {
      {"one dip", {{0, 1}, {1, 0}, {2, 0}, {3, 1}}, {2.1}, {0.9}},
      // Three falling-side crossings within 10 % of the range: the last one counts.
      {"three crossings on the falling side",
       {{0, 1}, {1, 0}, {1.2, 1}, {1.4, 0}, {5, 0}, {6, 0}, {10, 1}},
       {6.4},
       {1.38}},
      // A spike inside the window gives an even cluster, which is ignored.
      {"spike ignored",
       {{0, 1}, {1, 0}, {4, 0}, {4.1, 1}, {4.2, 0}, {9, 0}, {10, 1}},
       {9.1},
       {0.9}},
      {"never below", {{0, 1}, {1, 0.5}, {2, 1}}, {}, {}},
      {"equal thresholds give no crossing", {{0, 0}, {0, 1}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> positive, negative;
    CqzOLEVLevelAnalysis::FindIntersections(Curve(c.points), 1e-1, positive, negative);
    ASSERT_EQ(positive.size(), c.positive.size());
    ASSERT_EQ(negative.size(), c.negative.size());
    for (std::size_t i = 0; i < positive.size(); ++i) EXPECT_NEAR(positive[i], c.positive[i], 1e-9);
    for (std::size_t i = 0; i < negative.size(); ++i) EXPECT_NEAR(negative[i], c.negative[i], 1e-9);
  }
}

TEST(SwingLevelAnalysis, CloseCrossingPairsAreSplitByHalvingTheClusterWidth) {
  // Range 10: the first pass joins the two edges 0.8 apart (width 1), the second (0.5) splits them.
  const auto curve = Curve({{0, 1}, {4.5, 1}, {4.6, 0}, {5.4, 0}, {5.5, 1}, {10, 1}});
  // The crossings lie at 4.55 and 5.45, 0.9 apart. Joined, they would be an even cluster and be
  // dropped like a spike, and a narrow but real window would be lost. The halved width keeps them
  // as two single edges.
  std::vector<double> positive, negative;
  CqzOLEVLevelAnalysis::FindIntersections(curve, 0.5, positive, negative);
  ASSERT_EQ(positive.size(), 1u);
  ASSERT_EQ(negative.size(), 1u);
  EXPECT_NEAR(negative[0], 4.55, 1e-9);
  EXPECT_NEAR(positive[0], 5.45, 1e-9);
}

TEST(SwingLevelAnalysis, TwoLevelSweepGivesItsLevelsWindowAndQFactor) {
  const double step = 0.005;
  CqzOLEVLevelAnalysis analysis;
  // The levels are 0.1 and 0.9 with deviations 0.01 and 0.02. Unequal noise makes a mix-up of the
  // two sides visible, and most results can be no finer than one step.
  analysis.Points() = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, step);
  // The derivative comes first, because the level statistics that the values are built from are
  // read off that curve.
  analysis.CalculateDerivativeBER(true);
  analysis.CalculateValues(0, 1e-6, true);
  const LevelAnalysisValues& v = analysis.Values();
  ASSERT_TRUE(v.lowerFound && v.upperFound);
  ASSERT_TRUE(analysis.IsCalculable(true));
  EXPECT_LT(v.lowerIntersection, v.upperIntersection);
  // Q(4e-6) is 4.465 sigmas from each level.
  EXPECT_NEAR(v.lowerIntersection, 0.1 + 4.465 * 0.01, step);
  // 0.9 - 4.465 * 0.02 gives 0.8107, against about 0.1447 for the lower edge, so the margin
  // checked below is near 0.666.
  EXPECT_NEAR(v.upperIntersection, 0.9 - 4.465 * 0.02, step);
  EXPECT_NEAR(v.GetZeroLevel(), 0.1, step);
  EXPECT_NEAR(v.GetOneLevel(), 0.9, step);
  EXPECT_NEAR(v.zeroLevelStats.stdDev, 0.01, 0.1 * 0.01);
  EXPECT_NEAR(v.oneLevelStats.stdDev, 0.02, 0.1 * 0.02);
  EXPECT_NEAR(v.GetMeanLevel(), 0.5, step);
  EXPECT_NEAR(v.GetThresholdMargin(), v.upperIntersection - v.lowerIntersection, 0);
  // The noise is what the margin leaves of the modulation amplitude, so the three values have to
  // agree exactly.
  EXPECT_NEAR(v.GetPeakPeakNoise(), v.GetOpticalModAmp() - v.GetThresholdMargin(), 0);

  ASSERT_TRUE(v.IsQFactorValid());
  // The closed form is the level distance over the sum of the deviations, 0.8 / 0.03 = 26.7. The
  // optimum threshold below weights each level with the other's deviation: 0.011 / 0.03 = 0.367,
  // nearer to the quieter zero level.
  const double closedQ = (0.9 - 0.1) / (0.01 + 0.02);
  EXPECT_NEAR(v.qFactor, closedQ, 0.05 * closedQ);
  EXPECT_NEAR(v.qOptimumThreshold, (0.02 * 0.1 + 0.01 * 0.9) / 0.03, 0.05 * 0.5);
  EXPECT_NEAR(v.zeroLevelQFit.level, 0.1, 0.05 * 0.1);
  EXPECT_NEAR(v.oneLevelQFit.level, 0.9, 0.05 * 0.9);
  // Each measured Q point belongs to one side or the other, so the two counts add up to the whole
  // list.
  EXPECT_EQ(v.ValueOf(AT_QZeroLevelNrPts), double(analysis.MeasuredQ().size()) - v.oneLevelQFit.numPoints);
  EXPECT_EQ(analysis.QFactorLine().size(), analysis.MeasuredQ().size() + 1);
  EXPECT_EQ(v.ValueOf(AT_QFactor), v.qFactor);
  EXPECT_EQ(v.ValueOf(AT_QOneLevelRSquared), v.oneLevelQFit.RSquared());
}

// Points count toward a fit when their BER is above 0 and below the threshold of 1e-6, which drops
// the 0.5 end points. A side needs two such points at different thresholds. The counts survive a
// refusal, as the last case shows with 2 and 2, while levels, correlation and both curves are left
// empty, so the counts alone do not tell whether Q is valid.
TEST(SwingLevelAnalysis, QAnalysisRefusalsLeaveZerosAndInvalidQ) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double minBer;
    double zeroCount, oneCount;
  } cases[] = {
      {"MinBERforQ at the threshold disables Q",
       {{0, 0.5}, {0.1, 1e-8}, {0.2, 1e-9}, {0.8, 1e-9}, {0.9, 1e-8}, {1, 0.5}}, 1e-6, 0, 0},
      {"one point per side", {{0, 0.5}, {0.1, 1e-8}, {0.9, 1e-8}, {1, 0.5}}, 0, 1, 1},
      {"no point has a BER above 0", {{0, 0}, {1, 0}}, 0, 0, 0},
      {"every zero-side point at one threshold",
       {{0, 0.5}, {0.1, 1e-8}, {0.1, 1e-9}, {0.8, 1e-9}, {0.9, 1e-8}, {1, 0.5}}, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CqzOLEVLevelAnalysis analysis;
    analysis.Points() = Curve(c.points);
    // The levels are set by hand and CalculateQFactor is called directly, so the refusals do not
    // depend on the derivative analysis.
    analysis.Values().zeroLevelStats.level = 0.1;  // mean level 0.5 splits the sides
    analysis.Values().oneLevelStats.level = 0.9;
    analysis.CalculateQFactor(c.minBer, 1e-6);
    const LevelAnalysisValues& v = analysis.Values();
    EXPECT_FALSE(v.IsQFactorValid());
    EXPECT_EQ(v.zeroLevelQFit.numPoints, c.zeroCount);
    EXPECT_EQ(v.oneLevelQFit.numPoints, c.oneCount);
    EXPECT_EQ(v.zeroLevelQFit.level, 0);
    EXPECT_EQ(v.zeroLevelQFit.correlation, 0);
    EXPECT_TRUE(analysis.QFactorLine().empty());
    EXPECT_TRUE(analysis.MeasuredQ().empty());
  }
}

TEST(SwingLevelAnalysis, OnlyAnUpperCrossingSwapsTheValuesButStaysInvalid) {
  CqzOLEVLevelAnalysis analysis;
  // The curve rises through 0.5 at -1.5, an upper edge, and the missing lower edge stays 0. As
  // -1.5 is below 0 the two values are exchanged to keep them in order, but the found flags are
  // not. The thresholds must be negative here, since an upper edge above 0 would need no exchange.
  analysis.Points() = Curve({{-2, 0}, {-1, 1}});
  analysis.CalculateDerivativeBER(true);
  analysis.CalculateValues(0, 0.5, true);
  const LevelAnalysisValues& v = analysis.Values();
  EXPECT_TRUE(v.upperFound);
  EXPECT_FALSE(v.lowerFound);
  EXPECT_EQ(v.upperIntersection, 0);
  EXPECT_NEAR(v.lowerIntersection, -1.5, 1e-12);
  // Validity hangs on the flags, not on the values, which look like a window from -1.5 to 0.
  EXPECT_FALSE(analysis.IsCalculable(true));
}

TEST(SwingLevelAnalysis, PointsAndTheResultBlockRoundTripTheirRecords) {
  CqzOLEVDataPoint point(0.25, 1e9, 30, 10, 20, true);
  point.category = 2;
  // The category picks the error kind: 2 stands for the ones, 20 errors in 1e9 bits. Index 1 holds
  // the zeros, 10 errors or 1e-8.
  EXPECT_DOUBLE_EQ(point.Ber(), 2e-8);
  MemStream stream;
  ASSERT_EQ(point.PersistSave(stream), S_OK);
  EXPECT_EQ(stream.Size(), CqzOLEVDataPoint::kRecordSize);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  CqzOLEVDataPoint loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(loaded.threshold, 0.25);
  EXPECT_TRUE(loaded.extrapolated);
  EXPECT_DOUBLE_EQ(loaded.Ber(), 2e-8);
  EXPECT_DOUBLE_EQ(loaded.ber[1], 1e-8);

  bytes[9] = 3;  // a category beyond the three error kinds
  MemStream bad;
  bad.Append(bytes);
  bad.Rewind();
  EXPECT_TRUE(FAILED(loaded.PersistLoad(bad)));
  // The category from the earlier good load is still there, so a refused record does not store its
  // bad category.
  EXPECT_EQ(loaded.category, 2);

  CqzOLEVLevelAnalysis analysis;
  analysis.Points() = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005);
  analysis.CalculateDerivativeBER(true);
  analysis.CalculateValues(0, 1e-6, true);
  const LevelAnalysisValues& v = analysis.Values();
  unsigned char block[LevelAnalysisValues::kBlockSize];
  v.WriteBlock(block);
  // Byte 16 is the first of three flag bytes, followed by upperFound at 17 and qValid at 18. These
  // offsets are the stored format, so moving a field makes existing blocks unreadable.
  EXPECT_EQ(block[16], 1);
  EXPECT_EQ(block[19], 0);
  double level = 0;
  std::memcpy(&level, block + 88 + 32, 8);  // the one level statistics' level
  EXPECT_EQ(level, v.GetOneLevel());
  block[17] = 0x7F;  // any non-zero flag byte is set
  block[18] = 0;
  const LevelAnalysisValues read = LevelAnalysisValues::FromBlock(block);
  EXPECT_TRUE(read.upperFound);
  EXPECT_FALSE(read.qValid);
  // The doubles are copied bit for bit, hence the exact comparison. Clearing the Q flag above does
  // not blank the Q values, which are still read back.
  for (int term = AT_OneLevel; term <= AT_QZeroLevelRSquared; ++term)
    EXPECT_EQ(read.ValueOf(term), v.ValueOf(term)) << term;
}

TEST(SwingLevelAnalysis, ErrorCategoriesSelectTheCurveTheWindowIsReadFrom) {
  CqzOLEVLevelAnalysis analysis;
  analysis.Points() = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005);
  // The category has to be set before the derivative and the values are calculated, since both
  // read the selected curve. With the zeros' errors alone the BER falls away from the zero level
  // and does not rise again, so just the lower edge exists.
  for (CqzOLEVDataPoint& p : analysis.Points()) p.category = 1;  // only the zero level's tail
  analysis.CalculateDerivativeBER(true);
  analysis.CalculateValues(0, 1e-6, true);
  EXPECT_TRUE(analysis.Values().lowerFound);
  EXPECT_FALSE(analysis.Values().upperFound);
  EXPECT_FALSE(analysis.IsCalculable(true));
}

}  // namespace
