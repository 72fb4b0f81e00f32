// dutformatter_test.cpp - timing values in unit intervals and seconds: numbers, texts, relative
// delays, the display settings and both records
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "memstream.h"
#include "qzframework/qzConversionContext.h"
#include "skewgauge/qzDUTDataFormatter.h"

namespace {

using Context = CqzDUTDataFormatter::ConversionContext;

// Sets only the unit interval and the unit; precision and the absolute and relative flags keep
// their defaults, so the context is absolute with three decimals.
Context WithUnitInterval(double unitInterval, std::int32_t timingUnit = 0) {
  Context context;
  context.unitInterval = unitInterval;
  context.timingUnit = timingUnit;
  return context;
}

TEST(DUTDataFormatter, UnitIntervalValueFollowsTheUnitInterval) {
  Context context = WithUnitInterval(100e-12);
  CqzDUTDataFormatter value(0, 0, 0);
  value.SetValueSeconds(250e-12, context);
  EXPECT_EQ(value.GetText(context, true), "2.500 UI");
  context.unitInterval = 125e-12;
  EXPECT_EQ(value.GetText(context, true), "2.500 UI");
  EXPECT_DOUBLE_EQ(value.GetValueSeconds(context), 312.5e-12);

  // A value kept in seconds does not follow.
  CqzDUTDataFormatter seconds(0, 0, 1);
  seconds.SetValueSeconds(250e-12, WithUnitInterval(100e-12));
  EXPECT_DOUBLE_EQ(seconds.GetValueSeconds(context), 250e-12);
}

TEST(DUTDataFormatter, TextsByUnitKind) {
  const Context context = WithUnitInterval(100e-12);
  const struct {
    double seconds;
    std::int32_t kind;
    const char* text;
    const char* bare;
  } cases[] = {
      {250e-12, 1, "250.000 ps", "250.000"},
      {0, 1, "0.000 s", "0.000"},                  // k = 0 for zero
      {1.5e-9, 1, "1.500 ns", "1.500"},
      {-2e-3, 1, "-2.000 ms", "-2.000"},
      {5e-27, 1, "0.005 ys", "0.005"},             // clamped to the smallest prefix
      {250e-12, 2, "0.000 s", "0.000"},            // any other kind: plain seconds
      {250e-12, -1, "2.500 UI", "2.500"},          // the context's unit
      {-1e-17, 0, "0.000 UI", "0.000"},            // zero at the precision has no sign
      {-4e-14, 0, "0.000 UI", "0.000"},            // -0.0004 UI
      {-2e-13, 0, "-0.002 UI", "-0.002"},
  };
  // For kind 1 the prefix goes in steps of 1000 and stops at yocto, so 5e-27 s reads 0.005 ys. The
  // sign is dropped once the rounded digits are all zero: -4e-14 s is -0.0004 UI and shows as
  // 0.000, while -2e-13 s is -0.002 UI and keeps it.
  for (const auto& c : cases) {
    CqzDUTDataFormatter value(0, 0, c.kind);
    value.SetValueSeconds(c.seconds, context);
    EXPECT_EQ(value.GetText(context, true), c.text) << c.seconds << " kind " << c.kind;
    EXPECT_EQ(value.GetText(context, false), c.bare) << c.seconds << " kind " << c.kind;
  }
  CqzDUTDataFormatter kind1(0, 0, 1);
  kind1.SetValueSeconds(250e-12, context);
  // The number is scaled by the same prefix as the text, so it is 250 and not 250e-12. The
  // absolute text drops the trailing zeros that GetText pads to the precision.
  EXPECT_DOUBLE_EQ(kind1.GetNumber(context), 250);
  EXPECT_EQ(kind1.GetTextAbsolute(context, true), "250 ps");
  EXPECT_EQ(kind1.GetTextAbsolute(context, false), "250");
}

TEST(DUTDataFormatter, RelativeDelaysSubtractTheReference) {
  Context context = WithUnitInterval(100e-12);
  // The arguments are the delay and its reference, both in seconds: 300 ps is 3 UI absolute, and
  // (300 - 100) / 100 = 2 UI relative.
  CqzDUTDataFormatter value(300e-12, 100e-12, 0);
  EXPECT_DOUBLE_EQ(value.GetNumber(context), 3.0);  // absolute
  context.relative = true;
  EXPECT_DOUBLE_EQ(value.GetNumber(context), 2.0);
  context.relative = false;
  context.absolute = false;  // neither flag: relative too
  EXPECT_TRUE(context.IsRelative());
  EXPECT_DOUBLE_EQ(value.GetNumber(context), 2.0);
  // The explicit variants override the context: GetNumberAbsolute ignores a relative context, and
  // GetNumberRelative subtracts the reference even under an absolute one.
  EXPECT_DOUBLE_EQ(value.GetNumberAbsolute(context), 3.0);
  EXPECT_DOUBLE_EQ(value.GetNumberRelative(WithUnitInterval(100e-12)), 2.0);
}

TEST(DUTDataFormatter, NaNShowsAsNaN) {
  const Context context = WithUnitInterval(100e-12, 1);
  // NaN has no magnitude to choose a prefix from, so it has to pass through the scaling and appear
  // as plain text.
  CqzDUTDataFormatter value(std::numeric_limits<double>::quiet_NaN(), 0, 1);
  EXPECT_TRUE(std::isnan(value.GetNumber(context)));
  EXPECT_EQ(value.GetText(context, false), "nan");
}

TEST(DUTConversionContext, DefaultsAndCopies) {
  const Context fresh;
  EXPECT_EQ(fresh.precision, 3);
  EXPECT_FALSE(fresh.relative);
  EXPECT_TRUE(fresh.absolute);
  EXPECT_EQ(fresh.unitInterval, 1.0);
  EXPECT_EQ(fresh.timingUnit, 0);

  Context source;
  source.absolute = false;  // relative by the clear absolute flag
  // Copying settles the flags: the source is relative only through its clear absolute flag, and
  // the copy has the relative flag set as well. Assignment and conversion from the plain context
  // do the same, so a copy need not match its source field by field.
  const Context copy(source);
  EXPECT_TRUE(copy.relative);
  EXPECT_FALSE(copy.absolute);
  Context assigned;
  assigned = source;
  EXPECT_TRUE(assigned.relative);

  CqzConversionContext plain;
  plain.precision = 5, plain.relativeDelay = 0, plain.absolute = 0, plain.unitInterval = 2e-10, plain.unitType = 1;
  const Context fromPlain(plain);
  EXPECT_EQ(fromPlain.precision, 5);
  EXPECT_TRUE(fromPlain.relative);
  EXPECT_FALSE(fromPlain.absolute);
  EXPECT_EQ(fromPlain.unitInterval, 2e-10);
  EXPECT_EQ(fromPlain.timingUnit, 1);
}

TEST(DUTDataFormatterRecords, RoundTripWithTheirSizes) {
  Context context = WithUnitInterval(80e-12, 1);
  context.precision = 6, context.relative = true;
  MemStream contextStream;
  ASSERT_EQ(context.PersistSave(contextStream), S_OK);
  // The stream holds the fields without padding: 4 for the precision, 1 for each of two flags, 8
  // for the unit interval and 4 for the unit make 18 bytes.
  EXPECT_EQ(contextStream.Size(), 18u);
  contextStream.Rewind();
  Context loadedContext;
  ASSERT_EQ(loadedContext.PersistLoad(contextStream), S_OK);
  EXPECT_EQ(loadedContext, context);

  CqzDUTDataFormatter value(0, 5e-12, 0);
  value.SetValueSeconds(200e-12, context);
  MemStream valueStream;
  ASSERT_EQ(value.PersistSave(valueStream), S_OK);
  const std::vector<std::uint8_t> bytes = valueStream.Bytes();
  // Three doubles, one flag byte and a 4-byte unit make 24 + 1 + 4 = 29 bytes, which puts the flag
  // at index 24.
  ASSERT_EQ(bytes.size(), 29u);
  EXPECT_EQ(bytes[24], 1);  // has the unit-interval value
  CqzDUTDataFormatter loaded;
  ASSERT_EQ(loaded.PersistLoad(valueStream), S_OK);
  EXPECT_EQ(loaded, value);
  // 200 ps at 80 ps per interval was saved as 2.5 UI. Had only the seconds been restored, the 100
  // ps interval used here would give 2.0.
  EXPECT_DOUBLE_EQ(loaded.GetNumber(WithUnitInterval(100e-12)), 2.5);  // follows the unit interval

  // A cut record fails to load.
  MemStream cut;
  // Twenty bytes end in the middle of the third double, and the ten bytes used for the context
  // below end inside its unit interval, so both loads run out of data within a field.
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20));
  cut.Rewind();
  CqzDUTDataFormatter partial;
  EXPECT_TRUE(FAILED(partial.PersistLoad(cut)));
  MemStream cutContext;
  cutContext.Append(std::vector<std::uint8_t>(10, 0));
  cutContext.Rewind();
  EXPECT_TRUE(FAILED(loadedContext.PersistLoad(cutContext)));
}

}  // namespace
