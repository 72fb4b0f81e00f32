// passfail_test.cpp - the twelve verdicts from limits and a terminal's figures, the use flags
// and the stored limits
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "memstream.h"
#include "passfailchecks.h"
#include "qzframework/persist/qzPersistItem.h"
#include "wobblegauge/qzSPECJITPassFail.h"

namespace {

using Analysis = CqzSPECJITDataPassFailAnalysis;
using Results = CqzSPECJITDataPassFailAnalysisResults;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds the figures of a terminal that counts towards the verdicts: partOfCalculation and
// calculable are both set, because a terminal outside the calculation passes whatever its figures
// are. Of the frequency range values just index 0 is filled in.
CqzSPECJITAnalysisFigures Terminal(double ber, double total, double noise, double range0) {
  CqzSPECJITAnalysisFigures figures;
  figures.partOfCalculation = figures.calculable = true;
  figures.ber = ber;
  figures.relativeTotalPower = total;
  figures.noisePower = noise;
  figures.freqRangeValue[0] = range0;
  return figures;
}

// Every check switched on: BER 1e-6 .. 1e-3, total power 0.5, noise -10 dB, range 1 0.01.
Analysis AllLimits() {
  Analysis limits;
  // EXPECT_EQ is used here and not ASSERT_EQ, since a fatal assertion returns without a value and
  // does not compile in a function that returns Analysis.
  for (std::int32_t use : {PFE_BitErrorRate, PFE_TotalPower, PFE_NoisePower, PFE_FreqRange1})
    EXPECT_EQ(limits.SetUse(use, 1), S_OK);
  limits.SetBERMinimum(1e-6);
  limits.SetBERMaximum(1e-3);
  limits.SetTotalPowerMaximum(0.5, PowerLinear);
  // The limit is given in dB but compared with linear figures: -10 dB is 10^(-10/10) = 0.1, which
  // is why a noise of 0.05 passes in the table below and 0.11 fails.
  limits.SetNoisePowerMaximum(-10.0, PowerDB);
  EXPECT_EQ(limits.SetFreqRangeMaximum(0, 0.01, PowerLinear), S_OK);
  return limits;
}

// The table pins the edges of the comparisons. Both BER bounds and the total power maximum are
// inclusive, so 1e-6, 1e-3 and a total of 0.5 pass. Powers are compared by magnitude: a total of
// -0.6 fails because 0.6 exceeds 0.5, while a noise of -0.05 stays under 0.1. A NaN figure fails
// its own check and leaves the others alone, so a comparison rewritten as "fail if above the
// limit" would wrongly let NaN through.
TEST(SpecJitPassFail, VerdictsOfOneTerminal) {
  struct Case {
    const char* what;
    CqzSPECJITAnalysisFigures figures;
    bool ber, total, noise, range0;
  } cases[] = {
      {"inside every limit", Terminal(1e-4, 0.2, 0.05, 0.001), true, true, true, true},
      {"BER at the minimum", Terminal(1e-6, 0.2, 0.05, 0.001), true, true, true, true},
      {"BER at the maximum", Terminal(1e-3, 0.2, 0.05, 0.001), true, true, true, true},
      {"BER above", Terminal(2e-3, 0.2, 0.05, 0.001), false, true, true, true},
      {"BER below", Terminal(1e-7, 0.2, 0.05, 0.001), false, true, true, true},
      {"BER NaN", Terminal(kNaN, 0.2, 0.05, 0.001), false, true, true, true},
      {"total at the limit", Terminal(1e-4, 0.5, 0.05, 0.001), true, true, true, true},
      {"negative total beyond by magnitude", Terminal(1e-4, -0.6, 0.05, 0.001), true, false, true, true},
      {"noise -0.05 by magnitude", Terminal(1e-4, 0.2, -0.05, 0.001), true, true, true, true},
      {"noise above -10 dB", Terminal(1e-4, 0.2, 0.11, 0.001), true, true, false, true},
      {"noise NaN", Terminal(1e-4, 0.2, kNaN, 0.001), true, true, false, true},
      {"range above", Terminal(1e-4, 0.2, 0.05, 0.02), true, true, true, false},
  };
  const Analysis limits = AllLimits();
  for (const Case& c : cases) {
    const Results results = limits.Evaluate(c.figures);
    EXPECT_EQ(results.berPass, c.ber) << c.what;
    EXPECT_EQ(results.totalPowerPass, c.total) << c.what;
    EXPECT_EQ(results.noisePowerPass, c.noise) << c.what;
    EXPECT_EQ(results.freqRangePass[0], c.range0) << c.what;
    // Evaluate leaves overallPass true even when a single check fails; the combined answer comes
    // from AllPass().
    EXPECT_TRUE(results.overallPass) << c.what;
    // AllLimits switches on the first range alone, so the other seven pass without regard to their
    // limits.
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(results.freqRangePass[i]) << c.what;
    EXPECT_EQ(results.AllPass(), c.ber && c.total && c.noise && c.range0) << c.what;
  }
}

TEST(SpecJitPassFail, ExcludedTerminalsPortsAndSwitchedOffChecksPass) {
  // Figures beyond all four limits, for example a BER of 1.0 against 1e-3, so that a pass below
  // can come only from a terminal or check being left out.
  const CqzSPECJITAnalysisFigures failing = Terminal(1.0, 9.0, 9.0, 9.0);
  const Analysis limits = AllLimits();
  ExpectOnlyCalculatedFiguresOfTheCalculationFail(
      limits, failing, [](const Analysis& l, const CqzSPECJITAnalysisFigures& f) { return l.Evaluate(f).AllPass(); });
  // The copy differs from the failing terminal in isPort alone, so the pass is due to that flag:
  // ports are not judged by their own figures.
  CqzSPECJITAnalysisFigures port = failing;
  port.isPort = true;
  EXPECT_TRUE(limits.Evaluate(port).AllPass());
}

TEST(SpecJitPassFail, ResultsCombineByAndAndReset) {
  Results a, b;
  a.freqRangePass[5] = false;
  b.noisePowerPass = false;
  // Combine works in place and keeps a failure from either side: a had failed range index 5, b had
  // failed noise, and a ends with both. b still passes index 5, hence the inequality below.
  a.Combine(b);
  EXPECT_FALSE(a.freqRangePass[5]);
  EXPECT_FALSE(a.noisePowerPass);
  EXPECT_TRUE(a.berPass);
  EXPECT_FALSE(a.IsEqual(b));
  a.Reset();
  EXPECT_TRUE(a.AllPass());
  EXPECT_TRUE(a.IsEqual(Results()));
}

TEST(SpecJitPassFail, UseFlagsByIndex) {
  Analysis limits;
  // 5 is neither of the values GetUse gives below (0 and -1), so finding it unchanged shows that a
  // refused query does not write its output.
  std::int16_t flag = 5;
  EXPECT_EQ(limits.SetUse(11, -1), E_INVALIDARG);
  EXPECT_EQ(limits.SetUse(-1, -1), E_INVALIDARG);
  EXPECT_EQ(limits.GetUse(11, &flag), E_INVALIDARG);
  EXPECT_EQ(flag, 5);
  // Still equal to a fresh object, so the two refused SetUse calls changed nothing.
  EXPECT_TRUE(limits.IsEqual(Analysis()));
  // The flag is normalised and not stored as given: 2 goes in and -1, the COM value for true,
  // comes out. Callers should test for nonzero and not for the number they set.
  EXPECT_EQ(limits.SetUse(PFE_NoisePower, 2), S_OK);
  EXPECT_EQ(limits.GetUse(PFE_NoisePower, &flag), S_OK);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(limits.GetUse(PFE_FreqRange8, &flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_FALSE(limits.IsEqual(Analysis()));
  // Both presets differ from the defaults of an untouched range, 0.0 and PowerLinear, so the
  // checks on index 7 prove that the getter wrote value and unit. Range indexes run from 0 to 7.
  double value = 1;
  PowerUnitsEnums unit = PowerDB;
  EXPECT_EQ(limits.GetFreqRangeMaximum(8, value, unit), E_INVALIDARG);
  EXPECT_EQ(limits.SetFreqRangeMaximum(-1, 1.0, PowerDB), E_INVALIDARG);
  EXPECT_EQ(limits.GetFreqRangeMaximum(7, value, unit), S_OK);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(unit, PowerLinear);
  EXPECT_EQ(Analysis::LimitValue(CqzSPECJITDataFormatter(-10.0, CqzSPECJITDataFormatter::Decibel)),
            std::pow(10.0, -1.0));
}

TEST(SpecJitPassFail, StoredLimitsFrameEachFormatterAndLoadBack) {
  Analysis saved = AllLimits();
  // Gives the last of the eight ranges a limit of its own although its check is off, so the round
  // trip also covers the end of the stored list.
  saved.SetFreqRangeMaximum(7, -3.0, PowerDB);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  // Flags and BER bounds, two framed formatters, the count and eight flags with framed formatters.
  constexpr unsigned kFramed = 16 + 12 + 16;
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  // 18 bytes come before the first formatter, and the total is 18 + 44 + 1 + 44 + 4 + 8 * 45 =
  // 471. A changed size means that limits stored earlier no longer load.
  ASSERT_EQ(bytes.size(), 1 + 8 + 8 + 1 + kFramed + 1 + kFramed + 4 + 8 * (1 + kFramed));
  // Compares 16 bytes: the 15 characters of the tag and its terminating zero.
  EXPECT_EQ(std::memcmp(bytes.data() + 18, ".?AVCqzSPECJITD\0", 16), 0);
  std::int32_t count = 0;
  // The count sits at 18 + 44 + 1 + 44 = 107, which is not aligned for an integer, so it is copied
  // out and not read through a cast pointer.
  std::memcpy(&count, bytes.data() + 18 + kFramed + 1 + kFramed, 4);
  EXPECT_EQ(count, 8);

  Analysis loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_TRUE(loaded.IsEqual(saved));

  // A damaged tag ends the load; a count above eight is refused.
  std::vector<std::uint8_t> damaged = bytes;
  // One flipped bit inside the first formatter's tag, at byte 23, is enough for the load to be
  // refused.
  damaged[18 + 5] ^= 1;
  MemStream badTag;
  badTag.Append(damaged);
  badTag.Rewind();
  EXPECT_EQ(Analysis().PersistLoad(badTag), CqzPersistItem::kDocfileCorrupt);
  // Starts again from the intact bytes, so that the count is the one thing wrong in the second
  // stream.
  damaged = bytes;
  // Changes the low byte of the little-endian count from 8 to 9.
  damaged[18 + kFramed + 1 + kFramed] = 9;
  MemStream badCount;
  badCount.Append(damaged);
  badCount.Rewind();
  EXPECT_EQ(Analysis().PersistLoad(badCount), CqzPersistItem::kDocfileCorrupt);
}

}  // namespace
