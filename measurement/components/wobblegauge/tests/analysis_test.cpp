// analysis_test.cpp - reference power, noise power and frequency-range powers computed from a
// spectrum's cell set
#include <gtest/gtest.h>

#include <vector>

#include "wobblegauge/qzSPECJITFreqRange.h"
#include "wobblegauge/qzSPECJITReducedSets.h"
#include "wobblegauge/qzSPECJITSpectrum.h"
#include "wobblegauge/qzSPECJITSpectrumAnalysis.h"

namespace {

struct Reduced {
  CqzSPECJITSpectrum spectrum;
  CqzSPECJITReducedSets sets;
  CqzSPECJITFreqRangeAttributes ranges;
  CqzSPECJITSpectrumValues values;

  explicit Reduced(const std::vector<float>& powers) {
    for (float power : powers) spectrum.points.emplace_back(power);
    spectrum.minPower = 0.0f;
    spectrum.maxPower = 0.0f;
    double total = 0;
    for (float power : powers) {
      total += power;
      if (power > spectrum.maxPower) spectrum.maxPower = power;
    }
    spectrum.totalPower = static_cast<float>(total);
    sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr);
    ranges.Reset();
    values.freqRanges.assign(8, CqzSPECJITFreqRangeData());
  }
  void Calculate(std::int32_t view, double threshold, double referenceFrequency = 1e6) {
    NqzSPECJIT::CalculateValues(spectrum, sets.cellSet, ranges, view, referenceFrequency, threshold, values);
  }
};

// Straightforward sums over the points of a band, for comparison.
CqzSPECJITFreqRangeData BandOf(const CqzSPECJITSpectrum& spectrum, double min, double max, double reference,
                               double threshold) {
  CqzSPECJITFreqRangeData band;
  for (std::size_t i = 0; i < spectrum.points.size(); ++i) {
    const double f = spectrum.Frequency(i);
    const double p = spectrum.points[i].power / reference;
    if (f < min || f > max || spectrum.points[i].power <= 0) continue;
    if (p > threshold) band.totalPower += p;
    if (p > band.peakPower) band.peakPower = p;
  }
  return band;
}

std::vector<float> Ramp(int count) {
  std::vector<float> powers;
  for (int i = 0; i < count; ++i) powers.push_back(static_cast<float>(1 + (i * 7) % 13));
  return powers;
}

TEST(SpecJitAnalysis, ReferencePowerFollowsTheView) {
  Reduced r({1.0f, 2.0f, 4.0f, 8.0f});
  EXPECT_EQ(NqzSPECJIT::ReferencePower(r.spectrum, AbsPowerVsFreq, 250.0), 1.0f);
  EXPECT_EQ(NqzSPECJIT::ReferencePower(r.spectrum, TrueRelPowerVsFreq, 250.0), 15.0f);
  EXPECT_EQ(NqzSPECJIT::ReferencePower(r.spectrum, RelRefPowerVsFreq, 240.0), 2.0f);
  EXPECT_EQ(NqzSPECJIT::ReferencePower(r.spectrum, RelRefPowerVsFreq, 250.0), 4.0f);  // tie: upper
  EXPECT_EQ(NqzSPECJIT::ReferencePower(r.spectrum, RelRefPowerVsFreq, 1e9), 8.0f);
  EXPECT_EQ(NqzSPECJIT::ReferencePower(CqzSPECJITSpectrum(), RelRefPowerVsFreq, 100.0), 1.0f);
}

TEST(SpecJitAnalysis, NoisePowerAndPowerAboveThreshold) {
  Reduced r({1.0f, 2.0f, 4.0f, 8.0f});
  r.Calculate(AbsPowerVsFreq, 0.0);
  EXPECT_EQ(r.values.noisePower, 0.0);  // threshold exactly 0
  EXPECT_EQ(r.values.powerAboveThreshold, 15.0);
  r.Calculate(AbsPowerVsFreq, 3.0);
  EXPECT_EQ(r.values.powerAboveThreshold, 12.0);
  EXPECT_EQ(r.values.noisePower, 3.0);
  r.Calculate(TrueRelPowerVsFreq, 0.5);
  EXPECT_DOUBLE_EQ(r.values.powerAboveThreshold, 8.0 / 15.0);
  EXPECT_DOUBLE_EQ(r.values.noisePower, 1.0 - 8.0 / 15.0);
  // The instrument's total may be below the sum of the points: noise goes negative.
  r.spectrum.totalPower = 10.0f;
  r.Calculate(AbsPowerVsFreq, 3.0);
  EXPECT_EQ(r.values.noisePower, -2.0);
}

TEST(SpecJitAnalysis, RangesMatchPlainBandSums) {
  Reduced r(Ramp(20000));  // 100 Hz .. 2 MHz, about 13 points per column
  struct Case {
    double min, max;
    std::int32_t power;
  } cases[] = {{100.0, 2e6, FRP_TotalPower},  {12345.0, 67890.0, FRP_TotalPower}, {12345.0, 67890.0, FRP_PeakPower},
               {500.0, 500.0, FRP_TotalPower}, {1001.0, 1099.0, FRP_TotalPower}};
  for (double threshold : {0.0, 6.5}) {
    for (int i = 0; i < 5; ++i) {
      r.ranges.SetRangeMinMax(i, cases[i].min, cases[i].max);
      r.ranges.SetRangeEnabled(i, true);
      r.ranges.SetRangePowerType(i, cases[i].power);
    }
    r.Calculate(AbsPowerVsFreq, threshold);
    for (int i = 0; i < 5; ++i) {
      const CqzSPECJITFreqRangeData band = BandOf(r.spectrum, cases[i].min, cases[i].max, 1.0, 0.0);
      EXPECT_EQ(r.values.freqRanges[i].peakPower, band.peakPower) << i;
      const CqzSPECJITFreqRangeData above = BandOf(r.spectrum, cases[i].min, cases[i].max, 1.0, threshold);
      EXPECT_NEAR(r.values.freqRanges[i].totalPower, above.totalPower, 1e-9 * above.totalPower) << i;
    }
    EXPECT_EQ(r.values.freqRanges[3].totalPower, threshold == 0.0 ? r.spectrum.points[4].power : 0.0);  // one point
    EXPECT_EQ(r.values.freqRanges[4].totalPower, 0.0);                          // between points
    EXPECT_EQ(r.values.freqRanges[5].totalPower, 0.0);                          // disabled
  }
}

TEST(SpecJitAnalysis, UpdatingRangesKeepsReferenceAndNoise) {
  Reduced r(Ramp(3000));
  r.Calculate(TrueRelPowerVsFreq, 0.001);
  const CqzSPECJITSpectrumValues before = r.values;
  r.ranges.SetRangeMinMax(0, 1000.0, 5000.0);
  r.ranges.SetRangeEnabled(0, true);
  NqzSPECJIT::UpdateFreqRangeValues(r.spectrum, r.sets.cellSet, r.ranges, 0.0, r.values);
  EXPECT_EQ(r.values.referencePower, before.referencePower);
  EXPECT_EQ(r.values.noisePower, before.noisePower);
  EXPECT_DOUBLE_EQ(r.values.freqRanges[0].totalPower,
                   BandOf(r.spectrum, 1000.0, 5000.0, r.values.referencePower, 0.0).totalPower);
}

}  // namespace
