// scientific_test.cpp - export numbers keep three exponent digits; display texts take the digits asked for
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include <locale.h>

#include "qzframework/qzExponentText.h"
#include "qzframework/qzScientific.h"

namespace {

TEST(QzScientificTest, WritesThreeExponentDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2e-8, "2.000000E-008"},     {5.0, "5.000000E+000"},       {0.0, "0.000000E+000"},
      {1e-9, "1.000000E-009"},     {-1.5e300, "-1.500000E+300"}, {1.23456789e-123, "1.234568E-123"},
  };
  for (const auto& c : cases) EXPECT_EQ(QzScientific(c.value), c.text) << c.value;
}

TEST(QzScientificTest, InfinityHasNoExponentToWiden) { EXPECT_EQ(QzScientific(INFINITY), "INF"); }

}  // namespace

namespace {

// The thread's locale gives the decimal point; other threads keep theirs.
TEST(QzScientificTest, TheDecimalPointIsTheCallingThreadsLocales) {
  locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
  if (german == nullptr) GTEST_SKIP() << "no German locale on this machine";
  const locale_t previous = uselocale(german);
  EXPECT_EQ(QzScientific(2.5e-8), "2,500000E-008");
  uselocale(previous);
  freelocale(german);
  EXPECT_EQ(QzScientific(2.5e-8), "2.500000E-008");
}

}  // namespace

namespace {

// Display texts: leading exponent zeros dropped, then padded to the digits asked for; whatever
// follows the number is kept.
TEST(ExponentTextTest, ExponentsTakeTheDigitsAskedFor) {
  const struct {
    const char* printed;
    int digits;
    const char* text;
  } cases[] = {
      {"4E+09", 3, "4E+009"},       {"2.50e+00", 3, "2.50e+000"}, {"1.00e-06", 1, "1.00e-6"},
      {"1.00e+00", 1, "1.00e+0"},   {"3.2e-123", 1, "3.2e-123"},  {"1.00e-06 s", 1, "1.00e-6 s"},
      {"12.5", 3, "12.5"},          {"inf", 3, "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(NqzUnits::WithExponentDigits(c.printed, c.digits), c.text) << c.printed;
  EXPECT_EQ(NqzUnits::ExponentText(1e-6, 2, 1), "1.00e-6");
  EXPECT_EQ(NqzUnits::ExponentText(1e-6, 2, 3), "1.00e-006");
}

}  // namespace
