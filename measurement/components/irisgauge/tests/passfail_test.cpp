// passfail_test.cpp - pass/fail verdicts of the limits: switches, inclusive ranges, units, NaN
#include <gtest/gtest.h>

#include <cmath>

#include "irisgauge/qzEYEPassFail.h"

namespace {

// Feeds hand-made figures to the pass/fail limits and checks the verdicts one by one. Figures
// marks its result as calculable and part of the calculation, so that the limits really look at
// the four values, and AllLimits turns on the switches with limits held in different units.
// Evaluate also takes the unit interval, which scales limits held in unit intervals.
CqzEYEAnalysisFigures Figures(double time, double threshold, double delay, double sample) {
  CqzEYEAnalysisFigures figures;
  figures.partOfCalculation = true;
  figures.calculable = true;
  figures.timeEyeOpening = time;
  figures.thresholdEyeOpening = threshold;
  figures.optimalSampleDelay = delay;
  figures.optimalSampleThreshold = sample;
  return figures;
}

CqzEYEDataPassFailAnalysis AllLimits() {
  CqzEYEDataPassFailAnalysis limits;
  limits.useEyeOpeningPassFail = true;
  limits.useMinTimeEyeOpening = true;
  limits.useMinThresholdEyeOpening = true;
  limits.useSampleDelay = true;
  limits.useSampleThreshold = true;
  limits.minTimeEyeOpening = CqzValueFormat(0, 0, 1);
  limits.minTimeEyeOpening.StoreAbsolute(0.5e-10, 1e-10);  // seconds
  limits.minThresholdEyeOpening = CqzValueFormat(0.1, 0, 2);
  limits.minSampleDelay = CqzValueFormat(-1e-11, 0, 1);
  limits.maxSampleDelay = CqzValueFormat(1e-11, 0, 1);
  // 10^(-30 / 10) mW is 1e-6 W, so this limit and the next one, 2e-6 W, form a range although
  // their units differ.
  limits.minSampleThreshold = CqzValueFormat(-30, 0, 4);  // dBm: 1e-6 W
  limits.maxSampleThreshold = CqzValueFormat(2e-6, 0, 3);
  return limits;
}

TEST(EyePassFail, EvaluateChecksEachLimitInclusively) {
  const CqzEYEDataPassFailAnalysis limits = AllLimits();
  struct Case {
    const char* name;
    CqzEYEAnalysisFigures figures;
    bool time, threshold, delay, sample;
  } cases[] = {
      {"all inside", Figures(1e-10, 0.2, 0, 1.5e-6), true, true, true, true},
      {"limits exactly", Figures(0.5e-10, 0.1, 1e-11, 1e-6), true, true, true, true},
      {"-30 dBm is 1e-6 W", Figures(1e-10, 0.2, -1e-11, 0.99e-6), true, true, true, false},
      {"below the minimum", Figures(0.4e-10, 0.09, -2e-11, 2.1e-6), false, false, false, false},
      {"NaN spans", Figures(std::nan(""), std::nan(""), 0, 1.5e-6), true, false, true, true},
  };
  // NaN compares false with every number: a check that fails on span < minimum lets it pass, one
  // that asks for span >= minimum refuses it. The table expects the first for time and the second
  // for threshold, so turning either comparison round changes a verdict.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CqzEYEDataPassFailAnalysisResults r = limits.Evaluate(c.figures, 1e-10);
    EXPECT_TRUE(r.evaluated);
    EXPECT_EQ(r.timeOpening, c.time);
    EXPECT_EQ(r.thresholdOpening, c.threshold);
    EXPECT_EQ(r.sampleDelay, c.delay);
    EXPECT_EQ(r.sampleThreshold, c.sample);
  }
}

TEST(EyePassFail, MasterSwitchAndObjectsOutsideTheCalculationPass) {
  CqzEYEDataPassFailAnalysis limits = AllLimits();
  // Breaks all four limits: both openings are 0 and both sample values lie far above their maxima.
  // The passes below can therefore only come from the flag or the switch.
  const CqzEYEAnalysisFigures failing = Figures(0, 0, 1, 1);
  EXPECT_FALSE(limits.Evaluate(failing, 1e-10).Passed());
  CqzEYEAnalysisFigures outside = failing;
  outside.calculable = false;
  EXPECT_TRUE(limits.Evaluate(outside, 1e-10).Passed());
  limits.useEyeOpeningPassFail = false;
  EXPECT_TRUE(limits.Evaluate(failing, 1e-10).Passed());
}

TEST(EyePassFail, TimeLimitsInUnitIntervalsFollowTheUnitInterval) {
  CqzEYEDataPassFailAnalysis limits;
  limits.useEyeOpeningPassFail = true;
  limits.useMinTimeEyeOpening = true;
  limits.minTimeEyeOpening.StoreAbsolute(0.5e-10, 1e-10);  // 0.5 UI
  EXPECT_TRUE(limits.Evaluate(Figures(0.6e-10, 1, 0, 0), 1e-10).timeOpening);
  // At this interval 0.5 UI is 1e-10 s, so the 0.6e-10 that passed against 0.5e-10 now fails.
  EXPECT_FALSE(limits.Evaluate(Figures(0.6e-10, 1, 0, 0), 2e-10).timeOpening);
}

TEST(EyePassFail, ResultsCombineFieldByFieldAndLimitsRoundTripTheirRecord) {
  CqzEYEDataPassFailAnalysisResults a(true);
  CqzEYEDataPassFailAnalysisResults b(true);
  b.sampleDelay = false;
  a.Combine(b);
  EXPECT_FALSE(a.sampleDelay);
  EXPECT_TRUE(a.timeOpening && a.evaluated);
  EXPECT_FALSE(a.Passed());
  EXPECT_FALSE(a == CqzEYEDataPassFailAnalysisResults(true));

  const CqzEYEDataPassFailAnalysis limits = AllLimits();
  unsigned char record[CqzEYEDataPassFailAnalysis::kRecordSize];
  limits.WriteRecord(record);
  // Pins one byte to its offset. The round trip alone would not notice a field moved in both
  // WriteRecord and FromRecord.
  EXPECT_EQ(record[160], 1);
  EXPECT_TRUE(CqzEYEDataPassFailAnalysis::FromRecord(record) == limits);
  // Shows that the equality above is not simply true for any two limits.
  EXPECT_FALSE(CqzEYEDataPassFailAnalysis() == limits);
}

}  // namespace
