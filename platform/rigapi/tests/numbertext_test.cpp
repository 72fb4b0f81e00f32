// numbertext_test.cpp - numbers of answers read exactly as the standard library reads them: the
// instrument's "%.12e" form by rigapi's own short path, every other form by the library
#include "numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// The library's reading, as ParseNumber must give it: false for a refused or infinite text.
bool LibraryReads(std::string text, double& value) {
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

void ExpectSameReading(const std::string& text) {
  double expected = 7;
  double read = 7;
  const bool accepted = LibraryReads(text, expected);
  ASSERT_EQ(rigapi::ParseNumber(text, read), accepted) << text;
  if (!accepted) {
    EXPECT_EQ(read, 7) << text;
    return;
  }
  EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " vs " << expected;
}

TEST(NumberTextTest, EveryFormReadsAsTheLibraryReadsIt) {
  for (const char* text :
       {"-1.875000000000e-09", "7.500010000000e+05", "0.000000000000e+00", "-0.000000000000e+00",
        "9.999999999999e+22", "1.000000000000e-10", "1.000000000000e-11", "1.234567890123e+99",
        "1.000000000000e+308", "1.0000000000000e+00", "1.00000000000e+00", "1.00000000x000e+00", "1.0000000000x0e+00",
        "1,000000000000e+00", "1.000000000000E+00", "1.000000000000e 00", "1.000000000000e+0x", "+1.000000000000e+00",
        "--1.00000000000e+00", "1.000000000000e-308", "0", "-0", "1.5", "60", "6E+1", "+1.0E-2", ".5", "5.", "", "-",
        "1e", "inf", "-nan", "1e309", "4.9e-324"})
    ExpectSameReading(text);
}

// Values the instrument writes, over the whole range of its form's exponents.
TEST(NumberTextTest, TheInstrumentsFormReadsBackExactly) {
  std::mt19937_64 random(38655);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int round = 0; round < 50000; ++round) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    char text[40];
    std::snprintf(text, sizeof text, "%.12e", value);
    ExpectSameReading(text);
  }
}

}  // namespace
