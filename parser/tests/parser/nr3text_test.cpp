// nr3text_test.cpp - the response exponent form of doubles and floats
#include "parser/nr3text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "basetypes/dstring.h"

namespace {

// The leading x shows that the text is appended: it is cut off again here, so a function that
// overwrote its target would lose its first character and fail the comparison.
std::string Double(double value) {
  Dstring text("x");
  AppendDoubleNr3(text, value);
  return std::string(text.c_str() + 1, text.length() - 1);
}

std::string Float(float value) {
  Dstring text;
  AppendFloatNr3(text, value);
  return std::string(text.c_str(), text.length());
}

// The same form derived from the C formatter: "%.12E", exponent rewritten,
// trailing zeros of the mantissa cut.
std::string FromPrintf(double value) {
  // Twelve decimals give 13 significant digits. This works for finite values, since INF has no E
  // to split at.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.12E", value);
  std::string text = buffer;
  const std::size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  // Stops one digit behind the point, so 1.500000000000 becomes 1.5 and 0.000000000000 becomes
  // 0.0.
  while (mantissa.size() > 2 && mantissa.back() == '0' && mantissa[mantissa.size() - 2] != '.')
    mantissa.pop_back();
  // Reading the exponent as a number drops its leading zeros: E+03 gives 3.
  const int exponent = std::atoi(text.c_str() + e + 1);
  return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

}  // namespace

TEST(Nr3Text, CutsTrailingZerosAndWritesASignedExponent) {
  // 9.9999999999999e5 has 13 nines behind the point, one more than is kept, so rounding carries
  // into the exponent and gives 1.0E+6.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1500, "1.5E+3"},
      {0, "0.0E+0"},
      {-0.001, "-1.0E-3"},
      {1.0 / 3, "3.333333333333E-1"},
      {1e100, "1.0E+100"},
      {-2.5e-300, "-2.5E-300"},
      {123456789012345678.0, "1.234567890123E+17"},
      {9.9999999999999e5, "1.0E+6"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Double(c.value), c.text) << c.value;
  EXPECT_EQ(Double(std::nan("")), "NAN");
}

TEST(Nr3Text, FloatsKeepSixDigits) {
  EXPECT_EQ(Float(1.0f / 3), "3.333333E-1");
  EXPECT_EQ(Float(1.5f), "1.5E+0");
  EXPECT_EQ(Float(-1e-20f), "-1.0E-20");
  EXPECT_EQ(Float(3.40282347e38f), "3.402823E+38");
}

TEST(Nr3Text, AgreesWithTheCFormatter) {
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937_64 random(7);
  // A mantissa below 10 with exponents up to 300 keeps the products finite.
  std::uniform_int_distribution<int> exponent(-300, 300);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    // ASSERT ends the loop at the first mismatch instead of reporting thousands.
    ASSERT_EQ(Double(value), FromPrintf(value)) << i;
  }
}
