// formatter_test.cpp - the value formatter's texts, unit codes, comparison values and record
#include <gtest/gtest.h>

#include <cmath>

#include "memstream.h"
#include "qzframework/qzMeasSetupBase.h"
#include "swinggauge/qzOLEVDataFormatter.h"

namespace {

using F = CqzOLEVDataFormatter;

// Volts and watts get an SI prefix: 0.0123 W becomes 12.30 mW. Beyond the largest prefix the
// number itself grows, as 1e30 V gives 1000000 YV. Without the unit the prefix goes too, so 4.7e-6
// W reads just 4.7. The dBm and dB texts get no prefix and no padding zeros, and the linear ratio
// shows no unit even when asked.
TEST(SwingFormatter, TextsScaleVoltsAndWattsAndKeepOtherUnits) {
  struct Case {
    double value;
    std::int32_t code;
    int precision;
    bool showUnit;
    const char* fixed;
    const char* significant;
  } cases[] = {
      {0.0123, F::kWatts, 2, true, "12.30 mW", "12.3 mW"},
      {0, F::kVolts, 2, true, "0.00 V", "0 V"},
      {0.9, F::kVolts, 3, true, "900.000 mV", "900 mV"},
      {4.7e-6, F::kWatts, 1, false, "4.7", "5"},
      {1e30, F::kVolts, 0, true, "1000000 YV", "1E+06 YV"},
      {-10, F::kDbm, 2, true, "-10 dBm", "-10 dBm"},
      {3.25, F::kRatioDb, 2, true, "3.25 dB", "3.25 dB"},
      {1.995, F::kRatioLinear, 2, true, "2.00", "2"},
      {std::nan(""), F::kVolts, 2, true, "nan V", "NAN V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    const F formatter(c.value, c.code);
    EXPECT_EQ(formatter.Text(c.precision, c.showUnit), c.fixed);
    EXPECT_EQ(formatter.SignificantText(c.precision, c.showUnit), c.significant);
  }
}

TEST(SwingFormatter, UnitsMapToCodesAndComparableConvertsDbmAndDb) {
  F f(0, F::kNone);
  f.SetThresholdUnits(Watts);
  EXPECT_EQ(f.GetCode(), F::kWatts);
  // A unit outside the enumeration is ignored and the earlier code stays.
  f.SetThresholdUnits(static_cast<ThresholdUnitEnums>(7));
  EXPECT_EQ(f.GetCode(), F::kWatts);
  // A code that has no counterpart in the asked enumeration falls back to a default: watts for
  // thresholds, linear for ratios.
  EXPECT_EQ(F(0, F::kNone).GetThresholdUnits(), Watts);
  EXPECT_EQ(F(0, F::kVolts).GetThresholdUnits(), Volts);
  EXPECT_EQ(F(0, F::kDbm).GetThresholdUnits(), dBm);
  EXPECT_EQ(F(0, F::kRatioDb).GetRatioUnits(), RatioDB);
  EXPECT_EQ(F(0, F::kDbm).GetRatioUnits(), RatioLinear);
  f.SetValue(3.0, RatioDB);
  EXPECT_EQ(f.GetValue(), 3.0);
  // Comparable works on linear values: 3 dB is 10^0.3 = 1.995, and 0 dBm below is 1 mW, or 0.001
  // W. Volts pass unchanged.
  EXPECT_NEAR(f.Comparable(), 1.995, 1e-3);
  f.SetValue(0.0, dBm);
  EXPECT_DOUBLE_EQ(f.Comparable(), 0.001);
  f.SetValue(0.6, Volts);
  EXPECT_EQ(f.Comparable(), 0.6);
}

TEST(SwingFormatter, RecordIsValueThenCodeAndRoundTrips) {
  MemStream stream;
  F saved(-10, F::kDbm);
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  // Eight bytes of value and four of unit code.
  EXPECT_EQ(stream.Size(), 12u);
  stream.Rewind();
  F loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_TRUE(loaded == saved);
  EXPECT_TRUE(FAILED(loaded.PersistLoad(stream)));  // nothing left
}

}  // namespace
