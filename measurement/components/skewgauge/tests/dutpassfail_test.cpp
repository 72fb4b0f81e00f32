// dutpassfail_test.cpp - the output timing checks: verdict records, inclusive limits, the clock
// cross-over, ports on jitter, an invalid Q factor, limits in unit intervals, refusals and records
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "memstream.h"
#include "qzframework/qzMeasSetupBase.h"
#include "skewgauge/qzDUTDataAnalysis.h"
#include "skewgauge/qzDUTPassFail.h"

namespace {

using Results = CqzDUTDataPassFailAnalysisResults;
using LimitContext = CqzDUTDataFormatter::ConversionContext;

constexpr double kLimitPeriod = 100e-12;
constexpr double kPs = 1e-12;

// A calculable terminal whose figures every limit of AllOn passes.
struct Figures : CqzDataTerminalBase_t<IqzDUTDataAnalysis> {
  Figures() : CqzDataTerminalBase_t<IqzDUTDataAnalysis>("Figures", 1, 0, nullptr) {}
  bool port = false, partOfCalculation = true, calculable = true, clockValid = true, qValid = true;
  double sampleDelay = 50 * kPs, phaseMargin = 40 * kPs, skew = -5 * kPs;
  double clockMin = 20 * kPs, clockMax = 30 * kPs;
  double jitterRMS = 3 * kPs, jitterPtoP = 15 * kPs, jitterMean = 0;
  double randomJitter = 2 * kPs, deterministicJitter = 10 * kPs, estTotalJitter = 40 * kPs;

  bool IsPort() const override { return port; }
  bool IsPartOfCalculation() const override { return partOfCalculation; }
  bool IsCalculable() const override { return calculable; }
  double GetSampleDelay(bool) const override { return sampleDelay; }
  double GetPhaseMargin() const override { return phaseMargin; }
  double GetSkew() const override { return skew; }
  bool IsClockReferenceValid() const override { return clockValid; }
  double GetClockToDataOutMin() const override { return clockMin; }
  double GetClockToDataOutMax() const override { return clockMax; }
  double GetJitterRMS() const override { return jitterRMS; }
  double GetJitterPtoP() const override { return jitterPtoP; }
  double GetJitterMean(bool) const override { return jitterMean; }
  bool IsQFactorValid() const override { return qValid; }
  bool AreQFitsMade() const override { return qValid; }
  double GetRandomJitter() const override { return randomJitter; }
  double GetDeterministicJitter() const override { return deterministicJitter; }
  double GetEstTotalJitter() const override { return estTotalJitter; }

  // Read by nothing the checks do.
  bool IsEmpty() const override { return false; }
  void SetMarkedForCopy(bool, bool) override {}
  void CalculateValues(double, double, IqzDUTDataMetaAnalysis*) override {}
  CqzDUTDataFormatter GetDelayFormatter() const override { return CqzDUTDataFormatter(); }
  double GetFirstIntersection() const override { return 0; }
  double GetSecondIntersection() const override { return 0; }
  std::int32_t GetLeftNrPts() const override { return 0; }
  std::int32_t GetRightNrPts() const override { return 0; }
  double GetLeftRSquared() const override { return 0; }
  double GetRightRSquared() const override { return 0; }
  PassFailSubject& GetPassFailResults() override { return results; }
  const PassFailSubject& GetPassFailResults() const override { return results; }
  double GetPortSampleDelayAverage() const override { return 0; }
  double GetReferenceDelay() const override { return 0; }
  std::uint32_t GetColor() const override { return 0; }
  void SetColor(std::uint32_t) override {}
  bool IsClock() const override { return false; }
  void SetIsClock(bool) override {}
  PassFailSubject results;
};

LimitContext SecondsContext() {
  LimitContext context;
  context.unitInterval = kLimitPeriod;
  context.timingUnit = 1;
  return context;
}

// Every switch on; limits in seconds.
CqzDUTDataPassFailAnalysis AllOn() {
  CqzDUTDataPassFailAnalysis limits;
  for (int use = 0; use < PFE_Count; ++use) EXPECT_EQ(limits.SetPassFailUse(PassFailUseEnums(use), true), S_OK);
  const struct {
    PassFailValueEnums which;
    double ps;
  } values[] = {{PFV_ClockToDataOutMin, 25}, {PFV_ClockToDataOutMax, 25}, {PFV_PhaseMarginMin, 40},
                {PFV_SkewMax, 5},            {PFV_SampleDelayMin, 40},   {PFV_SampleDelayMax, 50},
                {PFV_TotalJitterRMSMax, 3},  {PFV_TotalJitterPtoPMax, 15}, {PFV_JitterMeanMin, -1},
                {PFV_JitterMeanMax, 1},      {PFV_RandomJitterRMSMax, 2}, {PFV_DeterministicJitterMax, 10},
                {PFV_EstTotalJitterMax, 40}};
  for (const auto& v : values)
    EXPECT_EQ(limits.SetPassFailValueTiming(v.which, ::Seconds, v.ps * kPs, SecondsContext()), S_OK);
  return limits;
}

Results Evaluate(const CqzDUTDataPassFailAnalysis& limits, const Figures& figures) {
  Results results(false, false, false);
  limits.Evaluate(results, figures, true, kLimitPeriod);
  return results;
}

TEST(DUTPassFailResults, GroupsCombineAndEquality) {
  const Results dutFails(false, true, true);
  for (int v = 0; v < Results::kVerdictCount; ++v) {
    const bool dutVerdict = v >= Results::kSampleDelay && v <= Results::kSkew;
    EXPECT_EQ(dutFails.Get(Results::Verdict(v)), !dutVerdict) << v;
  }
  const Results clockFails(true, false, true);
  EXPECT_FALSE(clockFails.Get(Results::kClockToDataOutMin));
  EXPECT_FALSE(clockFails.Get(Results::kClockToDataOutMax));
  const Results jitterFails(true, true, false);
  EXPECT_FALSE(jitterFails.Get(Results::kJitterMean));
  EXPECT_TRUE(jitterFails.Get(Results::kRandomJitter));  // the newer checks start passed
  EXPECT_TRUE(Results().AllPassed());
  Results combined;
  combined.Combine(clockFails).Combine(jitterFails);
  EXPECT_FALSE(combined.AllPassed());
  EXPECT_TRUE(combined.Get(Results::kSkew));
  EXPECT_FALSE(combined.Get(Results::kClockToDataOutMax));
  EXPECT_FALSE(combined.IsEqual(Results()));
  const Results copy = combined;
  EXPECT_TRUE(copy.IsEqual(combined));
}

TEST(DUTPassFail, EverySwitchOffPassesWhateverTheValues) {
  Figures bad;
  bad.sampleDelay = bad.skew = bad.jitterRMS = bad.estTotalJitter = 1;
  bad.phaseMargin = bad.clockMax = -1;
  bad.jitterMean = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Evaluate(CqzDUTDataPassFailAnalysis(), bad).AllPassed());
  // Every check on but its group off passes too.
  CqzDUTDataPassFailAnalysis groupsOff = AllOn();
  for (PassFailUseEnums group : {PFE_DUTOutputPassFail, PFE_JitterPassFail}) groupsOff.SetPassFailUse(group, false);
  bad.clockValid = false;
  EXPECT_TRUE(Evaluate(groupsOff, bad).AllPassed());
}

TEST(DUTPassFail, EachCheckAtAndBeyondItsLimit) {
  using F = Figures;
  const struct {
    const char* name;
    void (*change)(F&);
    Results::Verdict verdict;
    bool passes;
  } cases[] = {
      {"defaults sit on every limit", [](F&) {}, Results::kTerminals, true},
      {"sample delay at the minimum", [](F& f) { f.sampleDelay = 40 * kPs; }, Results::kSampleDelay, true},
      {"sample delay below", [](F& f) { f.sampleDelay = 39.9 * kPs; }, Results::kSampleDelay, false},
      {"sample delay above", [](F& f) { f.sampleDelay = 50.1 * kPs; }, Results::kSampleDelay, false},
      {"sample delay NaN", [](F& f) { f.sampleDelay = std::numeric_limits<double>::quiet_NaN(); },
       Results::kSampleDelay, false},
      {"phase margin below", [](F& f) { f.phaseMargin = 39 * kPs; }, Results::kPhaseMargin, false},
      {"skew of -5 against 5", [](F& f) { f.skew = -5 * kPs; }, Results::kSkew, true},
      {"skew of -6", [](F& f) { f.skew = -6 * kPs; }, Results::kSkew, false},
      {"skew of +6", [](F& f) { f.skew = 6 * kPs; }, Results::kSkew, false},
      // The measured minimum against the maximum limit, the maximum against the minimum limit.
      {"clock minimum above the max limit", [](F& f) { f.clockMin = 26 * kPs; }, Results::kClockToDataOutMin, false},
      {"clock maximum below the min limit", [](F& f) { f.clockMax = 24 * kPs; }, Results::kClockToDataOutMax, false},
      {"clock figures without a valid clock", [](F& f) { f.clockValid = false, f.clockMin = 1, f.clockMax = -1; },
       Results::kClockToDataOutMin, true},
      {"jitter RMS above", [](F& f) { f.jitterRMS = 3.1 * kPs; }, Results::kTotalJitterRMS, false},
      {"jitter peak to peak above", [](F& f) { f.jitterPtoP = 16 * kPs; }, Results::kTotalJitterPtoP, false},
      {"jitter mean at the maximum", [](F& f) { f.jitterMean = 1 * kPs; }, Results::kJitterMean, true},
      {"jitter mean below", [](F& f) { f.jitterMean = -1.1 * kPs; }, Results::kJitterMean, false},
      {"random jitter above", [](F& f) { f.randomJitter = 2.1 * kPs; }, Results::kRandomJitter, false},
      {"deterministic jitter above", [](F& f) { f.deterministicJitter = 11 * kPs; }, Results::kDeterministicJitter,
       false},
      {"estimated total jitter above", [](F& f) { f.estTotalJitter = 41 * kPs; }, Results::kEstTotalJitter, false},
      {"invalid Q factor passes", [](F& f) { f.qValid = false, f.randomJitter = f.estTotalJitter = 1; },
       Results::kEstTotalJitter, true},
      {"not part of the calculation", [](F& f) { f.partOfCalculation = false, f.skew = 1; }, Results::kSkew, true},
      {"not calculable", [](F& f) { f.calculable = false, f.jitterRMS = 1; }, Results::kTotalJitterRMS, true},
  };
  const CqzDUTDataPassFailAnalysis limits = AllOn();
  for (const auto& c : cases) {
    Figures figures;
    c.change(figures);
    const Results results = Evaluate(limits, figures);
    EXPECT_EQ(results.Get(c.verdict), c.passes) << c.name;
    // Only the verdict under test changes.
    for (int v = 0; v < Results::kVerdictCount; ++v) {
      if (v == c.verdict) continue;
      EXPECT_TRUE(results.Get(Results::Verdict(v))) << c.name << " verdict " << v;
    }
  }
}

TEST(DUTPassFail, PortsPassTheTerminalOnlyJitterChecks) {
  Figures port;
  port.port = true;
  port.jitterRMS = port.randomJitter = port.deterministicJitter = port.estTotalJitter = 1;
  port.jitterMean = -1;
  const Results results = Evaluate(AllOn(), port);
  EXPECT_TRUE(results.AllPassed());
  port.jitterPtoP = 1;  // peak to peak is judged for ports too
  EXPECT_FALSE(Evaluate(AllOn(), port).Get(Results::kTotalJitterPtoP));
}

TEST(DUTPassFail, UnitIntervalLimitsFollowThePeriod) {
  LimitContext ui;
  ui.unitInterval = kLimitPeriod;
  CqzDUTDataPassFailAnalysis limits;
  limits.SetPassFailUse(PFE_DUTOutputPassFail, true);
  limits.SetPassFailUse(PFE_Skew, true);
  ASSERT_EQ(limits.SetPassFailValueTiming(PFV_SkewMax, UnitInterval, 0.1, ui), S_OK);  // 10 ps at 100 ps
  Figures figures;
  figures.skew = 15 * kPs;
  Results results;
  limits.Evaluate(results, figures, false, kLimitPeriod);
  EXPECT_FALSE(results.Get(Results::kSkew));
  limits.Evaluate(results, figures, false, 200e-12);  // 0.1 UI is now 20 ps
  EXPECT_TRUE(results.Get(Results::kSkew));

  ASSERT_EQ(limits.SetPassFailValueTiming(PFV_SkewMax, ::Seconds, 10 * kPs, ui), S_OK);
  limits.Evaluate(results, figures, false, 200e-12);  // seconds do not follow
  EXPECT_FALSE(results.Get(Results::kSkew));

  TimingUnitEnums unit = UnitInterval;
  double value = 0;
  ASSERT_EQ(limits.GetPassFailValueTiming(PFV_SkewMax, unit, value, ui), S_OK);
  EXPECT_EQ(unit, ::Seconds);
  EXPECT_DOUBLE_EQ(value, 10 * kPs);
  limits.SetPassFailValueTiming(PFV_SampleDelayMax, UnitInterval, 2.5, ui);
  ASSERT_EQ(limits.GetPassFailValueTiming(PFV_SampleDelayMax, unit, value, ui), S_OK);
  EXPECT_EQ(unit, UnitInterval);
  EXPECT_DOUBLE_EQ(value, 2.5);
}

TEST(DUTPassFail, OutOfRangeEnumsAreRefusedAndChangeNothing) {
  CqzDUTDataPassFailAnalysis limits;
  const CqzDUTDataPassFailAnalysis fresh;
  bool on = true;
  TimingUnitEnums unit = UnitInterval;
  double value = 7;
  for (int bad : {-1, 12}) {
    EXPECT_EQ(limits.SetPassFailUse(PassFailUseEnums(bad), true), E_INVALIDARG);
    EXPECT_EQ(limits.GetPassFailUse(PassFailUseEnums(bad), on), E_INVALIDARG);
  }
  for (int bad : {-1, 13}) {
    EXPECT_EQ(limits.SetPassFailValueTiming(PassFailValueEnums(bad), UnitInterval, 1, SecondsContext()), E_INVALIDARG);
    EXPECT_EQ(limits.GetPassFailValueTiming(PassFailValueEnums(bad), unit, value, SecondsContext()), E_INVALIDARG);
  }
  EXPECT_EQ(limits.SetPassFailValueTiming(PFV_SkewMax, TimingUnitEnums(2), 1, SecondsContext()), E_INVALIDARG);
  EXPECT_TRUE(limits.IsEqual(fresh));
  EXPECT_TRUE(on);
  EXPECT_EQ(value, 7);
  ASSERT_EQ(limits.GetPassFailUse(PFE_EstTotalJitter, on), S_OK);
  EXPECT_FALSE(on);
  ASSERT_EQ(limits.GetPassFailValueTiming(PFV_EstTotalJitterMax, unit, value, SecondsContext()), S_OK);
  EXPECT_EQ(value, 0);
}

TEST(DUTPassFailRecord, RoundTripKeepsBothJitterMeanLimits) {
  CqzDUTDataPassFailAnalysis limits = AllOn();
  LimitContext ui;
  ui.unitInterval = kLimitPeriod;
  limits.SetPassFailValueTiming(PFV_JitterMeanMin, UnitInterval, -0.25, ui);
  limits.SetPassFailValueTiming(PFV_JitterMeanMax, ::Seconds, 7 * kPs, ui);
  limits.SetPassFailUse(PFE_Skew, false);
  MemStream stream;
  ASSERT_EQ(limits.PersistSave(stream), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  // 12 switch bytes and 13 limits of 16 + 29 + 16 bytes.
  ASSERT_EQ(bytes.size(), 12u + 13u * 61u);
  EXPECT_EQ(std::memcmp(bytes.data() + 2, ".?AVCqzDUTDataF", 16), 0);
  CqzDUTDataPassFailAnalysis loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_TRUE(loaded.IsEqual(limits));
  TimingUnitEnums unit = ::Seconds;
  double value = 0;
  loaded.GetPassFailValueTiming(PFV_JitterMeanMin, unit, value, ui);
  EXPECT_EQ(unit, UnitInterval);
  EXPECT_DOUBLE_EQ(value, -0.25);

  // The maximum is written before the minimum: offsets of the two limit items after the switch
  // "use jitter mean" (8 switches and 8 limits before it, then its byte).
  const std::size_t firstMeanLimit = 8 + 8 * 61 + 1;
  double firstValue = 0;
  std::memcpy(&firstValue, bytes.data() + firstMeanLimit + 16 + 8, sizeof firstValue);
  EXPECT_DOUBLE_EQ(firstValue, 7 * kPs);

  // A cut stream fails, never succeeds half way.
  MemStream cut;
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100));
  cut.Rewind();
  CqzDUTDataPassFailAnalysis partial;
  EXPECT_TRUE(FAILED(partial.PersistLoad(cut)));
}

}  // namespace
