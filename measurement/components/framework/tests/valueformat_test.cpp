// valueformat_test.cpp - values shown and entered in seconds, unit intervals, volts, watts and
// dBm through the conversion context
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "qzframework/qzConversionContext.h"
#include "qzframework/qzValueFormat.h"

namespace {

// Builds the conversion contexts under which the tests format, enter and read back values. A value
// carries a number, a reference that relative forms count from, and a unit type: 0 for UI, 1
// seconds, 2 volts, 3 watts, 4 dBm, as the first table shows. The helper keeps relativeDelay and
// absolute opposite, so a context is one or the other.
CqzConversionContext Context(std::int32_t precision, double unitInterval, bool relative) {
  CqzConversionContext context;
  context.precision = precision;
  context.unitInterval = unitInterval;
  context.relativeDelay = relative ? 1 : 0;
  context.absolute = relative ? 0 : 1;
  return context;
}

TEST(ValueFormatTest, ValuesAreFormattedWithTheirPrefixAndUnit) {
  const struct {
    double value;
    std::int32_t type;
    std::int32_t precision;
    double unitInterval;
    const char* text;
  } cases[] = {
      {2.5e-10, 1, 2, 1e-9, "250.00 ps"},
      {2.5e-10, 0, 2, 1e-9, "0.25 UI"},
      {0, 2, 3, 1e-9, "0.000 V"},
      {-3.5, 4, 2, 1e-9, "-3.5 dBm"},
      {1e30, 1, 0, 1e-9, "1000000 Ys"},
      {4.7e-6, 3, 1, 1e-9, "4.7 uW"},
      {12, 9, 1, 1e-9, "12.0 @"},
  };
  // 2.5e-10 s over a unit interval of 1e-9 s is 0.25 UI. Prefixes end at Y, so 1e30 s prints as
  // 1000000 Ys; dBm takes no prefix, and an unknown type such as 9 shows "@".
  for (const auto& c : cases) {
    const CqzConversionContext context = Context(c.precision, c.unitInterval, false);
    CqzValueFormat value(c.value, 0, c.type);
    EXPECT_EQ(value.Format(context, true), c.text) << c.value;
  }
  const CqzConversionContext context = Context(2, 1e-9, false);
  EXPECT_EQ(CqzValueFormat(2.5e-10, 0, 1).Format(context, false), "250.00");
  // The general form counts significant digits: 250 at precision 2 becomes 2.5e+02.
  EXPECT_EQ(CqzValueFormat(2.5e-10, 0, 1).FormatGeneral(context, true), "2.5e+02 ps");
  EXPECT_EQ(CqzValueFormat(3e-9, 1e-9, 1).FormatRelative(context, true), "2.00 ns");
  // The index is the power of 1000 of the magnitude, held at -8 for anything smaller.
  EXPECT_EQ(CqzConversionContext::EngineeringIndex(-1e-40), -8);
  EXPECT_EQ(CqzConversionContext::EngineeringIndex(999), 0);
  EXPECT_EQ(CqzConversionContext::EngineeringIndex(1000), 1);
}

TEST(ValueFormatTest, AValueEnteredInUnitIntervalsFollowsTheUnitInterval) {
  const CqzConversionContext relative = Context(2, 2e-9, true);
  CqzValueFormat delay(0, 1e-9, 1);
  // A relative entry counts from the reference: 0.5 UI of 2 ns is 1 ns, plus 1 ns gives 2 ns. The
  // value also takes on the entered unit.
  delay.SetDisplayValue(0.5, 0, relative);
  EXPECT_DOUBLE_EQ(delay.GetAbsoluteValue(), 2e-9);
  EXPECT_EQ(delay.GetUnitType(), 0);
  double shown = 0;
  std::int32_t type = -1;
  delay.GetDisplayValue(shown, type, relative);
  EXPECT_DOUBLE_EQ(shown, 1.0);
  EXPECT_EQ(type, 0);
  EXPECT_DOUBLE_EQ(delay.GetValue(4e-9), 4e-9) << "one unit interval, whatever its length";
  // Scaled in a relative context, the reference comes off first: (2 ns - 1 ns) / 2 ns = 0.5, where
  // GetDisplayValue gave the full 1.0.
  EXPECT_DOUBLE_EQ(delay.GetScaled(relative), 0.5);

  // The explicit setters override the context: absolute entry under a relative one here, then
  // relative entry under an absolute one, which adds the 1e-9 reference.
  delay.SetAbsoluteDisplayValue(3, 1, relative);
  EXPECT_DOUBLE_EQ(delay.GetAbsoluteValue(), 3);
  EXPECT_DOUBLE_EQ(delay.GetValue(4e-9), 3) << "seconds have no unit intervals to follow";
  delay.SetRelativeDisplayValue(3, 1, Context(2, 2e-9, false));
  EXPECT_DOUBLE_EQ(delay.GetAbsoluteValue(), 3 + 1e-9);

  CqzValueFormat level(0, 0, 2);
  // External type numbers differ from the unit types: external 2 is stored as unit type 4.
  level.SetExternalDisplayValue(-20, 2, Context(2, 1e-9, false));
  double stored = 0;
  std::int32_t external = -1;
  level.GetStoredValue(stored, external);
  EXPECT_EQ(stored, -20);
  EXPECT_EQ(external, 2);
  level.SetExternalDisplayValue(1e-3, 7, Context(2, 1e-9, false));
  EXPECT_EQ(level.GetUnitType(), 4) << "an unknown external type keeps the unit";
  EXPECT_EQ(level, CqzValueFormat(1e-3, 0, 4));
}

}  // namespace
