// scientific_test.cpp - export numbers keep three exponent digits
#include <gtest/gtest.h>

#include <cmath>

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
