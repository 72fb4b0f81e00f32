// freqranges_test.cpp - frequency bands by edges and by mid and bandwidth, refusals, equality
// and the stored list
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "memstream.h"
#include "thrown.h"
#include "wobblegauge/qzSPECJITErrors.h"
#include "wobblegauge/qzSPECJITFreqRange.h"

namespace {

// A new attributes object holds no ranges. Reset creates the eight that the index-based setters
// need, so the tests start from this helper.
CqzSPECJITFreqRangeAttributes EightRanges() {
  CqzSPECJITFreqRangeAttributes ranges;
  ranges.Reset();
  return ranges;
}

TEST(SpecJitFreqRanges, ResetGivesEightDefaultRanges) {
  CqzSPECJITFreqRangeAttributes ranges;
  EXPECT_EQ(ranges.GetCount(), 0);
  ranges = EightRanges();
  ASSERT_EQ(ranges.GetCount(), 8);
  for (int i = 0; i < 8; ++i) {
    const CqzSPECJITFreqRange& range = ranges.GetRange(i);
    EXPECT_FALSE(range.enabled);
    EXPECT_EQ(range.minFrequency, 0.0);
    EXPECT_EQ(range.maxFrequency, 0.0);
    EXPECT_EQ(range.powerType, FRP_TotalPower);
    EXPECT_EQ(range.rangeType, FRT_MinMax);
  }
}

// Range 0 is set to 1 and 2 before each row, so a refused call must leave exactly these edges
// behind.
TEST(SpecJitFreqRanges, SettersStoreEdgesOrRefuseAndChangeNothing) {
  // The two numbers are mid and bandwidth when midBandwidth is set, otherwise minimum and maximum.
  // Mid 1000 with bandwidth 200 is stored as 1000 - 100 = 900 and 1000 + 100 = 1100. Signs are
  // checked on the numbers passed in, so mid 50 with bandwidth 200 is accepted and stored as -50
  // and 150. The values are checked before the index, as the last row shows.
  struct Case {
    const char* what;
    bool midBandwidth;
    int index;
    double first, second;
    HRESULT code;
    double min, max;  // the stored edges afterwards
  } cases[] = {
      {"mid 1000 bandwidth 200", true, 0, 1000.0, 200.0, S_OK, 900.0, 1100.0},
      {"mid below half the bandwidth", true, 0, 50.0, 200.0, S_OK, -50.0, 150.0},
      {"negative bandwidth", true, 0, 50.0, -1.0, NqzSPECJIT::kRangeMidBandwidthInvalid, 1.0, 2.0},
      {"negative mid", true, 0, -5.0, 1.0, NqzSPECJIT::kRangeMidBandwidthInvalid, 1.0, 2.0},
      {"equal edges", false, 0, 10.0, 10.0, S_OK, 10.0, 10.0},
      {"maximum below minimum", false, 0, 10.0, 9.0, NqzSPECJIT::kRangeMinMaxInvalid, 1.0, 2.0},
      {"negative minimum", false, 0, -1.0, 9.0, NqzSPECJIT::kRangeMinMaxInvalid, 1.0, 2.0},
      {"index 8 of eight", false, 8, 1.0, 2.0, NqzSPECJIT::kRangeIndexOutOfRange, 1.0, 2.0},
      {"index -1", true, -1, 1.0, 2.0, NqzSPECJIT::kRangeIndexOutOfRange, 1.0, 2.0},
      {"bad values before a bad index", false, 8, 3.0, 2.0, NqzSPECJIT::kRangeMinMaxInvalid, 1.0, 2.0},
  };
  for (const Case& c : cases) {
    // A fresh list for each row keeps one row's stored edges out of the next.
    CqzSPECJITFreqRangeAttributes ranges = EightRanges();
    ranges.SetRangeMinMax(0, 1.0, 2.0);
    // The setters report a refusal by throwing its code. Thrown turns that into a value, and a
    // call that throws nothing is expected to give S_OK.
    const HRESULT code = Thrown([&] {
      if (c.midBandwidth)
        ranges.SetRangeMidBandwidth(c.index, c.first, c.second);
      else
        ranges.SetRangeMinMax(c.index, c.first, c.second);
    });
    EXPECT_EQ(code, c.code) << c.what;
    double min = 0, max = 0;
    // Range 0 is read back even in the rows that use index 8 or -1, which shows that a bad index
    // does not touch a neighbouring range.
    ranges.GetRangeMinMax(0, min, max);
    EXPECT_EQ(min, c.min) << c.what;
    EXPECT_EQ(max, c.max) << c.what;
  }
}

// The getter works from the stored edges: 900 and 1100 give back (900 + 1100) / 2 = 1000 and 1100
// - 900 = 200.
TEST(SpecJitFreqRanges, MidBandwidthComesBackFromTheEdges) {
  CqzSPECJITFreqRangeAttributes ranges = EightRanges();
  ranges.SetRangeMidBandwidth(0, 1000.0, 200.0);
  double mid = 0, bandwidth = 0;
  ranges.GetRangeMidBandwidth(0, mid, bandwidth);
  EXPECT_EQ(mid, 1000.0);
  EXPECT_EQ(bandwidth, 200.0);
  EXPECT_EQ(Thrown([&] { ranges.GetRangeMidBandwidth(8, mid, bandwidth); }), NqzSPECJIT::kRangeIndexOutOfRange);
  EXPECT_EQ(Thrown([&] { ranges.SetRangeEnabled(-1, true); }), NqzSPECJIT::kRangeIndexOutOfRange);
}

TEST(SpecJitFreqRanges, EqualityCoversLengthAndEveryField) {
  CqzSPECJITFreqRangeAttributes a = EightRanges(), b = EightRanges();
  EXPECT_TRUE(a.Equals(b));
  b.SetRangePowerType(3, FRP_PeakPower);
  EXPECT_FALSE(a.Equals(b));
  // The copy undoes the change to range 3, so the next inequality can come only from the type of
  // range 7.
  b = a;
  b.SetRangeType(7, FRT_MidBandwidth);
  EXPECT_FALSE(a.Equals(b));
  // An empty list differs from eight default ranges by its length alone.
  EXPECT_FALSE(a.Equals(CqzSPECJITFreqRangeAttributes()));
}

// The stored form is a 4-byte count followed by 25 bytes for each range: two doubles, one byte for
// enabled and two 4-byte enums. Eight ranges give 4 + 8 * 25 = 204 bytes. Stored data depends on
// this layout, so a change in field order or size breaks the test.
TEST(SpecJitFreqRanges, StoredListOfEightTakes204BytesAndLoadsBack) {
  CqzSPECJITFreqRangeAttributes saved = EightRanges();
  saved.SetRangeMinMax(1, 100.0, 2e6);
  saved.SetRangeEnabled(1, true);
  saved.SetRangePowerType(1, FRP_PeakPower);
  saved.SetRangeType(1, FRT_MidBandwidth);
  MemStream stream;
  ASSERT_EQ(saved.PersistSave(stream), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  ASSERT_EQ(bytes.size(), 204u);
  std::int32_t count = 0;
  std::memcpy(&count, bytes.data(), 4);
  EXPECT_EQ(count, 8);
  // Range 1 starts behind the count and the 25 bytes of range 0. Within it the maximum is at
  // offset 8, enabled at 16, the power type at 17 and the range type at 21.
  const std::uint8_t* second = bytes.data() + 4 + 25;
  double max = 0;
  std::memcpy(&max, second + 8, 8);
  EXPECT_EQ(max, 2e6);
  EXPECT_EQ(second[16], 1);
  std::int32_t power = 0, type = 0;
  // The enums lie at odd offsets, so they are copied out and not read through a cast pointer.
  std::memcpy(&power, second + 17, 4);
  std::memcpy(&type, second + 21, 4);
  EXPECT_EQ(power, FRP_PeakPower);
  EXPECT_EQ(type, FRT_MidBandwidth);

  CqzSPECJITFreqRangeAttributes loaded;
  ASSERT_EQ(loaded.PersistLoad(stream), S_OK);
  EXPECT_TRUE(loaded.Equals(saved));
}

// A count of 9 is above the limit of eight even though nine ranges follow, -1 is below zero, and 3
// promises 75 bytes where only 50 follow. The last case shows that the ranges are read in full
// before they replace the list.
TEST(SpecJitFreqRanges, DamagedCountsAreRefusedBeforeTheListChanges) {
  struct Case {
    std::int32_t count;
    int rangesFollowing;
  } cases[] = {{9, 9}, {-1, 0}, {3, 2}};
  for (const Case& c : cases) {
    MemStream stream;
    stream.Append(std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&c.count),
                                            reinterpret_cast<const std::uint8_t*>(&c.count) + 4));
    stream.Append(std::vector<std::uint8_t>(25u * static_cast<unsigned>(c.rangesFollowing), 0));
    stream.Rewind();
    CqzSPECJITFreqRangeAttributes ranges = EightRanges();
    // One enabled range makes the list differ from the defaults, so a load that reset it would be
    // noticed as well as one that emptied it.
    ranges.SetRangeEnabled(2, true);
    const CqzSPECJITFreqRangeAttributes before = ranges;
    // The code is the storage error STG_E_DOCFILECORRUPT, used for a bad count and for a stream
    // that ends too early alike.
    EXPECT_EQ(ranges.PersistLoad(stream), static_cast<HRESULT>(0x80030109u)) << c.count;
    EXPECT_TRUE(ranges.Equals(before)) << c.count;
  }
}

}  // namespace
