// formatter_test.cpp - unit texts, engineering prefixes, printed forms and the stored value
#include <gtest/gtest.h>

#include "memstream.h"
#include "wobblegauge/qzSPECJITDataFormatter.h"

namespace {

using Formatter = CqzSPECJITDataFormatter;

// Each row formats one value as one kind and compares the whole text. The prefix is chosen from
// the magnitude and the value is divided by it, so 1500000 is shown as 1.50 with MHz, and 0.005 as
// 5.0 with mHz.
TEST(SpecJitFormatter, FormatTexts) {
  // One row holds the value and kind for the constructor, the three arguments of Format and the
  // text expected from them.
  struct Case {
    double value;
    std::int32_t kind;
    int precision;
    bool withUnit;
    char conversion;
    const char* text;
  } cases[] = {
      {1500000.0, Formatter::Frequency, 2, true, 'f', "1.50 MHz"},
      {1500000.0, Formatter::Frequency, 2, false, 'f', "1.50"},
      {0.0, Formatter::Frequency, 1, true, 'f', "0.0 Hz"},
      {999.0, Formatter::Frequency, 0, true, 'f', "999 Hz"},
      {-2000.0, Formatter::Frequency, 1, true, 'f', "-2.0 KHz"},
      {0.005, Formatter::Frequency, 1, true, 'f', "5.0 mHz"},
      {1e30, Formatter::Frequency, 0, true, 'f', "1000000 YHz"},
      {1e-30, Formatter::Frequency, 0, true, 'f', "0 yHz"},
      {-3.25, Formatter::Decibel, 2, true, 'f', "-3.25 dB"},
      {0.5, Formatter::UnitIntervals, 1, true, 'f', "0.5 UI"},
      {0.001, Formatter::LinearPower, 2, true, 'E', "1.00E-03"},
      {7.0, Formatter::Plain, 0, true, 'f', "7"},
      {7.0, Formatter::NotSet, 0, true, 'f', "7 @"},
  };
  // The value is streamed after the comparison so that a failing row can be told from the others.
  for (const Case& c : cases)
    EXPECT_EQ(Formatter(c.value, c.kind).Format(c.precision, c.withUnit, c.conversion), c.text) << c.value;
}

// The prefixes end at 1e24 and 1e-24. Beyond them the factor stays put and the number itself grows
// or shrinks, which is why 1e30 Hz prints as 1000000 YHz and 1e-30 Hz as 0 yHz.
TEST(SpecJitFormatter, FactorsAndSignificantTexts) {
  EXPECT_EQ(Formatter::GetDisplayFactor(1e30, Formatter::Frequency), 1e24);
  EXPECT_EQ(Formatter::GetUnitText(1e30, Formatter::Frequency), "YHz");
  EXPECT_EQ(Formatter::GetDisplayFactor(1e-30, Formatter::Frequency), 1e-24);
  EXPECT_EQ(Formatter::GetUnitText(1e-30, Formatter::Frequency), "yHz");
  // Decibels take no prefix, so the factor stays 1 however large the value is.
  EXPECT_EQ(Formatter::GetDisplayFactor(1e30, Formatter::Decibel), 1.0);
  // The value is scaled before the digits are counted: 2500 becomes 2.5, and no trailing zero is
  // added to fill the third digit.
  EXPECT_EQ(Formatter(2500.0, Formatter::Frequency).FormatSignificant(3, true), "2.5 KHz");
  EXPECT_EQ(Formatter(2500.0, Formatter::Frequency).FormatSignificant(3, false), "2.5");
  // A plain value is not scaled, and 1234.5678 has more whole digits than the three allowed, so
  // the text changes to an exponent.
  EXPECT_EQ(Formatter(1234.5678, Formatter::Plain).FormatSignificant(3, true), "1.23E+03");
}

TEST(SpecJitFormatter, PowerUnitsSetTheKind) {
  Formatter formatter(1.0, Formatter::Frequency);
  formatter.SetPowerValue(-3.0, 5);  // unknown unit: kind kept
  EXPECT_EQ(formatter.GetKind(), Formatter::Frequency);
  EXPECT_EQ(formatter.GetValue(), -3.0);
  double value = 0;
  // The unit starts as PowerDB, so the PowerLinear read back for a frequency must have been
  // written by GetPowerValue.
  PowerUnitsEnums unit = PowerDB;
  formatter.GetPowerValue(value, unit);
  EXPECT_EQ(unit, PowerLinear);
  formatter.SetPowerValue(-10.0, PowerDB);
  EXPECT_TRUE(formatter.IsDecibel());
  formatter.GetPowerValue(value, unit);
  EXPECT_EQ(value, -10.0);
  EXPECT_EQ(unit, PowerDB);
  formatter.SetPowerValue(0.5, PowerLinear);
  EXPECT_EQ(formatter.GetKind(), Formatter::LinearPower);
  // Equality compares the kind as well as the number: 0.5 dB is not 0.5 of linear power.
  EXPECT_FALSE(formatter.Equals(Formatter(0.5, Formatter::Decibel)));
  EXPECT_TRUE(formatter.Equals(Formatter(0.5, Formatter::LinearPower)));
  EXPECT_EQ(Formatter().GetKind(), -1);
}

TEST(SpecJitFormatter, StoredTwelveBytesRoundTrip) {
  MemStream stream;
  Formatter saved(-42.125, Formatter::Decibel);
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  EXPECT_EQ(stream.Size(), Formatter::kRecordSize);
  stream.Rewind();
  Formatter loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_EQ(loaded, saved);
  stream.Rewind();
  // Ten bytes are two short of the twelve-byte record. The load must fail and leave the object
  // Plain, not take over the Decibel kind that was saved.
  stream.get()->SetSize(ULARGE_INTEGER{10});
  Formatter shortened(1.0, Formatter::Plain);
  EXPECT_TRUE(FAILED(shortened.PersistLoad(stream)));
  EXPECT_EQ(shortened.GetKind(), Formatter::Plain);
}

}  // namespace
