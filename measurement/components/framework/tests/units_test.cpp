// units_test.cpp - engineering multipliers, formats, rounding and decibel conversions
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "qzframework/qzUnits.h"

namespace {

// Checks free functions on plain numbers, mostly from tables of input and expected result. Several
// of them write through a reference or into a buffer of the caller's as well as returning an
// answer, so the loops hand them copies or reused outputs.
TEST(UnitsTest, EngineeringMultiplierPicksTheLetterAndRescales) {
  struct Case {
    double value;
    char letter;
    double scaled;
  } cases[] = {
      {0.00047, 'u', 470},  {1500, 'k', 1.5},     {1e12, 'G', 1000},   {1e13, ' ', 1e13},
      {2e-18, 'a', 2},      {3e-15, 'f', 3},      {4e-12, 'p', 4},     {5e-9, 'n', 5},
      {0.25, 'm', 250},     {42, ' ', 42},        {-2e6, 'M', -2},     {1e-19, ' ', 1e-19},
      {0, ' ', 0},
  };
  for (const Case& c : cases) {
    // The call rescales its argument in place, so it gets a copy and c.value stays whole for the
    // message. 0.00047 becomes 470 with 'u'. Above G there is no letter: 1e12 is still 1000 G, but
    // 1e13 comes back unscaled with a blank, as does 1e-19 below 'a'.
    double value = c.value;
    EXPECT_EQ(GetEngineeringMultiplier(value), c.letter) << c.value;
    EXPECT_DOUBLE_EQ(value, c.scaled) << c.value;
  }
}

TEST(UnitsTest, FormatsValuesAndDurations) {
  std::string out;
  EXPECT_EQ(FormatValueWithUnit(0.0000047, "V", out, 2), "4.70 uV");
  EXPECT_EQ(FormatValueWithUnit(12, "Hz", out, 1), "12.0 Hz");
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {59, "59.00s"}, {0.5, "500.00ms"}, {60, "01:00min"}, {90, "01:30min"},
      {3700, "01:01hr"}, {90000, "01:00hr"},
  };
  // Units below the two shown are dropped, not rounded: 3700 s is 1 h 1 min 40 s and reads
  // 01:01hr. Whole days drop out too, so 90000 s, 25 hours, reads 01:00hr.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDuration(c.seconds, out), c.text) << c.seconds;
    char buffer[32];
    EXPECT_STREQ(FormatDurationMs(c.seconds * 1000, buffer, sizeof buffer), c.text);
  }
  char small[4];
  // Four bytes hold three characters and the terminating null, so "59.00s" is cut short, not
  // written past the end.
  EXPECT_STREQ(FormatDurationMs(59000, small, sizeof small), "59.");
}

TEST(UnitsTest, TimeStampIsTheLocalTimeOfDayWithMilliseconds) {
  // The expected text is local time, so the zone is pinned; tzset makes the C library take up the
  // new TZ.
  setenv("TZ", "UTC", 1);
  tzset();
  char buffer[32];
  // 1970-01-01 01:02:03 UTC, plus 4.005 s.
  EXPECT_STREQ(FormatTimeStamp(3723, 4005, buffer, sizeof buffer), "01:02:07.005");
}

TEST(UnitsTest, Rounding) {
  struct Case {
    double x;
    double halfUp;
  } halves[] = {{2.5, 3}, {-2.5, -2}, {-2.7, -3}, {2.4, 2}, {-0.4, 0}, {0, 0}};
  // Halves go towards plus infinity, so -2.5 gives -2 while -2.7 still gives -3.
  for (const Case& c : halves) EXPECT_EQ(RoundHalfUp(c.x), c.halfUp) << c.x;
  struct Multiple {
    double value, step, result;
  } multiples[] = {{7, 2, 8}, {-7, 2, -8}, {6.9, 2, 6}, {0, 2, 0}, {5, 0, 0}, {0.26, 0.1, 0.3}};
  // Here halves go away from zero, unlike RoundHalfUp: -7 / 2 is -3.5, which becomes -4 steps, or
  // -8. A step of 0 answers 0.
  for (const Multiple& c : multiples)
    EXPECT_NEAR(RoundToMultiple(c.value, c.step), c.result, 1e-12) << c.value << " " << c.step;
}

TEST(UnitsTest, UnitNamesAreNormalisedCaseSensitively) {
  const char* cases[][2] = {{"VDC", "Vdc"}, {"VAC", "Vac"}, {"OHM", "Ohm"}, {"HZ", "Hz"},
                            {"SEC", "s"},   {"C", "C"},     {"F", "F"},     {"K", "K"},
                            {"sec", "sec"}, {"", ""}};
  // Starts non-empty and is reused, so a name that failed to overwrite it would show.
  std::string out = "old";
  for (auto& c : cases) EXPECT_EQ(NormaliseUnitName(c[0], out), c[1]) << c[0];
}

TEST(UnitsTest, DecibelConversions) {
  // The second argument is the answer for zero or negative power, which has no logarithm; for
  // 0.001 W it is ignored.
  EXPECT_DOUBLE_EQ(WattsToDbm(0, -90), -90);
  EXPECT_DOUBLE_EQ(WattsToDbm(-1, 7), 7);
  EXPECT_DOUBLE_EQ(WattsToDbm(0.001, 5), 0);
  EXPECT_NEAR(WattsToDbm(1, 0), 30, 1e-12);
  EXPECT_DOUBLE_EQ(DbmToWatts(0), 0.001);
  EXPECT_NEAR(DbmToWatts(30), 1, 1e-12);
  EXPECT_DOUBLE_EQ(DbToRatio(0), 1);
  // Power ratio, 10^(20/10) = 100, not the 10 of an amplitude ratio.
  EXPECT_NEAR(DbToRatio(20), 100, 1e-9);
  EXPECT_NEAR(RatioToDb(100, 0), 20, 1e-12);
  EXPECT_DOUBLE_EQ(RatioToDb(0, -1), -1);
}

}  // namespace
