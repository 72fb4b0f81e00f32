// simulateddut_test.cpp - the simulated device under test: its description and error ratio
#include "hwengine/drivers/simulateddut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using simulateddut::Description;
using simulateddut::Link;

TEST(SimulatedDutDescription, CablesTakeTheDefaultsBeforeThemAndTheirOwnSettings) {
  Description dut;
  std::string problem;
  ASSERT_TRUE(simulateddut::ReadDescription(
      "# demonstration\n"
      "default rj=1e-12 zero=-0.4 one=0.4 noise=0.01   # every link\n"
      "cable 0102001 0103001 delay=2.5e-9 ber=1e-6 sine=1e6:5e-12,3e6:1e-12\n"
      "\n"
      "default dj=2e-11\n"
      "cable 0102002 0103002 eye=-1e-11 clock\n",
      dut, problem))
      << problem;
  ASSERT_EQ(dut.cables.size(), 2u);
  const simulateddut::Cable& data = dut.cables[0];
  EXPECT_EQ(data.generator, "0102001");
  EXPECT_EQ(data.analyzer, "0103001");
  EXPECT_EQ(data.line, 3);
  EXPECT_DOUBLE_EQ(data.delay, 2.5e-9);
  EXPECT_DOUBLE_EQ(data.link.floorErrorRatio, 1e-6);
  EXPECT_DOUBLE_EQ(data.link.randomJitter, 1e-12);
  EXPECT_DOUBLE_EQ(data.link.zeroLevel, -0.4);
  EXPECT_DOUBLE_EQ(data.link.zeroNoise, 0.01);
  EXPECT_DOUBLE_EQ(data.link.oneNoise, 0.01);
  EXPECT_DOUBLE_EQ(data.link.deterministicJitter, 0.0);
  ASSERT_EQ(data.link.sineJitter.size(), 2u);
  EXPECT_DOUBLE_EQ(data.link.sineJitter[1].frequency, 3e6);
  EXPECT_DOUBLE_EQ(data.link.sineJitter[1].amplitude, 1e-12);
  EXPECT_FALSE(data.link.clock);
  const simulateddut::Cable& clock = dut.cables[1];
  EXPECT_DOUBLE_EQ(clock.link.deterministicJitter, 2e-11);
  EXPECT_DOUBLE_EQ(clock.link.randomJitter, 1e-12);
  EXPECT_DOUBLE_EQ(clock.link.eyeCentre, -1e-11);
  EXPECT_DOUBLE_EQ(clock.link.floorErrorRatio, 0.0);
  EXPECT_TRUE(clock.link.clock);
}

TEST(SimulatedDutDescription, ABadLineIsNamedAndNothingIsKept) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"cable 0102001\n", "line 1: a cable needs a generator and an analyzer connector id (\"0102001\")"},
      {"\ncable 102001 0103001\n", "line 2: a cable needs a generator and an analyzer connector id (\"0102001\")"},
      {"cable 0103001 0103001\n", "line 1: a cable needs two different connectors"},
      {"cable 0102001 0103001\ncable 0102002 0103001\n", "line 2: 0103001 is fed already on line 1"},
      {"cable 0102001 0103001 rj=fast\n", "line 1: \"rj\" needs a number, not \"fast\""},
      {"cable 0102001 0103001 noise=-1\n", "line 1: \"noise\" must not be negative"},
      {"cable 0102001 0103001 onenoise=-0.1\n", "line 1: \"onenoise\" must not be negative"},
      {"cable 0102001 0103001 zeronoise=\n", "line 1: \"zeronoise\" needs a number, not \"\""},
      {"cable 0102001 0103001 ber=0.6\n", "line 1: \"ber\" must not exceed 0.5"},
      {"cable 0102001 0103001 sine=1e6\n", "line 1: \"sine\" needs FREQUENCY:AMPLITUDE"},
      {"cable 0102001 0103001 colour=red\n", "line 1: unknown setting \"colour\""},
      {"cable 0102001 0103001 loud\n", "line 1: \"loud\" is no KEY=VALUE"},
      {"default delay=1e-9\n", "line 1: unknown setting \"delay\""},
      {"default zero=1 one=0\n", "line 1: the one level must lie above the zero level"},
      {"# fine\nseed 4\n", "line 2: \"seed\" is neither default nor cable"},
  };
  for (const auto& c : cases) {
    Description dut;
    std::string problem;
    EXPECT_FALSE(simulateddut::ReadDescription(c.text, dut, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
    EXPECT_TRUE(dut.cables.empty()) << c.text;
  }
}

// The eye: the error ratio across the unit interval is the floor in the open middle and rises
// towards the edges; jitter narrows the open part, level noise raises it everywhere.
TEST(SimulatedDutErrorRatio, TheEyeNarrowsWithJitterAndNoise) {
  const double ui = 1e-10;
  Link clean;
  clean.floorErrorRatio = 1e-9;
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatio(clean, 0.0, 0.5, ui), 1e-9);
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatio(clean, 0.49 * ui, 0.5, ui), 1e-9);
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatio(clean, 0.0, 1.0, ui), 0.5 + 0.5e-9)
      << "threshold at the one level: every one misreads, the zeros at the floor";

  // Dual-Dirac 40 ps: every edge lies 20 ps early or late, so a sampling point 35 ps from the
  // centre (15 ps from the nominal edge) is crossed by a quarter of the bits' edges.
  Link jittered = clean;
  jittered.deterministicJitter = 4e-11;
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatio(jittered, 0.0, 0.5, ui), 1e-9);
  EXPECT_NEAR(simulateddut::ErrorRatio(jittered, 3.5e-11, 0.5, ui), 0.25, 1e-8);
  // A sinusoidal component widens the deterministic spread by its amplitude on either side.
  Link sine = clean;
  sine.sineJitter.push_back({1e6, 1e-11});
  sine.sineJitter.push_back({3e6, 1e-11});
  EXPECT_NEAR(simulateddut::ErrorRatio(sine, 3.5e-11, 0.5, ui), 0.25, 1e-8);
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatio(sine, 2.5e-11, 0.5, ui), 1e-9);

  // Random jitter of 5 ps rms: 20 ps from the nominal edge is four sigma, crossed by the
  // Gaussian tail of the half of the boundaries that are transitions.
  Link random = clean;
  random.randomJitter = 5e-12;
  EXPECT_NEAR(simulateddut::ErrorRatio(random, 0.0, 0.5, ui), 1e-9, 1e-12);
  EXPECT_NEAR(simulateddut::ErrorRatio(random, 3e-11, 0.5, ui), 1e-9 + 0.5 * 3.16712418e-5, 1e-12);

  Link noisy = clean;
  noisy.zeroNoise = noisy.oneNoise = 0.1;  // the threshold five sigma from either level
  EXPECT_NEAR(simulateddut::ErrorRatio(noisy, 0.0, 0.5, ui), 1e-9 + 2.8665e-7, 1e-10);
}

// Each level has its own noise: "noise" gives both, "zeronoise" and "onenoise" one each, in the
// order they stand; a threshold equally far from both levels misreads the noisier level's bits.
TEST(SimulatedDutErrorRatio, EachLevelMisreadsWithItsOwnNoise) {
  Description dut;
  std::string problem;
  ASSERT_TRUE(simulateddut::ReadDescription(
      "default zero=0.1 one=0.9 noise=0.05\n"
      "cable 0102001 0103001 zeronoise=0.01 onenoise=0.02\n"
      "cable 0102002 0103002 onenoise=0.2\n"
      "cable 0102003 0103003 onenoise=0.2 noise=0.08\n",
      dut, problem))
      << problem;
  ASSERT_EQ(dut.cables.size(), 3u);
  const struct {
    double zero;
    double one;
  } noises[] = {{0.01, 0.02}, {0.05, 0.2}, {0.08, 0.08}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(dut.cables[i].link.zeroNoise, noises[i].zero) << i;
    EXPECT_DOUBLE_EQ(dut.cables[i].link.oneNoise, noises[i].one) << i;
  }
  const double ui = 1e-10;
  const simulateddut::Pattern random{0.5, 0.5};
  const Link& link = dut.cables[0].link;
  // 0.04 V from either level: four sigma of the zeros' noise, two of the ones'.
  const simulateddut::ErrorShares low = simulateddut::ErrorRatios(link, 0.0, 0.14, ui, random);
  EXPECT_NEAR(low.onZeros, 0.5 * 3.16712418e-5, 1e-12);
  const simulateddut::ErrorShares high = simulateddut::ErrorRatios(link, 0.0, 0.86, ui, random);
  EXPECT_NEAR(high.onOnes, 0.5 * 2.27501320e-2, 1e-10);
  // Without noise on a level, every bit of it misreads from a threshold at the level on.
  Link quiet = link;
  quiet.zeroNoise = 0.0;
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatios(quiet, 0.0, 0.1, ui, random).onZeros, 0.5);
  EXPECT_DOUBLE_EQ(simulateddut::ErrorRatios(quiet, 0.0, 0.1001, ui, random).onZeros, 0.0);
}

// What is played shares the errors out: only transitions let an edge reach the sampling point,
// and zeros and ones misread in proportion to their share.
TEST(SimulatedDutErrorRatio, ThePlayedPatternSharesTheErrors) {
  const double ui = 1e-10;
  Link link;
  link.floorErrorRatio = 1e-9;
  link.deterministicJitter = 4e-11;
  const struct {
    const char* title;
    simulateddut::Pattern pattern;
    double onZeros;
    double onOnes;
  } cases[] = {
      {"random bits", {0.5, 0.5}, 0.5 * (1e-9 + 0.25), 0.5 * (1e-9 + 0.25)},
      {"alternating bits", {0.5, 1.0}, 0.5 * (1e-9 + 0.5), 0.5 * (1e-9 + 0.5)},
      {"all ones", {0.0, 0.0}, 0.0, 1e-9},
      {"a quarter zeros, one transition in eight", {0.25, 0.125}, 0.25 * (1e-9 + 0.0625),
       0.75 * (1e-9 + 0.0625)},
  };
  for (const auto& c : cases) {
    const simulateddut::ErrorShares shares =
        simulateddut::ErrorRatios(link, 3.5e-11, 0.5, ui, c.pattern);
    EXPECT_NEAR(shares.onZeros, c.onZeros, 1e-15) << c.title;
    EXPECT_NEAR(shares.onOnes, c.onOnes, 1e-15) << c.title;
  }
}

// Reads the description text into `dut` and sets the model from it.
void SetModel(const char* text, Description& dut) {
  std::string problem;
  ASSERT_TRUE(simulateddut::ReadDescription(text, dut, problem)) << problem;
  simulateddut::Set(dut);
}

// A sweep walks thresholds outer and delays inner, splits each point's errors between zeros
// and ones, and gives nothing for an unusable step, a pin without cable or the model off.
TEST(SimulatedDutSweep, PointsFollowTheSplitRatiosOverTheGrid) {
  Description dut;
  ASSERT_NO_FATAL_FAILURE(SetModel("cable 0102001 0103001 rj=2e-12 dj=1e-11 zero=-0.4 one=0.4 noise=0.1\n", dut));
  const double ui = 1e-10;
  simulateddut::Sweep sweep;
  sweep.sweepsDelay = sweep.sweepsThreshold = true;
  sweep.delayFrom = -0.5;
  sweep.delayTo = 0.5;
  sweep.delayStep = 0.25;
  sweep.thresholdLow = -0.1;
  sweep.thresholdHigh = 0.1;
  sweep.thresholdStep = 0.1;
  sweep.comparedBits = 1e9;
  std::vector<simulateddut::SweepPoint> points;
  ASSERT_TRUE(simulateddut::SweepPoints("0103001", sweep, ui, points));
  ASSERT_EQ(points.size(), 15u);
  const Link& link = dut.cables[0].link;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const simulateddut::SweepPoint& point = points[k];
    EXPECT_NEAR(point.delay, (-0.5 + 0.25 * static_cast<double>(k % 5)) * ui, 1e-20) << k;
    EXPECT_NEAR(point.threshold, -0.1 + 0.1 * static_cast<double>(k / 5), 1e-12) << k;
    const simulateddut::ErrorShares shares =
        simulateddut::ErrorRatios(link, point.delay, point.threshold, ui);
    EXPECT_NEAR(shares.onZeros + shares.onOnes,
                simulateddut::ErrorRatio(link, point.delay, point.threshold, ui), 1e-15);
    EXPECT_EQ(point.counts.compared, 1000000000ull);
    // The errors round as a whole, then split: zeros rounded, ones the rest.
    const auto errors = static_cast<unsigned long long>(std::llround(1e9 * (shares.onZeros + shares.onOnes)));
    EXPECT_EQ(point.counts.errorsOnZeros, static_cast<unsigned long long>(std::llround(1e9 * shares.onZeros)));
    EXPECT_EQ(point.counts.errorsOnZeros + point.counts.errorsOnOnes, errors);
  }
  // A lower threshold lets more zeros through as ones and fewer ones as zeros.
  EXPECT_GT(points[2].counts.errorsOnZeros, points[12].counts.errorsOnZeros);
  EXPECT_LT(points[2].counts.errorsOnOnes, points[12].counts.errorsOnOnes);

  simulateddut::Sweep oneAxis = sweep;
  oneAxis.sweepsThreshold = false;
  ASSERT_TRUE(simulateddut::SweepPoints("0103001", oneAxis, ui, points));
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[2].threshold, 0.0) << "midway between the levels";

  simulateddut::Sweep still = sweep;
  still.delayStep = 0.0;
  EXPECT_FALSE(simulateddut::SweepPoints("0103001", still, ui, points));
  EXPECT_FALSE(simulateddut::SweepPoints("0103002", sweep, ui, points)) << "no cable";
  simulateddut::Sweep fine = sweep;
  fine.sweepsThreshold = false;
  fine.delayStep = 1e-7;
  ASSERT_TRUE(simulateddut::SweepPoints("0103001", fine, ui, points));
  EXPECT_EQ(points.size(), simulateddut::kMostSweepPoints) << "cut at the most points";
  simulateddut::Clear();
  EXPECT_FALSE(simulateddut::SweepPoints("0103001", sweep, ui, points)) << "off";
}

// The floor of 1e-6 over a million bits is one error in the open eye, not one on each side.
TEST(SimulatedDutSweep, TheFloorCountsAsAWholeBeforeItsSplit) {
  Description dut;
  ASSERT_NO_FATAL_FAILURE(SetModel("cable 0102001 0103001 rj=2e-12 dj=1e-11 ber=1e-6\n", dut));
  simulateddut::Sweep centre;
  centre.comparedBits = 1e6;
  std::vector<simulateddut::SweepPoint> points;
  ASSERT_TRUE(simulateddut::SweepPoints("0103001", centre, 1e-10, points));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].counts.errorsOnZeros + points[0].counts.errorsOnOnes, 1u);
  simulateddut::Clear();
}

// Chosen points keep their order and read their thresholds in volts, as a share of the way from
// the zero to the one level, or as an offset from midway; the model off gives none.
TEST(SimulatedDutSweep, ChosenPointsReadTheirThresholdsOnTheirScale) {
  Description dut;
  ASSERT_NO_FATAL_FAILURE(SetModel("cable 0102001 0103001 rj=2e-12 zero=-0.2 one=0.6 noise=0.05\n", dut));
  const double ui = 1e-10;
  const struct {
    simulateddut::ThresholdScale scale;
    double given;
    double volts;
  } cases[] = {{simulateddut::ThresholdScale::kAbsolute, 0.5, 0.5},
               {simulateddut::ThresholdScale::kShare, 0.75, 0.4},
               {simulateddut::ThresholdScale::kOffset, -0.1, 0.1}};
  for (const auto& c : cases) {
    std::vector<simulateddut::SweepPoint> points;
    ASSERT_TRUE(simulateddut::PointsAt("0103001", {{0.3, c.given}, {-0.2, c.given}}, c.scale, 1e9,
                                       ui, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].threshold, c.volts, 1e-12) << c.given;
    EXPECT_NEAR(points[0].delay, 0.3 * ui, 1e-20);
    EXPECT_NEAR(points[1].delay, -0.2 * ui, 1e-20);
    const simulateddut::ErrorShares shares =
        simulateddut::ErrorRatios(dut.cables[0].link, points[0].delay, c.volts, ui);
    EXPECT_EQ(points[0].counts.compared, 1000000000ull);
    EXPECT_EQ(points[0].counts.errorsOnOnes,
              static_cast<unsigned long long>(std::llround(1e9 * shares.onOnes)));
  }
  std::vector<simulateddut::SweepPoint> points;
  EXPECT_FALSE(simulateddut::PointsAt("0103002", {{0.0, 0.0}},
                                      simulateddut::ThresholdScale::kAbsolute, 1e6, ui, points));
  simulateddut::Clear();
  EXPECT_FALSE(simulateddut::PointsAt("0103001", {{0.0, 0.0}},
                                      simulateddut::ThresholdScale::kAbsolute, 1e6, ui, points));
}

// A compare capture fails its bits at the ratio the model gives for the sampling point, the
// same bits on every request; nothing without a cable or with the model off.
TEST(SimulatedDutCapture, FailedBitsFollowTheRatioAtTheSamplingPoint) {
  Description dut;
  ASSERT_NO_FATAL_FAILURE(SetModel("cable 0102001 0103001 rj=1e-11 dj=2e-11 sine=1e6:1e-11\n", dut));
  const double ui = 1e-9;
  const unsigned long bits = 1ul << 18;
  const auto failed = [](const std::string& packed) {
    unsigned long count = 0;
    for (const char byte : packed)
      for (unsigned bit = 0; bit < 8; ++bit) count += (static_cast<unsigned char>(byte) >> bit) & 1u;
    return count;
  };
  std::string centre, edge, again;
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", 0.0, ui, bits, centre));
  ASSERT_EQ(centre.size(), bits / 8);
  EXPECT_EQ(failed(centre), 0u) << "the eye's centre is far from every edge";
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", -0.46 * ui, ui, bits, edge));
  const double ratio = simulateddut::ErrorRatio(dut.cables[0].link, -0.46 * ui, 0.5, ui);
  EXPECT_GT(failed(edge), 0u);
  // The sine's peak counts fully in the ratio, on average it does not: the capture fails fewer.
  EXPECT_LT(static_cast<double>(failed(edge)) / bits, ratio);
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", -0.46 * ui, ui, bits, again));
  EXPECT_EQ(again, edge);
  EXPECT_FALSE(simulateddut::CompareCapture("0103002", 0.0, ui, bits, again)) << "no cable";
  simulateddut::Clear();
  EXPECT_FALSE(simulateddut::CompareCapture("0103001", 0.0, ui, bits, again)) << "off";
}

simulateddut::PlayedBits PlayedPattern(const std::string& text) {
  simulateddut::PlayedBits bits;
  for (const char c : text) bits.Append(c == '1');
  return bits;
}

// Played bits give their shares over the whole, the wrap from the last bit to the first
// included, and keep only the first bits of a long pattern.
TEST(SimulatedDutPlayed, PlayedBitsGiveTheirSharesAndKeepTheirHead) {
  const struct {
    const char* bits;
    double zeros;
    double transitions;
  } cases[] = {{"0101", 0.5, 1.0}, {"0011", 0.5, 0.5}, {"1110", 0.25, 0.5}, {"1", 0.0, 0.0}};
  for (const auto& c : cases) {
    const simulateddut::PlayedBits bits = PlayedPattern(c.bits);
    EXPECT_EQ(bits.Head(), c.bits);
    EXPECT_DOUBLE_EQ(bits.Shape().zeros, c.zeros) << c.bits;
    EXPECT_DOUBLE_EQ(bits.Shape().transitions, c.transitions) << c.bits;
  }
  EXPECT_TRUE(simulateddut::PlayedBits().Empty());
  simulateddut::PlayedBits longer;
  const unsigned long count = simulateddut::PlayedBits::kMostPlayedBits + 8;
  for (unsigned long k = 0; k < count; ++k) longer.Append(k % 4 == 0);
  EXPECT_EQ(longer.Head().size(), simulateddut::PlayedBits::kMostPlayedBits);
  EXPECT_EQ(longer.Head().substr(0, 8), "10001000");
  EXPECT_DOUBLE_EQ(longer.Shape().zeros, 0.75);
  EXPECT_DOUBLE_EQ(longer.Shape().transitions, 0.5);
}

// A run of one level counts as that many bits, its head cut as single bits are.
TEST(SimulatedDutPlayed, ARunOfOneLevelCountsAsItsBits) {
  simulateddut::PlayedBits bits = PlayedPattern("01");
  bits.AppendRun(false, 6);
  EXPECT_EQ(bits.Head(), "01000000");
  EXPECT_DOUBLE_EQ(bits.Shape().zeros, 7.0 / 8);
  EXPECT_DOUBLE_EQ(bits.Shape().transitions, 2.0 / 8);
  bits.AppendRun(true, 0);
  EXPECT_EQ(bits.Head(), "01000000") << "an empty run adds nothing";
  EXPECT_FALSE(bits.LevelsOnly()) << "data played too";
  simulateddut::PlayedBits ones;
  ones.AppendRun(true, simulateddut::PlayedBits::kMostPlayedBits + 5);
  EXPECT_TRUE(ones.LevelsOnly());
  EXPECT_EQ(ones.Head(), std::string(simulateddut::PlayedBits::kMostPlayedBits, '1'));
  EXPECT_DOUBLE_EQ(ones.Shape().zeros, 0.0);
  EXPECT_DOUBLE_EQ(ones.Shape().transitions, 0.0);
}

// What the generator plays reaches its analyzer: all ones put every error on the ones and let
// no edge move (so no bit fails at the edge), and the captured data are the played bits with
// the failed ones inverted. Only a set model keeps what is played; a new description keeps it,
// Clear forgets it.
TEST(SimulatedDutPlayed, CountsAndCapturesFollowWhatTheGeneratorPlays) {
  double seconds = 0.0;
  static double* now = nullptr;
  now = &seconds;
  simulateddut::SetClock([] { return *now; });
  Description dut;
  const char* text = "cable 0102001 0103001 dj=5e-10 ber=1e-6\n";
  simulateddut::Play("0102001", PlayedPattern("1111"));
  ASSERT_NO_FATAL_FAILURE(SetModel(text, dut));
  std::string captured;
  EXPECT_FALSE(simulateddut::CapturedData("0103001", 0.0, 1e-9, 64, captured))
      << "played while the model was off: nothing known";
  simulateddut::Play("0102001", PlayedPattern("1111"));
  ASSERT_NO_FATAL_FAILURE(SetModel(text, dut));
  // A second of bits of 2^-30 s: 2^30 bits, of which the floor ratio are errors, all on ones.
  simulateddut::Counts counts;
  const double bit = std::ldexp(1.0, -30);
  ASSERT_TRUE(simulateddut::CountsAt("0103001", true, bit, counts));
  seconds += 1.0;
  ASSERT_TRUE(simulateddut::CountsAt("0103001", true, bit, counts));
  EXPECT_EQ(counts.compared, 1ull << 30);
  EXPECT_EQ(counts.errorsOnZeros, 0ull);
  EXPECT_EQ(counts.errorsOnOnes, 1074ull);

  // Sampled 0.3 unit intervals early, the 0.25 ns late edges of transitions are crossed.
  std::string compared;
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", -0.3e-9, 1e-9, 4096, compared));
  EXPECT_EQ(compared, std::string(512, '\0')) << "no transitions, no edges";
  simulateddut::Play("0102001", PlayedPattern("0011"));
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", -0.3e-9, 1e-9, 4096, compared));
  ASSERT_TRUE(simulateddut::CapturedData("0103001", -0.3e-9, 1e-9, 4096, captured));
  ASSERT_EQ(captured.size(), 512u);
  unsigned long failed = 0;
  for (unsigned long k = 0; k < 4096; ++k) {
    const bool fail = ((static_cast<unsigned char>(compared[k / 8]) >> (7 - k % 8)) & 1u) != 0;
    const bool bit = ((static_cast<unsigned char>(captured[k / 8]) >> (7 - k % 8)) & 1u) != 0;
    EXPECT_EQ(bit, ("0011"[k % 4] == '1') != fail) << k;
    failed += fail ? 1 : 0;
    // Only a bit after a transition can read its neighbour early.
    if (k % 2 == 1) {
      EXPECT_FALSE(fail) << k;
    }
  }
  EXPECT_GT(failed, 0u);
  simulateddut::Play("0102001", simulateddut::PlayedBits());
  EXPECT_FALSE(simulateddut::CapturedData("0103001", 0.0, 1e-9, 64, captured))
      << "a download without data for the connector: nothing known any more";
  // A pause alone: its zeros take every error, its edges are those of random bits.
  simulateddut::PlayedBits pause;
  pause.AppendRun(false, 4096);
  simulateddut::Play("0102001", pause);
  ASSERT_TRUE(simulateddut::CountsAt("0103001", true, bit, counts));
  EXPECT_GT(counts.errorsOnZeros, 0ull);
  EXPECT_EQ(counts.errorsOnOnes, 0ull);
  EXPECT_FALSE(simulateddut::CapturedData("0103001", 0.0, 1e-9, 64, captured)) << "no bits known";
  ASSERT_TRUE(simulateddut::CompareCapture("0103001", -0.3e-9, 1e-9, 4096, compared));
  EXPECT_NE(compared, std::string(512, '\0')) << "random edges cross the early sampling point";
  std::vector<simulateddut::SweepPoint> points;
  ASSERT_TRUE(simulateddut::PointsAt("0103001", {{0.0, 1.0}}, simulateddut::ThresholdScale::kShare,
                                     1e6, 1e-9, points));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(static_cast<double>(points[0].counts.errorsOnOnes), 5e5, 2.0)
      << "at the one level a sweep misreads half of random bits' ones";
  simulateddut::Play("0102001", PlayedPattern("0011"));
  simulateddut::Clear();
  ASSERT_NO_FATAL_FAILURE(SetModel(text, dut));
  EXPECT_FALSE(simulateddut::CapturedData("0103001", 0.0, 1e-9, 64, captured)) << "forgotten";
  simulateddut::Clear();
  simulateddut::SetClock(nullptr);
}

// A clock pin carries a square wave whatever its generator plays: every bit boundary is an
// edge, so its BER curve crosses 0.5 at the edges half a unit interval off the centre; once the
// generator plays anything known, its bits are the square wave and its compare results fail
// every bit sampled beyond an edge.
TEST(SimulatedDutPlayed, AClockPinCarriesASquareWaveWhateverItsGeneratorPlays) {
  Description dut;
  ASSERT_NO_FATAL_FAILURE(SetModel("default rj=1e-12\ncable 0102001 0103001\ncable 0102002 0103002 clock\n", dut));
  const double ui = 1e-9;
  simulateddut::Sweep sweep;
  sweep.sweepsDelay = true;
  sweep.delayFrom = -1.0;
  sweep.delayTo = 1.0;
  sweep.delayStep = 0.25;
  sweep.comparedBits = 1e6;
  std::vector<simulateddut::SweepPoint> clock, data;
  ASSERT_TRUE(simulateddut::SweepPoints("0103002", sweep, ui, clock));
  ASSERT_TRUE(simulateddut::SweepPoints("0103001", sweep, ui, data));
  ASSERT_EQ(clock.size(), 9u);
  const auto ratio = [](const simulateddut::SweepPoint& point) {
    return static_cast<double>(point.counts.errorsOnZeros + point.counts.errorsOnOnes) /
           static_cast<double>(point.counts.compared);
  };
  EXPECT_DOUBLE_EQ(ratio(clock[4]), 0.0) << "the centre";
  EXPECT_DOUBLE_EQ(ratio(clock[2]), 0.5) << "the edge before";
  EXPECT_DOUBLE_EQ(ratio(clock[6]), 0.5) << "the edge after";
  EXPECT_DOUBLE_EQ(ratio(data[6]), 0.25) << "random data: half the boundaries are edges";
  std::string captured;
  EXPECT_FALSE(simulateddut::CapturedData("0103002", 0.0, ui, 16, captured)) << "nothing played yet";
  simulateddut::Play("0102002", PlayedPattern("1111"));
  std::string compared;
  ASSERT_TRUE(simulateddut::CompareCapture("0103002", 0.6 * ui, ui, 64, compared));
  EXPECT_EQ(compared, std::string(8, '\xff')) << "past the trailing edge every bit reads its neighbour";
  ASSERT_TRUE(simulateddut::CapturedData("0103002", 0.0, ui, 16, captured));
  EXPECT_EQ(captured, std::string("\x55\x55", 2)) << "the square wave, not the played ones";
  simulateddut::Clear();
}
}  // namespace

namespace {

// The connection types of a small system: two generator outputs and two analyzer inputs.
int DemoConnectorType(const std::string& connector, void*) {
  if (connector == "0102001" || connector == "0102002") return simulateddut::kGeneratorOutput;
  if (connector == "0103001" || connector == "0103002") return simulateddut::kAnalyzerInput;
  return -1;
}

// Every cable must run from a generator output to an analyzer input that the system has; the
// first that does not is named by its line, and the model stays as it was.
TEST(SimulatedDutCables, ACableMustRunFromAGeneratorOutputToAnAnalyzerInput) {
  const struct {
    const char* second;
    const char* problem;
  } cases[] = {
      {"cable 0102002 0103002 clock", ""},
      {"cable 0102002 0109001", "line 2: the system has no connector 0109001"},
      {"cable 0109002 0103002", "line 2: the system has no connector 0109002"},
      {"cable 0102001 0102002", "line 2: 0102002 is not an analyzer input"},
      {"cable 0103001 0103002", "line 2: 0103001 is not a generator output"},
  };
  for (const auto& c : cases) {
    Description dut;
    ASSERT_NO_FATAL_FAILURE(SetModel((std::string("cable 0102001 0103001\n") + c.second + "\n").c_str(), dut));
    std::string problem;
    EXPECT_EQ(simulateddut::CheckCables(&DemoConnectorType, nullptr, problem), *c.problem == '\0')
        << c.second;
    EXPECT_EQ(problem, c.problem);
    simulateddut::Counts counts;
    EXPECT_TRUE(simulateddut::CountsAt("0103001", false, 1e-9, counts)) << "the model stays";
  }
  simulateddut::Clear();
  std::string problem;
  EXPECT_TRUE(simulateddut::CheckCables(&DemoConnectorType, nullptr, problem)) << "off";
}

// The description file of the demonstration system reads; a bad file names its line and
// leaves the model as it was.
TEST(SimulatedDutFile, TheDemonstrationFileLoadsAndABadFileNamesItsLine) {
  std::string problem;
  ASSERT_TRUE(simulateddut::Load(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/dut.txt", problem))
      << problem;
  simulateddut::Counts counts;
  EXPECT_TRUE(simulateddut::CountsAt("0103001", false, 1e-9, counts));
  EXPECT_FALSE(simulateddut::CountsAt("0103003", false, 1e-9, counts)) << "no cable";

  const std::string bad = testing::TempDir() + "/simulateddut_bad.txt";
  {
    std::ofstream file(bad);
    file << "# two cables\ncable 0102001 0103001\ncable 0102002 0103002 dj=-1\n";
  }
  EXPECT_FALSE(simulateddut::Load(bad, problem));
  EXPECT_EQ(problem, bad + ": line 3: \"dj\" must not be negative");
  EXPECT_TRUE(simulateddut::CountsAt("0103002", false, 1e-9, counts)) << "the earlier model";
  EXPECT_FALSE(simulateddut::Load(bad + ".missing", problem));
  EXPECT_EQ(problem, bad + ".missing: cannot read");
  std::remove(bad.c_str());
  simulateddut::Clear();
  EXPECT_FALSE(simulateddut::CountsAt("0103001", false, 1e-9, counts)) << "off";
}

}  // namespace
