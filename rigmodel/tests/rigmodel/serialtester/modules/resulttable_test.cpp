// resulttable_test.cpp - the serial tester's result table: reset, periods, fetch subs, record
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Table = LumiResultTable;

// Checks the result table by itself, without an application. Most tests first fill it with row *
// 100 + index, so a misplaced value tells where it came from: 107 is entry 7 of row 1. They then
// reset it, begin a period, publish or copy it out, and compare cell by cell. Row 0 is the current
// period, row 1 the previous one and row 2 the momentary values; entries 4 to 7 become not
// available, instead of 0, when a row is cleared.
bool BurstEntry(int index) { return index >= 4 && index <= 7; }

// Every entry holds a value that names its row and index.
void FillRows(Table& table) {
  for (int row = 0; row < Table::kRows; ++row)
    for (int index = 0; index < Table::kEntries; ++index)
      table.SetValue(row, index, row * 100 + index, true);
}

TEST(LumiResultTable, ResetLeavesZerosTheMarkerAndUnavailableBurstEntries) {
  Table table;
  FillRows(table);
  table.Reset();
  unsigned char record[Table::kRecordSize];
  std::size_t size = 0;
  table.CopyOut(record, size);
  std::uint32_t marker = 0;
  // The marker is the first four bytes of the record. It is copied out because a byte buffer need
  // not be aligned for an integer.
  std::memcpy(&marker, record, 4);
  EXPECT_EQ(marker, 987654321u);
  for (int row = 0; row < Table::kRows; ++row)
    for (int index = 0; index < Table::kEntries; ++index) {
      const double value = table.GetValue(row, index);
      if (BurstEntry(index)) EXPECT_TRUE(Table::IsNotAvailable(value)) << row << "," << index;
      else EXPECT_EQ(value, 0.0) << row << "," << index;
    }
}

TEST(LumiResultTable, BeginPeriodMakesTheEndedRowThePreviousOne) {
  Table table;
  FillRows(table);
  // Row 0 moves to row 1 and a cleared row takes its place. Entry 9, for example, goes from 9,
  // 109, 209 to 0, 9, 209, so 109 is gone.
  table.BeginPeriod();
  for (int index = 0; index < Table::kEntries; ++index) {
    EXPECT_EQ(table.GetValue(Table::kPrevious, index), index) << "the ended row 0";
    EXPECT_EQ(table.GetValue(Table::kMomentary, index), 200 + index) << "untouched";
    if (BurstEntry(index)) EXPECT_TRUE(Table::IsNotAvailable(table.GetValue(Table::kCurrent, index)));
    else EXPECT_EQ(table.GetValue(Table::kCurrent, index), 0.0) << "the former row 1 is dropped";
  }
}

TEST(LumiResultTable, IndexesOutsideTheRowsChangeNothingAndReadNotAvailable) {
  Table table;
  FillRows(table);
  // Index 35 is one past the last entry. If rows lie one after the other, an unchecked write there
  // would land in entry 0 of row 1, which the loop below would see as 1 where it expects 100.
  // Neither value of the last argument lets a bad index through.
  table.SetValue(0, 35, 1.0, true);
  table.SetValue(3, 0, 1.0, false);
  table.SetValue(-1, 0, 1.0, true);
  for (int row = 0; row < Table::kRows; ++row)
    for (int index = 0; index < Table::kEntries; ++index)
      EXPECT_EQ(table.GetValue(row, index), row * 100 + index);
  EXPECT_TRUE(Table::IsNotAvailable(table.GetValue(0, 35)));
  EXPECT_TRUE(Table::IsNotAvailable(table.GetValue(0, -1)));
  EXPECT_FALSE(Table::IsNotAvailable(9.9100001e37));
}

// The second range repeats the first one 34 codes higher: 135 reads entry 7 of row 0, and 169 the
// same entry of row 1, hence 107. Codes such as 141 and 175 both give 220 because they read row 2
// in either range. Codes 137 and 171 lie inside the ranges and still give 0.
TEST(LumiResultTable, FetchSubsNameTheirEntries) {
  Table table;
  FillRows(table);
  struct Case {
    int subCode;
    float value;  // row * 100 + index, or 0
  };
  const Case cases[] = {
      {135, 7},   {136, 4},   {137, 0},   {138, 5},   {139, 6},   {140, 20},  {141, 220},
      {142, 18},  {143, 21},  {144, 9},   {145, 8},   {146, 10},  {147, 11},  {148, 13},
      {149, 12},  {150, 14},  {151, 15},  {152, 24},  {153, 25},  {154, 26},  {155, 27},
      {156, 28},  {157, 1},   {158, 201}, {159, 23},  {160, 22},  {161, 29},  {162, 16},
      {163, 17},  {164, 19},  {165, 229}, {166, 229}, {167, 229},
      // PFETch: the same entries of row 1; the delta subs and the frequencies stay on row 2.
      {169, 107}, {170, 104}, {171, 0},   {172, 105}, {174, 120}, {175, 220}, {191, 101},
      {192, 201}, {198, 119}, {199, 229}, {200, 229}, {201, 229},
      // Outside both ranges.
      {134, 0},   {168, 0},   {202, 0},   {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(table.GetFetchValue(c.subCode), c.value) << c.subCode;
}

TEST(LumiResultTable, RoundCounterAndPublishFillTheirRows) {
  Table source, shared;
  FillRows(source);
  shared.SetValue(Table::kMomentary, 30, 2.5e9, true);
  shared.Publish(source);
  // Has to follow Publish, which brings in the source's entry 0 and would overwrite the counter.
  // The counter goes to rows 0 and 2; row 1 keeps the published 100.
  shared.SetRoundCounter(42);
  EXPECT_EQ(shared.GetValue(Table::kCurrent, 0), 42.0);
  EXPECT_EQ(shared.GetValue(Table::kMomentary, 0), 42.0);
  EXPECT_EQ(shared.GetValue(Table::kPrevious, 0), 100.0);
  EXPECT_EQ(shared.GetValue(Table::kCurrent, 20), 20.0);
  EXPECT_EQ(shared.GetValue(Table::kPrevious, 20), 120.0);
  EXPECT_EQ(shared.GetValue(Table::kMomentary, 30), 2.5e9) << "row 2 is not published";
}

TEST(LumiResultTable, RecordHoldsTheMarkerAndTheRowsInOrder) {
  Table table;
  FillRows(table);
  table.BeginPeriod();  // the record follows the rows, not the buffers
  // Eight spare bytes with a known pattern follow the record, so writing too far changes byte 844.
  std::vector<unsigned char> record(Table::kRecordSize + 8, 0xEE);
  std::size_t size = 0;
  table.CopyOut(record.data(), size);
  // 4 bytes of marker and 3 * 35 doubles of 8 bytes: 4 + 840 = 844.
  EXPECT_EQ(size, 844u);
  EXPECT_EQ(record[844], 0xEE) << "nothing past the record";
  for (int row = 0; row < Table::kRows; ++row)
    for (int index = 0; index < Table::kEntries; ++index) {
      double value = 0;
      // Row 1, entry 0 lies at 4 + 35 * 8 = 284. The marker puts the doubles off an 8 byte
      // boundary, so they are copied and not read in place.
      std::memcpy(&value, record.data() + 4 + (row * 35 + index) * 8, 8);
      EXPECT_EQ(value, table.GetValue(row, index)) << row << "," << index;
    }
}

TEST(LumiResultTable, TextHoldsOneHundredAndFiveNumbersInThreeRows) {
  Table table;
  FillRows(table);
  Dstring text;
  table.FormatText(text);
  std::stringstream rows(std::string(text.c_str()));
  std::string row;
  int rowCount = 0;
  while (std::getline(rows, row, ';')) {
    std::stringstream entries(row);
    std::string entry;
    int index = 0;
    while (std::getline(entries, entry, ',')) {
      // Parsing loses nothing, because the largest value is 234 and six decimals hold it exactly:
      // 2.340000e+02.
      EXPECT_EQ(std::stod(entry), rowCount * 100 + index) << entry;
      ++index;
    }
    EXPECT_EQ(index, 35);
    ++rowCount;
  }
  EXPECT_EQ(rowCount, 3);
  EXPECT_NE(std::string(text.c_str()).find("1.000000e+00,"), std::string::npos) << "%e form";
}

}  // namespace
