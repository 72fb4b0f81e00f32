// dutlegacyrecords_test.cpp - the records of older stored states: pass/fail flags and limits read
// from their offsets, the current limits built from them, and the display settings
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "qzframework/qzMeasSetupBase.h"
#include "skewgauge/qzDUTPassFail.h"
#include "skewgauge/qzDUTPassFailTav4.h"

namespace {

using LegacyBytes = unsigned char[CqzDUTDataPassFailAnalysisTav4::kRecordSize];

template <class T>
void Put(LegacyBytes& record, unsigned offset, T value) {
  // Copies the bytes because an offset in a char array need not be aligned for T. The type of the
  // argument sets how many bytes are written, and the caller must keep offset plus that size
  // within the record.
  std::memcpy(record + offset, &value, sizeof value);
}

// A 32-byte timing value at offset.
void PutLegacyValue(LegacyBytes& record, unsigned offset, double seconds, double ui, bool uiValid,
                    std::int32_t unit) {
  // The first 8 bytes of the value and the 3 after its flag are left as they are, so the garbage
  // put there by the caller remains and must not affect the reading.
  Put(record, offset + 8, seconds);
  Put(record, offset + 16, ui);
  record[offset + 24] = uiValid ? 1 : 0;
  Put(record, offset + 28, unit);
}

TEST(DUTPassFailTav4, FlagsAndLimitsFromTheirOffsets) {
  LegacyBytes record;
  std::memset(record, 0xAB, sizeof record);  // padding and the unused head hold garbage
  // Any non-zero byte counts as a set flag, so the 0xAB fill would switch on every check whose
  // flag is not cleared here.
  for (unsigned flag : {8u, 9u, 80u, 120u, 160u, 232u, 233u, 272u, 312u}) record[flag] = 0;
  record[8] = 1;    // DUT output checks
  record[160] = 7;  // sample delay: any non-zero byte
  PutLegacyValue(record, 168, 40e-12, 0, false, 1);   // sample delay minimum in seconds
  PutLegacyValue(record, 200, 0, 0.6, true, 0);        // maximum in unit intervals
  PutLegacyValue(record, 16, 1e-12, 0, false, 1);
  PutLegacyValue(record, 48, 2e-12, 0, false, 1);
  // Unit 3 is neither of the two units used above; the jitter mean limit below shows that such a
  // value is read as seconds.
  for (unsigned offset : {88u, 128u, 240u, 280u, 320u, 352u}) PutLegacyValue(record, offset, 5e-12, 0, false, 3);

  const CqzDUTDataPassFailAnalysisTav4 legacy(record);
  EXPECT_TRUE(legacy.GetUse(PFE_DUTOutputPassFail));
  EXPECT_TRUE(legacy.GetUse(PFE_SampleDelay));
  EXPECT_FALSE(legacy.GetUse(PFE_ClockToDataOut));
  EXPECT_FALSE(legacy.GetUse(PFE_JitterMean));

  const CqzDUTDataPassFailAnalysis limits(legacy);
  CqzDUTDataFormatter::ConversionContext context;
  context.unitInterval = 100e-12;
  // A limit is returned in its own unit, so 0.6 UI stays 0.6 and is not turned into 60 ps. The
  // random and estimated total jitter limits have no source in the old record and start at 0
  // seconds.
  const struct {
    PassFailValueEnums which;
    TimingUnitEnums unit;
    double value;
  } expected[] = {{PFV_SampleDelayMin, Seconds, 40e-12}, {PFV_SampleDelayMax, UnitInterval, 0.6},
                  {PFV_ClockToDataOutMin, Seconds, 1e-12}, {PFV_ClockToDataOutMax, Seconds, 2e-12},
                  {PFV_JitterMeanMax, Seconds, 5e-12},    {PFV_RandomJitterRMSMax, Seconds, 0},
                  {PFV_EstTotalJitterMax, Seconds, 0}};
  for (const auto& e : expected) {
    // The outputs start with values that differ from most expected results, and -1 from every
    // expected value, so a call that succeeds without writing them is noticed.
    TimingUnitEnums unit = UnitInterval;
    double value = -1;
    ASSERT_EQ(limits.GetPassFailValueTiming(e.which, unit, value, context), S_OK);
    EXPECT_EQ(unit, e.unit) << e.which;
    EXPECT_DOUBLE_EQ(value, e.value) << e.which;
  }
  bool on = true;
  // The old record has no flags for these three checks, so they must come out switched off rather
  // than undefined.
  for (PassFailUseEnums newer : {PFE_RandomJitterRMS, PFE_DeterministicJitter, PFE_EstTotalJitter}) {
    ASSERT_EQ(limits.GetPassFailUse(newer, on), S_OK);
    EXPECT_FALSE(on) << newer;
  }
  ASSERT_EQ(limits.GetPassFailUse(PFE_SampleDelay, on), S_OK);
  EXPECT_TRUE(on);
}

TEST(DUTConversionContextLegacy, FieldsFromTheirOffsets) {
  unsigned char record[CqzDUTDataFormatter::ConversionContext::kLegacyRecordSize];
  std::memset(record, 0xCD, sizeof record);  // padding holds garbage
  const std::int32_t precision = 4, unit = 1;
  const double unitInterval = 125e-12;
  std::memcpy(record, &precision, sizeof precision);
  record[4] = 0;
  record[5] = 0;  // absolute clear: relative
  std::memcpy(record + 8, &unitInterval, sizeof unitInterval);
  std::memcpy(record + 16, &unit, sizeof unit);
  const auto context = CqzDUTDataFormatter::ConversionContext::FromLegacyRecord(record);
  EXPECT_EQ(context.precision, 4);
  EXPECT_TRUE(context.relative);
  EXPECT_FALSE(context.absolute);
  EXPECT_EQ(context.unitInterval, 125e-12);
  EXPECT_EQ(context.timingUnit, 1);
  // With the absolute flag set and the relative flag still 0, the same record now reads as
  // absolute; the relative reading above came from the clear absolute flag alone.
  record[5] = 1;
  EXPECT_FALSE(CqzDUTDataFormatter::ConversionContext::FromLegacyRecord(record).IsRelative());
}

}  // namespace
