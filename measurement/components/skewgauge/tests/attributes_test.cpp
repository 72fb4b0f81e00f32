// attributes_test.cpp - the output timing settings: defaults, the record of the current version
// with its struct-tagged display settings, the records of version 9 and damaged records
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "memstream.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPassFailTav4.h"

namespace {

std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::size_t(std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) - bytes.begin());
}

void ChangeSettings(CqzDUTMeasModelAttributes& attributes) {
  attributes.GetBERMarkerColor().SetValue(0x00ff00);
  attributes.GetLogScale().SetValue(false);
  attributes.GetBERThreshold().SetValue(1e-9);
  attributes.GetCalcMeasParams().SetValue(false);
  attributes.GetAnalyzeErrors().SetValue(2);
  attributes.GetViewType().SetValue(1);
  attributes.SetUnitInterval(400e-12);
  attributes.SetPrecision(5);
  attributes.GetMinBERForRJDJ().SetValue(1e-14);
  attributes.GetResBERForTJ().SetValue(9);
  NqzTools::CqzClassSubjectLock<CqzDUTMeasModelAttributes::LimitsSubject> lock(attributes.GetPassFailAnalysis());
  ASSERT_EQ(lock.GetObject().SetPassFailUse(PFE_JitterMean, true), S_OK);
  // The jitter mean's limits are stored maximum first.
  ASSERT_EQ(lock.GetObject().SetPassFailValueTiming(PFV_JitterMeanMin, Seconds, -3e-12, attributes.GetContext()), S_OK);
  ASSERT_EQ(lock.GetObject().SetPassFailValueTiming(PFV_JitterMeanMax, UnitInterval, 0.25, attributes.GetContext()),
            S_OK);
}

TEST(SkewAttributes, FreshSettings) {
  CqzDUTMeasModelAttributes attributes;
  EXPECT_EQ(attributes.GetBERThreshold().Value(), 1e-6);
  EXPECT_EQ(attributes.GetViewType().Value(), 0);
  EXPECT_EQ(attributes.GetResBERForTJ().Value(), 6);
  EXPECT_EQ(attributes.GetBERMarkerColor().Value(), 255u);
  EXPECT_EQ(attributes.GetCalculationThreshold(), 1e-6);
  attributes.GetCalcMeasParams().SetValue(false);
  EXPECT_EQ(attributes.GetCalculationThreshold(), 0);
}

TEST(SkewAttributes, CurrentRecordComesBackWithTheContextFramedAsAStruct) {
  CqzDUTMeasModelAttributes saved;
  ChangeSettings(saved);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, 11), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  const std::size_t context = Find(bytes, std::string(".?AUConversionC\0", 16));
  ASSERT_LT(context, bytes.size());
  EXPECT_LT(context, Find(bytes, ".?AVCqzDUTDataP"));

  for (std::int32_t version : {10, 11}) {
    MemStream copy;
    ASSERT_EQ(saved.PersistSave(copy, TRUE, version), S_OK);
    copy.Rewind();
    CqzDUTMeasModelAttributes loaded;
    ASSERT_EQ(loaded.PersistLoad(copy, version), S_OK) << version;
    EXPECT_EQ(loaded.GetBERMarkerColor().Value(), 0x00ff00u);
    EXPECT_FALSE(loaded.GetLogScale().Value());
    EXPECT_EQ(loaded.GetBERThreshold().Value(), 1e-9);
    EXPECT_FALSE(loaded.GetCalcMeasParams().Value());
    EXPECT_EQ(loaded.GetAnalyzeErrors().Value(), 2);
    EXPECT_EQ(loaded.GetViewType().Value(), 1);
    EXPECT_TRUE(loaded.GetContext() == saved.GetContext());
    EXPECT_EQ(loaded.GetPrecision(), 5);
    EXPECT_TRUE(loaded.GetPassFailAnalysis().Value().IsEqual(saved.GetPassFailAnalysis().Value()));
    EXPECT_EQ(loaded.GetMinBERForRJDJ().Value(), 1e-14);
    EXPECT_EQ(loaded.GetResBERForTJ().Value(), 9);
  }

  // Another tag in place of the struct's refuses the record after the view type.
  std::vector<std::uint8_t> damaged = bytes;
  damaged[context + 3] = 'V';
  MemStream wrong;
  wrong.Append(damaged);
  wrong.Rewind();
  CqzDUTMeasModelAttributes refused;
  EXPECT_EQ(refused.PersistLoad(wrong, 11), CqzPersistItem::kDocfileCorrupt);
  EXPECT_EQ(refused.GetViewType().Value(), 1);
  EXPECT_EQ(refused.GetPrecision(), 3);

  // A record cut short keeps what was read.
  MemStream cut;
  cut.Append(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 2));
  cut.Rewind();
  CqzDUTMeasModelAttributes shortened;
  EXPECT_TRUE(FAILED(shortened.PersistLoad(cut, 11)));
  EXPECT_EQ(shortened.GetMinBERForRJDJ().Value(), 1e-14);
  EXPECT_EQ(shortened.GetResBERForTJ().Value(), 6);
}

TEST(SkewAttributes, Version9ReadsTheOlderRecordsOfContextAndLimits) {
  CqzDUTMeasModelAttributes fresh;
  MemStream stream;
  ASSERT_EQ(fresh.CqzMeasModelAttributesBase::PersistSave(stream, TRUE, 9), S_OK);
  ASSERT_EQ(NqzPersist::Write(stream, std::uint32_t(0x123456)), S_OK);
  ASSERT_EQ(NqzPersist::WriteBool(stream, true), S_OK);
  ASSERT_EQ(NqzPersist::Write(stream, 1e-8), S_OK);
  ASSERT_EQ(NqzPersist::WriteBool(stream, true), S_OK);
  ASSERT_EQ(NqzPersist::Write(stream, std::int32_t(1)), S_OK);
  ASSERT_EQ(NqzPersist::Write(stream, std::int32_t(0)), S_OK);
  unsigned char context[24] = {};
  const std::int32_t precision = 4, unit = 1;
  const double unitInterval = 1e-9;
  std::memcpy(context, &precision, 4);
  context[4] = 0;
  context[5] = 1;
  std::memcpy(context + 8, &unitInterval, 8);
  std::memcpy(context + 16, &unit, 4);
  ASSERT_EQ(NqzPersist::WriteBytes(stream, context, sizeof context), S_OK);
  unsigned char limits[CqzDUTDataPassFailAnalysisTav4::kRecordSize] = {};
  limits[8] = 1;
  limits[160] = 1;
  const double quarter = 0.25;
  std::memcpy(limits + 168 + 16, &quarter, 8);  // sample delay minimum: 0.25 UI
  limits[168 + 24] = 1;
  ASSERT_EQ(NqzPersist::WriteBytes(stream, limits, sizeof limits), S_OK);
  stream.Rewind();

  CqzDUTMeasModelAttributes loaded;
  ASSERT_EQ(loaded.PersistLoad(stream, 9), S_OK);
  EXPECT_EQ(loaded.GetBERMarkerColor().Value(), 0x123456u);
  EXPECT_EQ(loaded.GetAnalyzeErrors().Value(), 1);
  EXPECT_EQ(loaded.GetPrecision(), 4);
  EXPECT_EQ(loaded.GetPeriod(), 1e-9);
  EXPECT_EQ(loaded.GetContext().timingUnit, 1);
  bool on = false;
  const CqzDUTDataPassFailAnalysis& checks = loaded.GetPassFailAnalysis().Value();
  ASSERT_EQ(checks.GetPassFailUse(PFE_DUTOutputPassFail, on), S_OK);
  EXPECT_TRUE(on);
  ASSERT_EQ(checks.GetPassFailUse(PFE_SampleDelay, on), S_OK);
  EXPECT_TRUE(on);
  ASSERT_EQ(checks.GetPassFailUse(PFE_RandomJitterRMS, on), S_OK);
  EXPECT_FALSE(on);
  TimingUnitEnums limitUnit = Seconds;
  double value = 0;
  ASSERT_EQ(checks.GetPassFailValueTiming(PFV_SampleDelayMin, limitUnit, value, loaded.GetContext()), S_OK);
  EXPECT_EQ(limitUnit, UnitInterval);
  EXPECT_DOUBLE_EQ(value, 0.25);
  // The jitter decomposition settings keep their defaults.
  EXPECT_EQ(loaded.GetMinBERForRJDJ().Value(), 0);
  EXPECT_EQ(loaded.GetResBERForTJ().Value(), 6);
}

}  // namespace
