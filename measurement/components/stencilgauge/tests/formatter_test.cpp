// formatter_test.cpp - the fast eye-mask unit kinds: the kinds of absolute and entered thresholds
// in the chosen threshold units, and values written with their prefixes and units
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "stencilgauge/qzFEMDataFormatter.h"
#include "stencilgauge/qzFEMMeasModelAttributes.h"

namespace {

TEST(FemFormatterTest, ThresholdKindsFollowTheUnitsAndTheInputType) {
  const struct {
    std::int32_t units;
    std::int32_t absolute, enteredAbsolute, enteredOffset, enteredPercentage;
  } cases[] = {
      {Volts, 2, 6, 9, 12},
      {Watts, 3, 7, 10, 13},
      {dBm, 4, 8, 11, 14},
      // Units outside volts, watts and dBm keep their own number as the absolute kind.
      {5, 5, -1, -1, -1},
      {-1, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NqzFEMFormat::AbsoluteKind(c.units), c.absolute) << c.units;
    EXPECT_EQ(NqzFEMFormat::EnteredKind(ThreshAbsolute, c.units), c.enteredAbsolute) << c.units;
    EXPECT_EQ(NqzFEMFormat::EnteredKind(ThreshOffset, c.units), c.enteredOffset) << c.units;
    EXPECT_EQ(NqzFEMFormat::EnteredKind(ThreshPercentage, c.units), c.enteredPercentage) << c.units;
  }
}

TEST(FemFormatterTest, ValuesAreWrittenInTheirKindsUnit) {
  CqzFEMConversionContext context;
  context.unitInterval = 4e-10;
  context.timingUnits = UnitInterval;
  const struct {
    double value;
    std::int32_t kind;
    const char* text;
  } cases[] = {
      {2e-10, 0, "0.5 UI"},    {2e-10, -1, "0.5 UI"}, {2e-10, 1, "200 ps"}, {0.05, 2, "50 mV"},
      {0.001, 7, "1 mW"},      {-30, 11, "-30 dBm"},  {1e-9, 5, "1e-09 "}, {40, 12, "40 %"},
      {3, 20, "3 @"},
  };
  for (const auto& c : cases) EXPECT_EQ(NqzFEMFormat::Text(c.value, c.kind, context, 3), c.text) << c.kind;
}

// One significant digit, as the voltage axis writes its ticks: a prefixed value keeps its whole
// digits and writes no exponent; a ratio keeps its exponent.
TEST(FemFormatterTest, OneDigitKeepsTheWholeDigitsOfAPrefixedValue) {
  CqzFEMConversionContext context;
  context.unitInterval = 4e-10;
  const struct {
    double value;
    std::int32_t kind;
    const char* text;
  } cases[] = {
      {0.9, 2, "900 mV"}, {-0.1, 2, "-100 mV"}, {0.05, 2, "50 mV"}, {1.0, 2, "1 V"},
      {0.25, 2, "250 mV"}, {0.0, 2, "0 V"},    {1.5e-6, 5, "2e-06 "},
  };
  for (const auto& c : cases) EXPECT_EQ(NqzFEMFormat::Text(c.value, c.kind, context, 1), c.text) << c.value;
}

}  // namespace
