// eyeopening_test.cpp - strips, contour, completeness, openings and bilinear BER of eye points
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "com/stream.h"
#include "eyegrid.h"
#include "irisgauge/qzEYEOpening.h"
#include "qzframework/graphics/qzEyeStrips.h"

namespace {

// Builds eye grids and hand-written points whose answers can be worked out on paper, then checks
// strips, openings, interpolation and the stored result block against them. Calculate gathers the
// measured ranges from a grid's points and runs CalculateEyeOpening on the same results object, so
// a test reads the outcome from the return value and the figures from that object. kLevel is the
// bit error ratio at which openings are taken where a test gives no level of its own.
constexpr double kLevel = 1e-6;

// The measured ranges are the caller's job: they are gathered from every point first and reach
// CalculateEyeOpening inside results. The round-trip test relies on them when it expects a
// measured delay high of 1.0.
CqzEYEOpeningOutcome Calculate(const EyeGrid& grid, double level, CqzEYEOpeningResults& results) {
  for (const CqzEYEDataPoint& point : grid.points) {
    results.measuredDelay.Include(point.GetDelay());
    results.measuredThreshold.Include(point.GetThreshold());
  }
  return CalculateEyeOpening(grid.points, grid.index, level, results);
}

TEST(EyeStrips, TwoRowsZipIntoTrianglesAndShortRowsStartNone) {
  NqzTools::CqzPointIndex index;
  index[0.0] = {{0.0, 0}, {1.0, 1}, {2.0, 2}};
  index[1.0] = {{0.0, 3}, {1.0, 4}, {2.0, 5}};
  index[2.0] = {{0.0, 6}};
  index[3.0] = {{0.0, 7}, {1.0, 8}};
  const auto strips = NqzTools::BuildTriangleStrips(index);
  ASSERT_EQ(strips.size(), 2u);  // row 2.0 has a single point and starts no strip
  // An upper point leads, then lower and upper points alternate: 3, then 0 3, 1 4, 2 5. Three
  // neighbouring entries form a triangle, so after the flat (3,0,3) come (0,3,1), (3,1,4), (1,4,2)
  // and (4,2,5).
  EXPECT_EQ(strips[0], (std::vector<int>{3, 0, 3, 1, 4, 2, 5}));
  // A one-point row above: its point fans over the whole lower row, ending in a degenerate
  // triangle.
  EXPECT_EQ(strips[1], (std::vector<int>{6, 3, 6, 4, 6, 5, 6}));
  EXPECT_TRUE(NqzTools::BuildTriangleStrips({}).empty());
}

TEST(EyeOpening, DiamondEyeOpensWithinOneGridStepOfTheClosedForm) {
  const int steps = 41;
  // 41 points have 40 gaps between them, so a step is 0.025. That is the tolerance for the spans
  // of 0.24 and 0.18 expected below.
  const double step = 1.0 / (steps - 1);
  const EyeGrid grid = EyeGrid::Make(steps, DiamondBer);
  CqzEYEOpeningResults results;
  ASSERT_EQ(Calculate(grid, kLevel, results), CqzEYEOpeningOutcome::Valid);
  EXPECT_TRUE(results.valid);
  // BER 1e-6 where |d - 0.5| / 0.4 + |t - 0.5| / 0.3 = 0.3.
  EXPECT_NEAR(results.timeOpening.span, 2 * 0.4 * 0.3, step);
  EXPECT_NEAR(results.thresholdOpening.span, 2 * 0.3 * 0.3, step);
  EXPECT_NEAR(results.contourDelay.GetSum() / 2, 0.5, step / 2);
  EXPECT_NEAR(results.contourThreshold.GetSum() / 2, 0.5, step / 2);
  EXPECT_NEAR(results.timeOpening.startThreshold, 0.5, step);
  // A time opening runs along one threshold and a threshold opening along one delay, so both ends
  // hold the very same value and exact equality is right.
  EXPECT_EQ(results.timeOpening.startThreshold, results.timeOpening.endThreshold);
  EXPECT_EQ(results.thresholdOpening.startDelay, results.thresholdOpening.endDelay);
}

// In the wide case the scaling squeezes delays 0 to 1 into 0.4 to 0.6, where the delay term is at
// most 0.1 / 0.4 = 0.25. That stays under the 0.3 at which the BER reaches 1e-6, so at threshold
// 0.5 the eye is still open at both ends of the scan.
TEST(EyeOpening, InvalidWithoutContourAndIncompleteAtTheEdge) {
  struct Case {
    const char* name;
    int steps;
    std::function<double(double, double)> ber;
    double level;
    CqzEYEOpeningOutcome outcome;
  } cases[] = {
      {"error free at level 0", 21, [](double, double) { return 0.0; }, 0.0, CqzEYEOpeningOutcome::NoContour},
      {"three thresholds give two strips", 3, DiamondBer, kLevel, CqzEYEOpeningOutcome::NoContour},
      {"eye wider than the scan",
       21,
       [](double d, double t) { return DiamondBer(0.5 + (d - 0.5) * 0.2, t); },
       kLevel,
       CqzEYEOpeningOutcome::Incomplete},
      {"no bits anywhere counts as below", 21, [](double, double) { return std::nan(""); }, kLevel,
       CqzEYEOpeningOutcome::NoContour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EyeGrid grid = EyeGrid::Make(c.steps, c.ber);
    CqzEYEOpeningResults results;
    // Leftovers of an earlier calculation: a failing outcome has to clear them, or the old opening
    // would pass for a new one.
    results.valid = true;
    results.timeOpening.Include({1, 0, 0, 1, 0, true});
    EXPECT_EQ(Calculate(grid, c.level, results), c.outcome);
    EXPECT_FALSE(results.valid);
    EXPECT_FALSE(results.timeOpening.set);
  }
}

TEST(EyeOpening, LevelZeroTracesTheErrorFreeArea) {
  const EyeGrid grid =
      EyeGrid::Make(21, [](double d, double t) { return std::fabs(d - 0.5) < 0.2 && std::fabs(t - 0.5) < 0.3 ? 0 : 1e-3; });
  CqzEYEOpeningResults results;
  ASSERT_EQ(Calculate(grid, 0.0, results), CqzEYEOpeningOutcome::Valid);
  // Error-free delays 0.35 ... 0.65; the crossings lie at the error-free points themselves.
  EXPECT_NEAR(results.timeOpening.span, 0.3, 0.05);
  // Steps of 0.05 put the error-free thresholds at 0.25 to 0.75, hence 0.5 with one step of
  // tolerance.
  EXPECT_NEAR(results.thresholdOpening.span, 0.5, 0.05);
}

TEST(EyeOpening, EqualSpansKeepTheLaterCandidate) {
  CqzOpeningSpan opening;
  // The values are span, start delay, start threshold, end delay, end threshold and the set flag:
  // delays 0.1 to 0.4 at threshold 0.2 span 0.3. The narrower candidate after it changes nothing,
  // while the equal one replaces it.
  opening.Include({0.3, 0.1, 0.2, 0.4, 0.2, true});
  opening.Include({0.2, 0.1, 0.3, 0.3, 0.3, true});
  EXPECT_EQ(opening.startThreshold, 0.2);
  opening.Include({0.3, 0.1, 0.4, 0.4, 0.4, true});
  EXPECT_EQ(opening.startThreshold, 0.4);

  // A rectangular eye: every inner threshold has the same widest span, the highest one wins;
  // likewise the latest delay for the threshold opening.
  const EyeGrid grid =
      EyeGrid::Make(21, [](double d, double t) { return std::fabs(d - 0.5) < 0.2 && std::fabs(t - 0.5) < 0.2 ? 1e-12 : 1e-2; });
  CqzEYEOpeningResults results;
  ASSERT_EQ(Calculate(grid, kLevel, results), CqzEYEOpeningOutcome::Valid);
  // The inner grid values run from 0.35 to 0.65, so a value above 0.6 can only be the last of the
  // equal rows or columns.
  EXPECT_GT(results.timeOpening.startThreshold, 0.6);
  EXPECT_GT(results.thresholdOpening.startDelay, 0.6);
}

TEST(EyeOpening, InterpolatedBerInsideTheGridOnlyAndUpperRowDecidesOnARow) {
  NqzTools::CqzPointIndex index;
  std::vector<CqzEYEDataPoint> points = {
      {0.0, 0.0, 100, 0, 1, 0, false}, {1.0, 0.0, 100, 0, 3, 0, false},   // row 0: BER 0.01, 0.03
      {0.0, 1.0, 100, 0, 5, 0, false}, {1.0, 1.0, 100, 0, 7, 0, false},   // row 1: 0.05, 0.07
      {0.0, 2.0, 100, 0, 9, 0, false}, {1.0, 2.0, 100, 0, 11, 0, false},  // row 2: 0.09, 0.11
  };
  NqzTools::IndexPoints(index, points, 0, int(points.size()));
  struct Case {
    double delay, threshold;
    bool found;
    double ber;
  } cases[] = {
      {0.5, 0.5, true, 0.04},  {0.25, 1.5, true, 0.075}, {0.5, 1.0, true, 0.06},
      {0.5, 2.5, false, 0},    {0.5, -0.5, false, 0},    {0.5, 0.0, false, 0},
      {1.5, 0.5, false, 0},    {0.0, 0.5, false, 0},     {1.0, 0.5, true, 0.05},
  };
  // At delay 0.25 and threshold 1.5, row 1 gives 0.055 and row 2 gives 0.095, and halfway between
  // them is 0.075. A cell owns its upper and right edges but not its lower and left ones, so 1.0,
  // 0.5 is found while 0.0, 0.5 and 0.5, 0.0 are not.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << ", " << c.threshold);
    double ber = -1;
    EXPECT_EQ(InterpolateBER(points, index, c.delay, c.threshold, ber), c.found);
    if (c.found) {
      EXPECT_NEAR(ber, c.ber, 1e-12);
    }
  }
  // No bits at the corners: not a finite number, so no answer.
  for (CqzEYEDataPoint& point : points) point = CqzEYEDataPoint(point.GetDelay(), point.GetThreshold(), 0, 0, 0, 0, false);
  double ber = -1;
  EXPECT_FALSE(InterpolateBER(points, index, 0.5, 0.5, ber));
}

TEST(EyeOpening, ResultBlockRoundTripsAndOlderBlocksHaveNoClockOffset) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  CqzEYEOpeningResults results;
  Calculate(EyeGrid::Make(21, DiamondBer), kLevel, results);
  results.clockOffset = 0.5;
  results.incompleteShown = true;
  ASSERT_EQ(results.PersistSave(stream, 7), S_OK);
  // Saving leaves the position behind the block, so loading has to start again from the front.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  CqzEYEOpeningResults loaded;
  ASSERT_EQ(loaded.PersistLoad(stream, 7), S_OK);
  EXPECT_TRUE(loaded.valid && loaded.incompleteShown);
  EXPECT_EQ(loaded.timeOpening.span, results.timeOpening.span);
  EXPECT_EQ(loaded.contourThreshold.GetLow(), results.contourThreshold.GetLow());
  EXPECT_EQ(loaded.measuredDelay.GetHigh(), 1.0);
  EXPECT_EQ(loaded.clockOffset, 0.5);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  CqzEYEOpeningResults older;
  // Read as version 6, the same bytes yield no clock offset and the default 0 stays. The span must
  // still match, so a newer field may not shift the older ones.
  ASSERT_EQ(older.PersistLoad(stream, 6), S_OK);
  EXPECT_EQ(older.clockOffset, 0.0);
  EXPECT_EQ(older.timeOpening.span, results.timeOpening.span);
  stream->Release();
}

}  // namespace
