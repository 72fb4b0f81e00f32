// arrayread_test.cpp - records read from a component's two-dimensional variant array: fields in
// array order at their offsets, flags as one byte or four bytes 1 or 0, longs as four bytes, the
// bytes between left alone; values read as floats, one per item
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "com/safearray.h"
#include "measapi/arrayread.h"

namespace {

struct Point {
  double first;
  double second;
  unsigned char flag;
};
const measapi::RecordField kPointFields[] = {{offsetof(Point, first), measapi::FieldKind::kDouble},
                                             {offsetof(Point, second), measapi::FieldKind::kDouble},
                                             {offsetof(Point, flag), measapi::FieldKind::kFlagByte}};
const measapi::RecordLayout kPoint{sizeof(Point), kPointFields, 3};

// An array of items rows of (item + 0.5, item * 10, flag) as a component builds it: the item index
// varies fastest. Put replaces an element by one of the given type.
struct PointArray {
  explicit PointArray(LONG items) {
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(items), 0}, {3, 0}};
    VariantInit(&data);
    data.vt = VT_ARRAY | VT_VARIANT;
    data.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (LONG item = 0; item < items; ++item) {
      Put(item, 0, VT_R8, item + 0.5);
      Put(item, 1, VT_R8, item * 10.0);
      Put(item, 2, VT_BOOL, item % 2 == 0 ? VARIANT_TRUE : VARIANT_FALSE);
    }
  }
  ~PointArray() { VariantClear(&data); }
  void Put(LONG item, LONG field, VARTYPE type, double value) {
    VARIANT element;
    VariantInit(&element);
    element.vt = type;
    if (type == VT_R8)
      element.dblVal = value;
    else if (type == VT_I4)
      element.lVal = static_cast<LONG>(value);
    else
      element.boolVal = static_cast<VARIANT_BOOL>(value);
    LONG indices[2] = {item, field};
    SafeArrayPutElement(data.parray, indices, &element);
  }
  VARIANT data;
};

TEST(ArrayReadTest, FillsAsManyRecordsAsTheCountSaysAndLeavesThePaddingAlone) {
  PointArray array(4);
  Point points[4];
  std::memset(points, 0xA5, sizeof points);
  const std::int32_t returned = 3;
  EXPECT_EQ(measapi::ReadRecords(array.data, returned, S_FALSE, kPoint, points), S_OK);
  for (int item = 0; item < 3; ++item) {
    EXPECT_EQ(points[item].first, item + 0.5);
    EXPECT_EQ(points[item].second, item * 10.0);
    EXPECT_EQ(points[item].flag, item % 2 == 0 ? 1 : 0);  // VARIANT_TRUE arrives as 1
    const auto* bytes = reinterpret_cast<const unsigned char*>(&points[item]);
    for (std::size_t at = offsetof(Point, flag) + 1; at < sizeof(Point); ++at) EXPECT_EQ(bytes[at], 0xA5) << at;
  }
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&points[3])[0], 0xA5);
}

// A record that begins with its flag as a 32-bit integer, then a long, then a double.
struct Interval {
  std::int32_t flag;
  std::int32_t number;
  double value;
};
const measapi::RecordField kIntervalFields[] = {{offsetof(Interval, flag), measapi::FieldKind::kFlagLong},
                                                {offsetof(Interval, number), measapi::FieldKind::kLong},
                                                {offsetof(Interval, value), measapi::FieldKind::kDouble}};
const measapi::RecordLayout kInterval{sizeof(Interval), kIntervalFields, 3};

TEST(ArrayReadTest, AFlagAsAnIntegerIsOneOrZeroInFourBytesAndALongKeepsItsValue) {
  PointArray array(3);
  const VARIANT_BOOL flags[3] = {VARIANT_TRUE, VARIANT_FALSE, 2};
  const LONG numbers[3] = {-7, 0x12345678, 3};
  for (LONG item = 0; item < 3; ++item) {
    array.Put(item, 0, VT_BOOL, flags[item]);
    array.Put(item, 1, VT_I4, numbers[item]);
    array.Put(item, 2, VT_R8, item * 1.5);
  }
  Interval intervals[3];
  std::memset(intervals, 0xA5, sizeof intervals);
  EXPECT_EQ(measapi::ReadRecords(array.data, 3, S_FALSE, kInterval, intervals), S_OK);
  const std::int32_t expectedFlags[3] = {1, 0, 1};
  for (int item = 0; item < 3; ++item) {
    EXPECT_EQ(intervals[item].flag, expectedFlags[item]) << item;  // all four bytes written
    EXPECT_EQ(intervals[item].number, numbers[item]) << item;
    EXPECT_EQ(intervals[item].value, item * 1.5) << item;
  }
}

TEST(ArrayReadTest, ALongCarriedAsADoubleIsTruncatedTowardZero) {
  PointArray array(5);
  const double numbers[5] = {7.9, -7.9, 0.0, 1e12, -1e12};
  const std::int32_t expected[5] = {7, -7, 0, 2147483647, -2147483647 - 1};
  for (LONG item = 0; item < 5; ++item) array.Put(item, 1, VT_R8, numbers[item]);
  Interval intervals[5];
  EXPECT_EQ(measapi::ReadRecords(array.data, 5, S_FALSE, kInterval, intervals), S_OK);
  for (int item = 0; item < 5; ++item) EXPECT_EQ(intervals[item].number, expected[item]) << numbers[item];
}

TEST(ArrayReadTest, NoItemReadGivesTheMethodsResultAndAFailedReadItsStatus) {
  PointArray array(2);
  Point points[3];
  std::memset(points, 0xA5, sizeof points);
  EXPECT_EQ(measapi::ReadRecords(array.data, 0, E_FAIL, kPoint, points), E_FAIL);
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(points)[0], 0xA5);
  // A count beyond the array: the last item's read fails and that is the result.
  EXPECT_LT(measapi::ReadRecords(array.data, 3, S_OK, kPoint, points), 0);
  VARIANT empty;
  VariantInit(&empty);
  EXPECT_LT(measapi::ReadRecords(empty, 1, S_OK, kPoint, points), 0);
}

TEST(ArrayReadTest, ValuesArriveAsTheNearestFloatsFourBytesApart) {
  PointArray array(4);
  array.Put(1, 0, VT_R8, 0.1);  // not a float exactly
  float values[4] = {-1, -1, -1, -1};
  EXPECT_EQ(measapi::ReadFloats(array.data, 3, S_FALSE, values), S_OK);
  EXPECT_EQ(values[0], 0.5f);
  EXPECT_EQ(values[1], 0.1f);
  EXPECT_EQ(values[2], 2.5f);
  EXPECT_EQ(values[3], -1.0f);
  EXPECT_EQ(reinterpret_cast<char*>(&values[2]) - reinterpret_cast<char*>(&values[1]), 4);
}

TEST(ArrayReadTest, AFailedMethodLeavesTheValuesAndAFailedElementStopsTheRead) {
  PointArray array(2);
  float values[3] = {-1, -1, -1};
  // The method's failure is the result, with its data not read.
  EXPECT_EQ(measapi::ReadFloats(array.data, 2, E_FAIL, values), E_FAIL);
  EXPECT_EQ(values[0], -1.0f);
  // No items: the method's result.
  EXPECT_EQ(measapi::ReadFloats(array.data, 0, S_FALSE, values), S_FALSE);
  // A count beyond the array: the values before the failing element are written.
  EXPECT_LT(measapi::ReadFloats(array.data, 3, S_OK, values), 0);
  EXPECT_EQ(values[1], 1.5f);
  EXPECT_EQ(values[2], -1.0f);
  // Items numbered from 1: the first item's element is not there.
  values[0] = -1;
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {1, 0}};
  VARIANT shifted;
  VariantInit(&shifted);
  shifted.vt = VT_ARRAY | VT_VARIANT;
  shifted.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  EXPECT_LT(measapi::ReadFloats(shifted, 1, S_OK, values), 0);
  EXPECT_EQ(values[0], -1.0f);
  VariantClear(&shifted);
  VARIANT empty;
  VariantInit(&empty);
  EXPECT_LT(measapi::ReadFloats(empty, 1, S_OK, values), 0);
}

}  // namespace
