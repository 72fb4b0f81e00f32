// passfail_test.cpp - the output level limits: switches, inclusive ranges, unit conversions,
// ports judged on levels only, the accessors' refusals and the persisted sequence
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "memstream.h"
#include "passfailchecks.h"
#include "qzframework/qzMeasSetupBase.h"
#include "swinggauge/qzOLEVPassFail.h"

namespace {

using Results = CqzOLEVDataPassFailAnalysisResults;

// The figures of a terminal that every limit of AllOn passes.
struct Figures : CqzOLEVAnalysisFigures {
  Figures() {
    partOfCalculation = calculable = qFactorValid = true;
    Levels(0.9, 0.1);
    thresholdMargin = 0.5, extinctionRatio = 9, peakPeakNoise = 0.3;
    signalNoiseRatioRMS = 20, signalNoiseRatioPP = 2.6;
    qFactor = 10, qOptimumThreshold = 0.5, residualBER = 1e-20;
  }
  void Levels(double one, double zero) {
    oneLevel = one, zeroLevel = zero, meanLevel = (one + zero) / 2, opticalModAmp = one - zero;
  }
};

// Every group and check switched on, limits the default figures pass.
CqzOLEVDataPassFailAnalysis AllOn() {
  CqzOLEVDataPassFailAnalysis limits;
  for (int use = 0; use < PFE_Count; ++use) EXPECT_EQ(limits.SetPassFailUse(PassFailUseEnums(use), true), S_OK);
  const struct {
    PassFailValueEnums which;
    double volts;
  } levels[] = {{PFV_OneLevelMin, 0.4},        {PFV_OneLevelMax, 0.95},       {PFV_ZeroLevelMin, -0.2},
                {PFV_ZeroLevelMax, 0.2},       {PFV_MeanLevelMin, 0.4},       {PFV_MeanLevelMax, 0.6},
                {PFV_OpticalModeAmpMin, 0.5},  {PFV_OpticalModeAmpMax, 1.0},  {PFV_ThresholdMarginMin, 0.1},
                {PFV_PeakPeakNoiseMax, 0.35},  {PFV_QOptimumThresholdMin, 0.45}, {PFV_QOptimumThresholdMax, 0.55}};
  for (const auto& level : levels) limits.SetPassFailValueThreshold(level.which, Volts, level.volts);
  const struct {
    PassFailValueEnums which;
    RatioUnitsEnums unit;
    double value;
  } ratios[] = {{PFV_ExtinctionRatioMin, RatioDB, 3},
                {PFV_SignalNoiseRatioRMSMin, RatioLinear, 10},
                {PFV_SignalNoiseRatioPPMin, RatioLinear, 2},
                {PFV_QFactorMin, RatioDB, 6},
                {PFV_QResidualBERMax, RatioLinear, 1e-12}};
  for (const auto& ratio : ratios) limits.SetPassFailValueRatio(ratio.which, ratio.unit, ratio.value);
  return limits;
}

TEST(SwingPassFail, EachCheckFailsAloneAtItsLimit) {
  const CqzOLEVDataPassFailAnalysis limits = AllOn();
  struct Case {
    const char* name;
    void (*change)(Figures&);
    Results::Flag failing;  // kTerminals: nothing fails
  } cases[] = {
      {"defaults", [](Figures&) {}, Results::kTerminals},
      {"one level at the maximum", [](Figures& f) { f.Levels(0.95, 0.15); }, Results::kTerminals},
      {"one level just above", [](Figures& f) { f.Levels(0.9500001, 0.1500001); }, Results::kOneLevel},
      {"zero level above", [](Figures& f) { f.Levels(0.95, 0.25); }, Results::kZeroLevel},
      {"mean level below", [](Figures& f) { f.Levels(0.7, 0.05); }, Results::kMeanLevel},
      {"amplitude above", [](Figures& f) { f.Levels(0.95, -0.1); }, Results::kOpticalModAmp},
      {"margin below", [](Figures& f) { f.thresholdMargin = 0.05; }, Results::kThresholdMargin},
      {"negative margin by magnitude", [](Figures& f) { f.thresholdMargin = -0.2; }, Results::kTerminals},
      {"ratio 1.99 below 3 dB", [](Figures& f) { f.extinctionRatio = 1.99; }, Results::kExtinctionRatio},
      {"ratio 2.0 above 3 dB", [](Figures& f) { f.extinctionRatio = 2.0; }, Results::kTerminals},
      {"noise above", [](Figures& f) { f.peakPeakNoise = -0.36; }, Results::kPeakPeakNoise},
      {"rms snr below", [](Figures& f) { f.signalNoiseRatioRMS = 9.9; }, Results::kSignalNoiseRatioRMS},
      {"pp snr below", [](Figures& f) { f.signalNoiseRatioPP = 1.9; }, Results::kSignalNoiseRatioPP},
      {"Q 6 dB compares as 6", [](Figures& f) { f.qFactor = 5.9; }, Results::kQFactor},
      {"Q 6 passes 6 dB", [](Figures& f) { f.qFactor = 6; }, Results::kTerminals},
      {"optimum outside", [](Figures& f) { f.qOptimumThreshold = 0.56; }, Results::kQOptimumThreshold},
      {"residual above", [](Figures& f) { f.residualBER = 2e-12; }, Results::kQResidualBer},
      {"invalid Q passes the Q checks", [](Figures& f) { f.qFactorValid = false, f.qFactor = 1, f.residualBER = 1; },
       Results::kTerminals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Figures figures;
    c.change(figures);
    const Results results = limits.Evaluate(figures);
    for (int flag = 0; flag < Results::kFlagCount; ++flag)
      EXPECT_EQ(results.Get(Results::Flag(flag)), c.failing == Results::kTerminals || flag != c.failing) << flag;
    EXPECT_EQ(results.AllPassed(), c.failing == Results::kTerminals);
  }
}

TEST(SwingPassFail, GroupsSwitchesPortsAndObjectsOutsideTheCalculation) {
  // Every figure outside the limits of AllOn.
  Figures bad;
  bad.Levels(5, 0.1);
  bad.thresholdMargin = 0, bad.extinctionRatio = 1, bad.peakPeakNoise = 9, bad.signalNoiseRatioRMS = 0, bad.qFactor = 0;
  const CqzOLEVDataPassFailAnalysis limits = AllOn();
  ExpectOnlyCalculatedFiguresOfTheCalculationFail(
      limits, bad, [](const CqzOLEVDataPassFailAnalysis& l, const Figures& f) { return l.Evaluate(f).AllPassed(); });

  // A port is judged on its levels and margin only.
  Figures port = bad;
  port.port = true;
  const Results judged = limits.Evaluate(port);
  EXPECT_FALSE(judged.Get(Results::kOneLevel));
  EXPECT_FALSE(judged.Get(Results::kThresholdMargin));
  for (Results::Flag flag : {Results::kExtinctionRatio, Results::kPeakPeakNoise, Results::kSignalNoiseRatioRMS,
                             Results::kSignalNoiseRatioPP, Results::kQFactor, Results::kQResidualBer})
    EXPECT_TRUE(judged.Get(flag)) << flag;

  // A group switched on with none of its checks passes every check of it.
  CqzOLEVDataPassFailAnalysis groupsOnly;
  groupsOnly.SetPassFailUse(PFE_LevelPassFail, true);
  groupsOnly.SetPassFailUse(PFE_SignalNoisePassFail, true);
  groupsOnly.SetPassFailUse(PFE_QFactorPassFail, true);
  EXPECT_TRUE(groupsOnly.Evaluate(bad).AllPassed());
}

TEST(SwingPassFail, LevelLimitsInDbmCompareAsWattsAndFollowTheThresholdUnit) {
  CqzOLEVDataPassFailAnalysis limits;
  limits.SetPassFailUse(PFE_LevelPassFail, true);
  limits.SetPassFailUse(PFE_OneLevel, true);
  limits.SetPassFailValueThreshold(PFV_OneLevelMin, dBm, -90);
  limits.SetPassFailValueThreshold(PFV_OneLevelMax, dBm, 0);
  Figures figures;
  figures.Levels(0.001, 0);
  EXPECT_TRUE(limits.Evaluate(figures).Get(Results::kOneLevel));
  figures.Levels(0.0011, 0);
  EXPECT_FALSE(limits.Evaluate(figures).Get(Results::kOneLevel));

  limits.SetThresholdUnits(Watts);
  EXPECT_EQ(limits.GetPassFailValueThreshold(PFV_OneLevelMax).GetCode(), CqzOLEVDataFormatter::kWatts);
  EXPECT_EQ(limits.GetPassFailValueThreshold(PFV_OneLevelMin).GetValue(), -90);
  EXPECT_EQ(limits.GetPassFailValueThreshold(PFV_QOptimumThresholdMax).GetCode(), CqzOLEVDataFormatter::kWatts);
  EXPECT_EQ(limits.GetPassFailValueRatio(PFV_QFactorMin).GetCode(), CqzOLEVDataFormatter::kRatioLinear);
}

TEST(SwingPassFail, AccessorsRefuseTheWrongKindOfLimitWithItsName) {
  CqzOLEVDataPassFailAnalysis limits;
  struct Case {
    std::string expected;
    void (*call)(CqzOLEVDataPassFailAnalysis&);
  } cases[] = {
      {"PFV_QFactorMin is invalid when used in SetPassFailValueThreshold",
       [](CqzOLEVDataPassFailAnalysis& l) { l.SetPassFailValueThreshold(PFV_QFactorMin, Volts, 1); }},
      {"PFV_ExtinctionRatioMin is invalid when used in GetPassFailValueThreshold",
       [](CqzOLEVDataPassFailAnalysis& l) { l.GetPassFailValueThreshold(PFV_ExtinctionRatioMin); }},
      {"PFV_OneLevelMin is invalid when used in GetPassFailValueRatio",
       [](CqzOLEVDataPassFailAnalysis& l) { l.GetPassFailValueRatio(PFV_OneLevelMin); }},
      {"PFV_PeakPeakNoise is invalid when used in SetPassFailValueRatio",
       [](CqzOLEVDataPassFailAnalysis& l) { l.SetPassFailValueRatio(PFV_PeakPeakNoiseMax, RatioDB, 1); }},
      {" is invalid when used in SetPassFailValueRatio",
       [](CqzOLEVDataPassFailAnalysis& l) { l.SetPassFailValueRatio(PassFailValueEnums(17), RatioDB, 1); }},
  };
  for (const Case& c : cases) {
    try {
      c.call(limits);
      ADD_FAILURE() << "no refusal: " << c.expected;
    } catch (const CqzOLEVPassFailError& error) {
      EXPECT_EQ(error.what(), c.expected);
    }
  }
  bool on = true;
  EXPECT_EQ(limits.SetPassFailUse(PassFailUseEnums(15), true), E_INVALIDARG);
  EXPECT_EQ(limits.GetPassFailUse(PassFailUseEnums(-1), on), E_INVALIDARG);
  EXPECT_EQ(limits.GetPassFailUse(PFE_QResidualBER, on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_TRUE(limits == CqzOLEVDataPassFailAnalysis());
}

TEST(SwingPassFail, PersistedSequenceRoundTripsAndStopsAtTheFirstFailure) {
  CqzOLEVDataPassFailAnalysis saved = AllOn();
  saved.SetPassFailUse(PFE_QFactor, false);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  // 15 switch bytes and 17 limits of tag, 12 bytes and tag.
  EXPECT_EQ(stream.Size(), 15u + 17u * (16u + 12u + 16u));
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[2], '.');  // the one level minimum's tag follows the two switches

  CqzOLEVDataPassFailAnalysis loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_TRUE(loaded == saved);

  // A flag byte other than 0 or 1 reads as on; a broken tag ends the load with kept progress.
  std::vector<std::uint8_t> damaged = bytes;
  damaged[0] = 7;
  damaged[2] = 'X';
  MemStream broken;
  broken.Append(damaged);
  broken.Rewind();
  CqzOLEVDataPassFailAnalysis partial;
  EXPECT_TRUE(FAILED(partial.PersistLoad(broken)));
  bool on = false;
  partial.GetPassFailUse(PFE_LevelPassFail, on);
  EXPECT_TRUE(on);
  partial.GetPassFailUse(PFE_QResidualBER, on);
  EXPECT_FALSE(on);
}

TEST(SwingPassFail, ResultsCombineFlagByFlagAndAnswerByAnalysisValue) {
  Results a;
  Results b(true, false, true);
  EXPECT_FALSE(b.Get(Results::kPeakPeakNoise));
  EXPECT_TRUE(b.Get(Results::kTerminals));
  a.Combine(b);
  EXPECT_TRUE(a == b);
  bool found = false;
  EXPECT_FALSE(a.ForAnalysisValue(AT_SignalNoiseRatioPP, found));
  EXPECT_TRUE(found);
  EXPECT_TRUE(a.ForAnalysisValue(AT_QResidualBer, found));
  EXPECT_FALSE(a.ForAnalysisValue(AT_AllAnalysis, found));
  a.ForAnalysisValue(AT_OneLevelStdDev, found);
  EXPECT_FALSE(found);
  EXPECT_TRUE(Results().ForAnalysisValue(AT_AllAnalysis, found));
}

}  // namespace
