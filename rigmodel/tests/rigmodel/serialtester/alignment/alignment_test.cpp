// alignment_test.cpp - the alignment strategies against a simulated BER bathtub
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "bathtub.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "basetypes/vyrenvironment.h"
#include "serialtester/alignment/alignment.h"

namespace {

enum class Kind { kThreshold, kDelay, kBoth };
constexpr double kNotAvailable = 9.91e37;

std::unique_ptr<LumiAlignment> Make(Kind kind, BathtubAnalyzer& analyzer, float eyeThreshold) {
  if (kind == Kind::kThreshold)
    return std::make_unique<ACenterAlignment>(&analyzer, eyeThreshold, 3);
  if (kind == Kind::kDelay) return std::make_unique<TCenterAlignment>(&analyzer, eyeThreshold, 4);
  return std::make_unique<BothCenterAlignment>(&analyzer, eyeThreshold, 5);
}

// Starts, steps until done and finishes; false when it never ended.
bool RunToEnd(LumiAlignment& alignment, ConditionList& conditions, const std::string& log = "") {
  if (alignment.Start(log.empty() ? 0 : 1, log, conditions) >= 2) return false;
  int done = 0;
  for (int step = 0; step < 2000000 && done == 0; ++step) alignment.Step(done, conditions);
  if (done == 0) return false;
  alignment.Finish(conditions);
  return true;
}

// Where the simulated BER crosses eyeThreshold, as a fraction of the eye's half size.
double CrossingFraction(double eyeThreshold) {
  return std::sqrt((12.0 + std::log10(eyeThreshold)) / 12.0);
}

TEST(LumiAlignment, ThresholdCentringFindsTheEyeFromInsideAndOutside) {
  struct Case {
    const char* name;
    double centre, half, start;
  };
  const Case cases[] = {
      {"start inside", 0.1, 0.3, 0.0},
      {"start above the eye", -0.2, 0.15, 0.45},
      {"start below the eye", 0.25, 0.15, -0.45},
  };
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.thresholdCentre = c.centre;
    analyzer.eyeHalfHeight = c.half;
    analyzer.startThreshold = c.start;
    analyzer.autoThreshold = 1;
    ACenterAlignment alignment(&analyzer, 1e-6f, 3);
    ConditionList conditions;
    ASSERT_TRUE(RunToEnd(alignment, conditions)) << c.name;
    EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess) << c.name;
    EXPECT_STREQ(alignment.Message().c_str(), "Successful") << c.name;
    EXPECT_NEAR(alignment.ThresholdCentre(), c.centre, 0.01) << c.name;
    EXPECT_NEAR(alignment.EyeHeight(), 2 * c.half * CrossingFraction(1e-6), 0.02) << c.name;
    EXPECT_NEAR(analyzer.threshold, alignment.ThresholdCentre(), 1e-6) << c.name;
    EXPECT_NEAR(analyzer.Written(prNameLUMI_EYE_HEIGHT).back(), alignment.EyeHeight(), 1e-6);
    // Switched off for the alignment and left off once the threshold was set by it.
    EXPECT_EQ(analyzer.Written(prNameLUMI_VOLT_ZOTHRESHOLD_AUTO), std::vector<double>{0});
    EXPECT_EQ(analyzer.syncState, 1u) << c.name;
    EXPECT_EQ(analyzer.happenings, (std::vector<int>{144, 145})) << c.name;
  }
}

TEST(LumiAlignment, ThresholdScanAlternatesAroundTheScanBase) {
  BathtubAnalyzer analyzer;
  analyzer.thresholdCentre = -0.2;
  analyzer.eyeHalfHeight = 0.15;
  analyzer.startThreshold = 0.45;
  ACenterAlignment alignment(&analyzer, 1e-6f, 3);
  ConditionList conditions;
  ASSERT_TRUE(RunToEnd(alignment, conditions));
  const std::vector<double> thresholds = analyzer.Written(prNameR2322_KESS_THRESHOLD);
  // The first bisection (T0, TS, middle), then TS again and the scan around TB = 0.
  const double expected[] = {0.5, 0.45, 0.475, 0.45, 0.01, -0.01, 0.02, -0.02, 0.03};
  ASSERT_GE(thresholds.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(thresholds[i], expected[i], 1e-6) << i;
  EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess);
  EXPECT_NEAR(alignment.ThresholdCentre(), -0.2, 0.01);
}

TEST(LumiAlignment, DelayCentringFindsBothEdgesAndInterpolates) {
  struct Case {
    double centre, half;
    float eyeThreshold;
  };
  const Case cases[] = {{0.5, 0.3, 1e-6f}, {0.4, 0.25, 1e-9f}, {0.55, 0.3, 1e-3f}};
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.delayCentre = c.centre;
    analyzer.eyeHalfWidth = c.half;
    analyzer.delay = 0.2;
    TCenterAlignment alignment(&analyzer, c.eyeThreshold, 4);
    ConditionList conditions;
    ASSERT_TRUE(RunToEnd(alignment, conditions)) << c.centre;
    EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess) << c.centre;
    EXPECT_NEAR(alignment.DelayCentre(), c.centre, 0.01) << c.centre;
    EXPECT_NEAR(alignment.EyeWidth(), 2 * c.half * CrossingFraction(c.eyeThreshold), 0.01);
    EXPECT_NEAR(analyzer.delay, alignment.DelayCentre(), 1e-6);
    EXPECT_EQ(analyzer.happenings, (std::vector<int>{142, 143}));
  }
}

TEST(LumiAlignment, AnEyeThresholdOfZeroGivesAFiniteDelayCentre) {
  // Inside the eye every point counts no error, so two neighbours both equal the eye
  // threshold: the crossing lies at the first of them instead of dividing by zero.
  BathtubAnalyzer analyzer;
  TCenterAlignment alignment(&analyzer, 0.0f, 4);
  ConditionList conditions;
  ASSERT_TRUE(RunToEnd(alignment, conditions));
  EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess);
  EXPECT_TRUE(std::isfinite(alignment.DelayCentre()));
  EXPECT_TRUE(std::isfinite(alignment.EyeWidth()));
  EXPECT_TRUE(std::isfinite(analyzer.delay));
  EXPECT_GT(analyzer.delay, 0.2);
  EXPECT_LT(analyzer.delay, 0.8);
}

TEST(LumiAlignment, ARisingEdgeAloneProbesHalfARangeFurther) {
  BathtubAnalyzer analyzer;
  analyzer.delayCentre = 0.0;  // the eye begins before the range: the BER only rises
  TCenterAlignment alignment(&analyzer, 1e-6f, 4);
  ConditionList conditions;
  ASSERT_EQ(alignment.Start(0, "", conditions), 0);
  int done = 0;
  for (int step = 0; step < 100000 && analyzer.Written(prNameLUMI_REC_DEL_SWEEP).size() < 33;
       ++step)
    alignment.Step(done, conditions);
  const std::vector<double> delays = analyzer.Written(prNameLUMI_REC_DEL_SWEEP);
  ASSERT_GE(delays.size(), 33u);
  int rise = 0;
  for (int i = 1; i < 32 && rise == 0; ++i)
    if (analyzer.Ber(0, i / 31.0) >= 1e-6 && analyzer.Ber(0, (i - 1) / 31.0) <= 1e-6) rise = i;
  ASSERT_GT(rise, 0);
  EXPECT_NEAR(delays[32], (rise - 1) / 31.0 + 0.5, 1e-6);
}

// An eye that starts before or ends after the delay range shows one edge only. The probe
// finds a point inside the eye and the coarse sweep runs once more; when it again misses an
// edge the alignment fails naming that edge (it used to probe and sweep for ever).
TEST(LumiAlignment, AnEyeReachingPastTheSweepRangeEndsNamingTheMissingEdge) {
  struct Case {
    const char* name;
    Kind kind;
    double delayCentre;
    const char* edge;
  };
  const Case cases[] = {
      {"delay centring, eye before the range", Kind::kDelay, 0.0, "falling"},
      {"delay centring, eye after the range", Kind::kDelay, 1.0, "rising"},
      {"automatic, eye before the range", Kind::kBoth, 0.0, "falling"},
      {"automatic, eye after the range", Kind::kBoth, 1.0, "rising"},
  };
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.delayCentre = c.delayCentre;
    analyzer.delay = 0.4;
    std::unique_ptr<LumiAlignment> alignment = Make(c.kind, analyzer, 1e-6f);
    ConditionList conditions;
    ASSERT_TRUE(RunToEnd(*alignment, conditions)) << c.name;
    EXPECT_EQ(alignment->ResultState(), LumiAlignment::kFailed) << c.name;
    const std::string message = alignment->Message().c_str();
    EXPECT_NE(message.find(std::string("the ") + c.edge + " edge"), std::string::npos)
        << c.name << ": " << message;
    EXPECT_EQ(alignment->EyeWidth(), kNotAvailable) << c.name;
    EXPECT_NEAR(analyzer.delay, 0.4, 1e-6) << c.name << ": the delay from before";
  }
}

TEST(LumiAlignment, AutomaticAlignmentCentresBothAndInvertsThePolarity) {
  struct Case {
    unsigned long eyePolarity;
    double thresholdCentre, delayCentre;
  };
  const Case cases[] = {{0, 0.1, 0.45}, {1, -0.05, 0.6}};
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.eyePolarity = c.eyePolarity;
    analyzer.thresholdCentre = c.thresholdCentre;
    analyzer.delayCentre = c.delayCentre;
    BothCenterAlignment alignment(&analyzer, 1e-6f, 5);
    ConditionList conditions;
    ASSERT_TRUE(RunToEnd(alignment, conditions)) << c.eyePolarity;
    EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess) << c.eyePolarity;
    EXPECT_NEAR(alignment.ThresholdCentre(), c.thresholdCentre, 0.01) << c.eyePolarity;
    EXPECT_NEAR(alignment.DelayCentre(), c.delayCentre, 0.01) << c.eyePolarity;
    EXPECT_NEAR(analyzer.threshold, alignment.ThresholdCentre(), 1e-6);
    EXPECT_NEAR(analyzer.delay, alignment.DelayCentre(), 1e-6);
    EXPECT_EQ(analyzer.polarity, c.eyePolarity);
    EXPECT_EQ(analyzer.happenings, (std::vector<int>{146, 147}));
  }
}

TEST(LumiAlignment, AFailedAutomaticAlignmentRestoresTheStart) {
  BathtubAnalyzer analyzer;
  analyzer.eyePolarity = 7;  // no eye with either polarity
  analyzer.autoThreshold = 1;
  analyzer.startThreshold = 0.12;
  analyzer.delay = 0.3;
  BothCenterAlignment alignment(&analyzer, 1e-6f, 5);
  ConditionList conditions;
  ASSERT_TRUE(RunToEnd(alignment, conditions));
  EXPECT_EQ(alignment.ResultState(), LumiAlignment::kFailed);
  EXPECT_NEAR(analyzer.threshold, 0.12, 1e-6);
  EXPECT_NEAR(analyzer.delay, 0.3, 1e-6);
  EXPECT_EQ(analyzer.polarity, 0u);
  EXPECT_EQ(analyzer.autoThreshold, 1u);
  EXPECT_EQ(analyzer.Written(prNameLUMI_EYE_HEIGHT).back(), static_cast<float>(kNotAvailable));
  EXPECT_EQ(analyzer.Written(prNameLUMI_EYE_WIDTH).back(), static_cast<float>(kNotAvailable));
  EXPECT_EQ(analyzer.syncState, 1u);
}

TEST(LumiAlignment, WithoutAnEyeTheMessageNamesTheCause) {
  using Pattern = BathtubAnalyzer::Pattern;
  struct Case {
    Kind kind;
    Pattern pattern;
    const char* message;
  };
  const Case cases[] = {
      {Kind::kThreshold, Pattern::kOnlyZeroes, "ACenter Alignment: cannot perform alignment on "
       "monotonous pattern. Current pattern contains only <zeroes>."},
      {Kind::kThreshold, Pattern::kOnlyOnes, "ACenter Alignment: cannot perform alignment on "
       "monotonous pattern. Current pattern contains only <ones>."},
      {Kind::kThreshold, Pattern::kMixed, "ACenter Alignment: No measured points with a bit "
       "error rate below the defined bit error rate eye threshold <1.000000e-06> found."},
      {Kind::kDelay, Pattern::kOnlyOnes, "TCenter Alignment: cannot perform alignment on "
       "monotonous pattern. Current pattern contains only <ones>."},
      {Kind::kDelay, Pattern::kMixed, "TCenter Alignment: No measured points with a bit "
       "error rate below the defined bit error rate eye threshold <1.000000e-06> found."},
      {Kind::kBoth, Pattern::kOnlyZeroes, "Auto Alignment: cannot perform alignment on "
       "monotonous pattern. Current pattern contains only <zeroes>."},
      {Kind::kBoth, Pattern::kMixed, "Auto Alignment: No measured points with a bit "
       "error rate below the defined bit error rate eye threshold <1.000000e-06> found."},
  };
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.eyePolarity = 7;
    analyzer.pattern = c.pattern;
    const auto alignment = Make(c.kind, analyzer, 1e-6f);
    ConditionList conditions;
    ASSERT_TRUE(RunToEnd(*alignment, conditions)) << c.message;
    EXPECT_EQ(alignment->ResultState(), LumiAlignment::kFailed) << c.message;
    EXPECT_STREQ(alignment->Message().c_str(), c.message);
    EXPECT_TRUE(Tokens(conditions).empty()) << c.message;
  }
}

TEST(LumiAlignment, CountersStuckFor200msEndThePass) {
  // The first point's counters stand still for 300 ms: the pass ends without it, the first
  // bisection holds no crossing and the scan starts at TS, then the counters run again.
  BathtubAnalyzer analyzer;
  analyzer.stuckFrom = analyzer.clock;
  analyzer.stuckUntil = analyzer.clock + 300;
  ACenterAlignment alignment(&analyzer, 1e-6f, 3);
  ConditionList conditions;
  ASSERT_TRUE(RunToEnd(alignment, conditions));
  const std::vector<double> thresholds = analyzer.Written(prNameR2322_KESS_THRESHOLD);
  ASSERT_GE(thresholds.size(), 3u);
  EXPECT_NEAR(thresholds[0], 0.5, 1e-6);
  EXPECT_NEAR(thresholds[1], 0.0, 1e-6);  // not the first pass's middle point 0.25
  EXPECT_EQ(analyzer.Written(prNameS2349_LUMI_SYNC_EVENT).size(), 1u);
  EXPECT_EQ(alignment.ResultState(), LumiAlignment::kSuccess);
  EXPECT_NEAR(alignment.ThresholdCentre(), 0.0, 0.01);
}

TEST(LumiAlignment, AMeasuredPointNeedsTenOverTheEyeThresholdBitsOrHundredErrors) {
  // 1/1024 as eye threshold: a point needs 10240 bits. Point 0 (T0) lies outside the eye with
  // a BER of 0.5, so its errors decide it; point 1 (TS) lies deep in the eye and counts none.
  // An eye threshold of 0 counts as 0.001: 10000 bits.
  struct Case {
    float eyeThreshold;
    int point;
    double bitsPerRead;
    int reads;  // reads after the point's start read until it is measured
  };
  const Case cases[] = {{1.0f / 1024, 1, 1024, 10}, {1.0f / 1024, 1, 1000, 11},
                        {1.0f / 1024, 1, 10240, 1}, {1.0f / 1024, 0, 1024, 1},
                        {1.0f / 1024, 0, 150, 2},   {1.0f / 1024, 0, 200, 2},
                        {1.0f / 1024, 0, 202, 1},   {0.0f, 1, 1000, 10},
                        {0.0f, 1, 999, 11},         {-1.0f, 1, 10000, 1}};
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.bitsPerRead = c.bitsPerRead;
    ACenterAlignment alignment(&analyzer, c.eyeThreshold, 3);
    ConditionList conditions;
    ASSERT_EQ(alignment.Start(0, "", conditions), 0);
    const std::size_t started = static_cast<std::size_t>(c.point) + 1;
    int done = 0, reads = 0;
    while (analyzer.Written(prNameR2322_KESS_THRESHOLD).size() <= started) {
      const std::size_t before = analyzer.Written(prNameR2322_KESS_THRESHOLD).size();
      alignment.Step(done, conditions);
      if (before == started && analyzer.Written(prNameR2322_KESS_THRESHOLD).size() == started)
        ++reads;
    }
    EXPECT_EQ(reads, c.reads) << c.eyeThreshold << " " << c.point << " " << c.bitsPerRead;
  }
}

TEST(LumiAlignment, TheDataLogHoldsAHeaderAndEveryPass) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("lumialign" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::string path = (directory / "align.txt").string();
  const Dstring savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR);
  VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
  BathtubAnalyzer analyzer;
  ACenterAlignment alignment(&analyzer, 1e-6f, 3);
  ConditionList conditions;
  const bool ended = RunToEnd(alignment, conditions, "align.txt");
  VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
  ASSERT_TRUE(ended);
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  std::filesystem::remove_all(directory);
  ASSERT_GE(lines.size(), 9u);
  const std::vector<std::string> header = {"// Alignment data logging file", "// Type: ACenter",
                                           "// EyeThreshold: 9.999999974752e-07",
                                           "// Threshold | Delay | MeasuredBER | BitSync", "//",
                                           "// Start"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), header);
  EXPECT_EQ(lines[6].rfind("5.000000000000e-01,0.000000000000e+00,", 0), 0u) << lines[6];
  EXPECT_EQ(lines[6].substr(lines[6].size() - 2), ",0");
  // The later passes measure one middle point each.
  EXPECT_EQ(lines[9], "// Start");
  EXPECT_NE(lines[10].find(','), std::string::npos);
}

TEST(LumiAlignment, FirmwareFailuresEndTheAlignment) {
  struct Case {
    Kind kind;
    const char* failing;
    bool startFails;
    const char* message;
  };
  const Case cases[] = {
      {Kind::kThreshold, prNameS234x_LUMI_THR_VALUE_SET, true, "Successful"},
      {Kind::kDelay, prNameS234x_LUMI_DEL_VALUE_SET, true, "Successful"},
      {Kind::kBoth, prNameS234x_LUMI_DEL_VALUE_SET, true, "Successful"},
      {Kind::kDelay, prNameR2322_EXT_ERR_RATE, false,
       "TCenter Alignment:  An error occured while alignment. Use \":syst:err?\" to get a more "
       "detailed error message."},
  };
  for (const Case& c : cases) {
    BathtubAnalyzer analyzer;
    analyzer.failing = c.failing;
    const auto alignment = Make(c.kind, analyzer, 1e-6f);
    ConditionList conditions;
    const ExState started = alignment->Start(0, "", conditions);
    EXPECT_EQ(started >= 2, c.startFails) << c.failing;
    if (!c.startFails) {
      int done = 0;
      EXPECT_EQ(alignment->Step(done, conditions), 2);
      EXPECT_EQ(done, 1);
      EXPECT_EQ(alignment->ResultState(), LumiAlignment::kFailed);
    }
    EXPECT_STREQ(alignment->Message().c_str(), c.message);
    EXPECT_EQ(Tokens(conditions).front(), "KESS_FUNCTION_NOT_AVAILABLE") << c.failing;
  }
}

}  // namespace
