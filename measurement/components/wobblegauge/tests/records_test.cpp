// records_test.cpp - spectrum points, display cells, range results and top frequencies: their
// construction, cell accumulation and stored bytes
#include <gtest/gtest.h>

#include <cstring>

#include "memstream.h"
#include "wobblegauge/qzSPECJITDataPoint.h"

namespace {

// A single point is at once the first, smallest and largest of its cell, so both pairs of bounds
// are set from it and the sum equals its power.
TEST(SpecJitRecords, CellFromOnePointHoldsItAsBothBounds) {
  const CqzSPECJITReducedDataPoint cell(100.0f, 0.5f);
  EXPECT_EQ(cell.pointCount, 1);
  EXPECT_EQ(cell.powerSum, 0.5);
  EXPECT_EQ(cell.power, 0.5f);
  EXPECT_EQ(cell.firstFrequency, 100.0f);
  for (const CqzSPECJITOptionalFloat* bound : {&cell.minPower, &cell.maxPower}) {
    EXPECT_TRUE(bound->set);
    EXPECT_EQ(bound->value, 0.5f);
  }
  for (const CqzSPECJITOptionalFloat* bound : {&cell.minFrequency, &cell.maxFrequency}) {
    EXPECT_TRUE(bound->set);
    EXPECT_EQ(bound->value, 100.0f);
  }
  EXPECT_EQ(CqzSPECJITDataPoint().power, 1.0f);
}

// The sum is 2 + 2 + 0.25 + 4 = 8.25, exact in binary. power and firstFrequency stay those of the
// constructor's point even when later points lie lower or higher, while the bounds widen in both
// directions.
TEST(SpecJitRecords, AddedPointsWidenTheBoundsAndKeepTheFirstPoint) {
  CqzSPECJITReducedDataPoint cell(200.0f, 2.0f);
  cell.AddPoint(300.0f, 2.0f);  // equal to the maximum: unchanged
  cell.AddPoint(100.0f, 0.25f);
  cell.AddPoint(400.0f, 4.0f);
  EXPECT_EQ(cell.pointCount, 4);
  EXPECT_EQ(cell.powerSum, 8.25);
  EXPECT_EQ(cell.power, 2.0f);
  EXPECT_EQ(cell.firstFrequency, 200.0f);
  EXPECT_EQ(cell.minPower.value, 0.25f);
  EXPECT_EQ(cell.maxPower.value, 4.0f);
  EXPECT_EQ(cell.minFrequency.value, 100.0f);
  EXPECT_EQ(cell.maxFrequency.value, 400.0f);

  // A default cell's bounds are unset and simply take the first added point.
  CqzSPECJITReducedDataPoint empty;
  // The negative power shows why the bounds carry a set flag: measured against a plain zero start,
  // the maximum would stay 0 and never become -1.
  empty.AddPoint(50.0f, -1.0f);
  EXPECT_TRUE(empty.maxPower.set);
  EXPECT_EQ(empty.maxPower.value, -1.0f);
  EXPECT_EQ(empty.minFrequency.value, 50.0f);
}

TEST(SpecJitRecords, GatheredCellReadsAsItsReducedPoint) {
  // In order: first power, point count, power sum, lowest and highest frequency, smallest and
  // largest power. The gathered cell has no separate first frequency; its lowest, 100, serves as
  // both, which holds as long as points are gathered in rising frequency.
  const CqzSPECJITCell gathered{2.0f, 3, 6.5, 100.0f, 300.0f, 0.5f, 4.0f};
  const CqzSPECJITReducedDataPoint cell = gathered;
  CqzSPECJITReducedDataPoint added(100.0f, 2.0f);
  added.AddPoint(200.0f, 4.0f);
  added.AddPoint(300.0f, 0.5f);
  EXPECT_EQ(cell.power, added.power);
  EXPECT_EQ(cell.pointCount, added.pointCount);
  EXPECT_EQ(cell.powerSum, added.powerSum);
  EXPECT_EQ(cell.firstFrequency, added.firstFrequency);
  // Both arrays list the bounds in the same order, because the loop compares them by position.
  const CqzSPECJITOptionalFloat* built[] = {&cell.minPower, &cell.maxPower, &cell.minFrequency, &cell.maxFrequency};
  const CqzSPECJITOptionalFloat* expected[] = {&added.minPower, &added.maxPower, &added.minFrequency,
                                               &added.maxFrequency};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(built[k]->set) << k;
    EXPECT_EQ(built[k]->value, expected[k]->value) << k;
  }
}

// Takes the record by value, so saving works on a copy and the caller's object can still be
// compared afterwards.
template <class Record>
std::vector<std::uint8_t> Saved(Record record) {
  MemStream stream;
  EXPECT_EQ(record.PersistSave(stream), S_OK);
  return stream.Bytes();
}

TEST(SpecJitRecords, StoredBytesAndRoundTrips) {
  CqzSPECJITFreqRangeData range;
  // Neither 0.1 nor 1/3 is exact in binary, so equality after storing shows that the full eight
  // bytes were kept and not a rounded or float value.
  range.totalPower = 0.1;
  range.peakPower = 1.0 / 3.0;
  std::vector<std::uint8_t> bytes = Saved(range);
  // Two bare doubles, total power first and peak second, with no tag or length around them.
  ASSERT_EQ(bytes.size(), 16u);
  double first = 0, second = 0;
  std::memcpy(&first, bytes.data(), 8);
  std::memcpy(&second, bytes.data() + 8, 8);
  EXPECT_EQ(first, 0.1);
  EXPECT_EQ(second, 1.0 / 3.0);

  MemStream stream;
  CqzSPECJITTopFreqData top(1.234567890123e6, 7.5e-9);
  ASSERT_EQ(top.PersistSave(stream), S_OK);
  ASSERT_EQ(range.PersistSave(stream), S_OK);
  CqzSPECJITReducedDataPoint cell(10.0f, 3.0f);
  cell.AddPoint(20.0f, 9.0f);
  ASSERT_EQ(cell.PersistSave(stream), S_OK);
  // Two records of 16 bytes and a cell of 4: from a reduced cell a single float is stored.
  EXPECT_EQ(stream.Size(), 16u + 16u + 4u);

  stream.Rewind();
  CqzSPECJITTopFreqData topBack;
  CqzSPECJITFreqRangeData rangeBack;
  CqzSPECJITReducedDataPoint cellBack;
  // The records carry nothing that tells them apart, so they must be loaded in the order in which
  // they were saved.
  ASSERT_EQ(topBack.PersistLoad(stream), S_OK);
  ASSERT_EQ(rangeBack.PersistLoad(stream), S_OK);
  ASSERT_EQ(cellBack.PersistLoad(stream), S_OK);
  EXPECT_EQ(topBack.frequency, top.frequency);
  EXPECT_EQ(topBack.power, top.power);
  EXPECT_EQ(rangeBack.totalPower, range.totalPower);
  EXPECT_EQ(rangeBack.peakPower, range.peakPower);
  EXPECT_EQ(cellBack.power, 3.0f);  // only the first power is stored
  // The count, like the sum and bounds, is not in the stream; a loaded cell keeps the default 0
  // and cannot be used for averages.
  EXPECT_EQ(cellBack.pointCount, 0);
}

TEST(SpecJitRecords, ShortStreamFailsAndKeepsUnreadFields) {
  MemStream stream;
  const double total = 5.0;
  stream.Append(std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&total),
                                          reinterpret_cast<const std::uint8_t*>(&total) + 8));
  // Three bytes of the second double bring the stream to 11 of the 16 bytes needed, so the load
  // ends in the middle of a field.
  stream.Append({1, 2, 3});
  stream.Rewind();
  CqzSPECJITFreqRangeData range;
  range.peakPower = 9.0;
  EXPECT_TRUE(FAILED(range.PersistLoad(stream)));
  // A failed load is not undone: the total had been read and is already replaced, while the peak
  // keeps its 9.0. Callers cannot count on the old record after a failure.
  EXPECT_EQ(range.totalPower, 5.0);
  EXPECT_EQ(range.peakPower, 9.0);
}

}  // namespace
