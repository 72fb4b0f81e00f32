// attributes_test.cpp - the spectral-jitter settings: defaults, refusals, the stored record and
// the notifications of a load
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "memstream.h"
#include "notificationcount.h"
#include "thrown.h"
#include "wobblegauge/qzSPECJITErrors.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

using Attributes = CqzSPECJITMeasModelAttributes;
constexpr std::int32_t kVersion = 11;

TEST(SpecJitAttributes, Defaults) {
  Attributes attributes;
  EXPECT_TRUE(attributes.GetLogScale().Value());
  EXPECT_EQ(attributes.GetViewType().Value(), AbsPowerVsFreq);
  EXPECT_EQ(attributes.GetRelativeReferenceFrequency(), 1000000.0);
  EXPECT_EQ(attributes.GetDisplayPowerUnits().Value(), PowerLinear);
  EXPECT_EQ(attributes.GetPrecision(), 3);
  EXPECT_EQ(attributes.GetTopFrequencyCount(), 4);
  EXPECT_EQ(attributes.GetPowerMarkerColor().Value(), 255u);
  EXPECT_EQ(attributes.GetFreqRangesColor().Value(), 0x80FFFFu);
  EXPECT_TRUE(attributes.GetShowGridLines().Value());
  EXPECT_FALSE(attributes.GetSwapAxes().Value());
  double min = -1, max = -1;
  attributes.GetFreqAxisRange(min, max);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 1000000000.0);
  EXPECT_EQ(attributes.GetFreqAxisRangeType(), AFT_EntireRange);
  double threshold = 0;
  PowerUnitsEnums unit = PowerDB;
  attributes.GetNoiseThreshold(threshold, unit);
  EXPECT_EQ(threshold, 0.0001);
  EXPECT_EQ(unit, PowerLinear);
  EXPECT_TRUE(attributes.GetPassFailAnalysis().Value().IsEqual(CqzSPECJITDataPassFailAnalysis()));
  EXPECT_EQ(attributes.GetFreqRanges().Value().GetCount(), 0);
  attributes.PublishAll();
  EXPECT_EQ(attributes.GetFreqRanges().Value().GetCount(), 8);
}

TEST(SpecJitAttributes, CheckedSettersRefuseAndKeepTheOldValue) {
  struct Case {
    const char* what;
    std::function<void(Attributes&)> set;
    HRESULT code;
  } cases[] = {
      {"top count 0", [](Attributes& a) { a.SetTopFrequencyCount(0); }, S_OK},
      {"top count 16", [](Attributes& a) { a.SetTopFrequencyCount(16); }, S_OK},
      {"top count 17", [](Attributes& a) { a.SetTopFrequencyCount(17); }, NqzSPECJIT::kTopFrequencyCountInvalid},
      {"top count -1", [](Attributes& a) { a.SetTopFrequencyCount(-1); }, NqzSPECJIT::kTopFrequencyCountInvalid},
      {"axis 5..5", [](Attributes& a) { a.SetFreqAxisRange(5.0, 5.0); }, S_OK},
      {"axis 6..5", [](Attributes& a) { a.SetFreqAxisRange(6.0, 5.0); }, NqzSPECJIT::kAxisRangeInvalid},
      {"axis -1..5", [](Attributes& a) { a.SetFreqAxisRange(-1.0, 5.0); }, NqzSPECJIT::kAxisRangeInvalid},
      {"noise -3 dB", [](Attributes& a) { a.SetNoiseThreshold(-3.0, PowerDB); }, S_OK},
      {"noise -3 linear", [](Attributes& a) { a.SetNoiseThreshold(-3.0, PowerLinear); },
       NqzSPECJIT::kNoiseThresholdInvalid},
      {"noise unit 7", [](Attributes& a) { a.SetNoiseThreshold(-3.0, 7); }, S_OK},
      {"reference 0", [](Attributes& a) { a.SetRelativeReferenceFrequency(0.0); }, S_OK},
      {"reference -1", [](Attributes& a) { a.SetRelativeReferenceFrequency(-1.0); },
       NqzSPECJIT::kRelativeReferenceInvalid},
  };
  for (const Case& c : cases) {
    Attributes attributes;
    EXPECT_EQ(Thrown([&] { c.set(attributes); }), c.code) << c.what;
    if (c.code == S_OK) continue;
    double min = 0, max = 0, threshold = 0;
    PowerUnitsEnums unit = PowerDB;
    attributes.GetFreqAxisRange(min, max);
    attributes.GetNoiseThreshold(threshold, unit);
    EXPECT_EQ(attributes.GetTopFrequencyCount(), 4) << c.what;
    EXPECT_EQ(max, 1000000000.0) << c.what;
    EXPECT_EQ(threshold, 0.0001) << c.what;
    EXPECT_EQ(attributes.GetRelativeReferenceFrequency(), 1000000.0) << c.what;
  }
  Attributes unchanged;
  unchanged.SetNoiseThreshold(-3.0, 7);
  EXPECT_EQ(unchanged.GetNoiseThresholdLinear(), 0.0001);
}

TEST(SpecJitAttributes, NoiseThresholdAsLinearPower) {
  Attributes attributes;
  attributes.SetNoiseThreshold(-30.0, PowerDB);
  EXPECT_DOUBLE_EQ(attributes.GetNoiseThresholdLinear(), 0.001);
  double value = 0;
  PowerUnitsEnums unit = PowerLinear;
  attributes.GetNoiseThreshold(value, unit);
  EXPECT_EQ(value, -30.0);
  EXPECT_EQ(unit, PowerDB);
  attributes.SetNoiseThreshold(0.25, PowerLinear);
  EXPECT_EQ(attributes.GetNoiseThresholdLinear(), 0.25);
}

// Every persisted attribute away from its default.
void Change(Attributes& a) {
  a.GetPowerMarkerColor().SetValue(0x010203);
  a.GetFreqRangesColor().SetValue(0x040506);
  a.GetGridColor().SetValue(0x070809);
  a.GetLogScale().SetValue(false);
  a.SetNoiseThreshold(-42.5, PowerDB);
  a.GetViewType().SetValue(RelRefPowerVsFreq);
  a.SetRelativeReferenceFrequency(2.5e6);
  a.GetSwapAxes().SetValue(true);
  a.GetDisplayPowerUnits().SetValue(PowerDB);
  a.SetPrecision(6);
  a.SetTopFrequencyCount(16);
  CqzSPECJITDataPassFailAnalysis limits;
  limits.SetUse(PFE_NoisePower, 1);
  limits.SetBERMaximum(1e-9);
  a.GetPassFailAnalysis().SetValue(limits);
  CqzSPECJITFreqRangeAttributes ranges;
  ranges.Reset();
  ranges.SetRangeMidBandwidth(3, 1e6, 2e5);
  ranges.SetRangeEnabled(3, true);
  a.GetFreqRanges().SetValue(ranges);
  a.SetFreqAxisRange(10.0, 1e7);
  a.SetFreqAxisRangeType(AFT_ZoomMinMax);
}

TEST(SpecJitAttributes, RecordRoundTripsEverySetting) {
  Attributes saved;
  Change(saved);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, kVersion), S_OK);
  // Shared part; colours and scale; framed threshold; view, reference, swap, units, precision,
  // count; framed limits (471 bytes); framed ranges (204 bytes); axis range.
  constexpr unsigned kTags = 32;
  EXPECT_EQ(stream.Size(), 27u + 13u + (kTags + 12u) + 4u + 8u + 1u + 12u + (kTags + 471u) + (kTags + 204u) + 20u);
  stream.Rewind();
  Attributes loaded;
  ASSERT_EQ(loaded.PersistLoad(stream, kVersion), S_OK);
  EXPECT_EQ(loaded.GetPowerMarkerColor().Value(), 0x010203u);
  EXPECT_EQ(loaded.GetFreqRangesColor().Value(), 0x040506u);
  EXPECT_EQ(loaded.GetGridColor().Value(), 0x070809u);
  EXPECT_FALSE(loaded.GetLogScale().Value());
  EXPECT_TRUE(loaded.GetNoiseThresholdSubject().Value().Equals(saved.GetNoiseThresholdSubject().Value()));
  EXPECT_EQ(loaded.GetViewType().Value(), RelRefPowerVsFreq);
  EXPECT_EQ(loaded.GetRelativeReferenceFrequency(), 2.5e6);
  EXPECT_TRUE(loaded.GetSwapAxes().Value());
  EXPECT_EQ(loaded.GetDisplayPowerUnits().Value(), PowerDB);
  EXPECT_EQ(loaded.GetPrecision(), 6);
  EXPECT_EQ(loaded.GetTopFrequencyCount(), 16);
  EXPECT_TRUE(loaded.GetPassFailAnalysis().Value().IsEqual(saved.GetPassFailAnalysis().Value()));
  EXPECT_TRUE(loaded.GetFreqRanges().Value().Equals(saved.GetFreqRanges().Value()));
  EXPECT_TRUE(loaded.GetFreqAxisRangeSubject().Value() == saved.GetFreqAxisRangeSubject().Value());
}

TEST(SpecJitAttributes, LoadNotifiesSimpleValuesButNotTheRangesItReadsInPlace) {
  Attributes saved;
  Change(saved);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream, TRUE, kVersion), S_OK);
  stream.Rewind();

  Attributes loaded;
  loaded.PublishAll();
  NotificationCount view(loaded.GetViewType());
  NotificationCount ranges(loaded.GetFreqRanges());
  ASSERT_EQ(loaded.PersistLoad(stream, kVersion), S_OK);
  EXPECT_EQ(view.count(), 1);
  EXPECT_EQ(ranges.count(), 0);
  EXPECT_TRUE(loaded.GetFreqRanges().Value().GetRangeEnabled(3));
}

TEST(SpecJitAttributes, DamagedRecordStopsAtTheFailingPart) {
  Attributes saved;
  Change(saved);
  MemStream full;
  ASSERT_EQ(saved.PersistSave(full, TRUE, kVersion), S_OK);
  std::vector<std::uint8_t> bytes = full.Bytes();
  bytes[27 + 13 + 3] ^= 0x20;  // inside the threshold's opening tag
  MemStream damaged;
  damaged.Append(bytes);
  damaged.Rewind();
  Attributes loaded;
  EXPECT_EQ(loaded.PersistLoad(damaged, kVersion), static_cast<HRESULT>(0x80030109u));
  EXPECT_FALSE(loaded.GetLogScale().Value());                 // read before the failure
  EXPECT_EQ(loaded.GetViewType().Value(), AbsPowerVsFreq);    // after it: untouched
  EXPECT_EQ(loaded.GetTopFrequencyCount(), 4);
}

}  // namespace
