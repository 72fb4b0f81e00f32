// checkcaltable_test.cpp - the layout check of calibration table parcels, kind by kind
#include "drivers/calibration/checkcaltable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"

namespace {

// Builds table parcels of each layout; `cell` makes the items of the kind's own tail.
struct Table {
  // Builds a parcel from left to right. The constructor puts down the three items shared by the
  // layouts, name, kind and size; Add returns the table itself, so calls can be chained in layout
  // order.
  DataParcel items;

  Table(unsigned long kind, const char* name = "TABLE") {
    items.append(DataItem(Dstring(name)));
    items.append(DataItem(kind));
    items.append(DataItem(0ul));
  }
  Table& Add(const DataItem& item, unsigned long times = 1) {
    for (unsigned long k = 0; k < times; ++k) items.append(item);
    return *this;
  }
  Table& Words(unsigned long times) { return Add(DataItem(7ul), times); }
  Table& Floats(unsigned long times) { return Add(DataItem(1.5f), times); }
};

const DataItem kWordCell(7ul);
const DataItem kFloatCell(1.5f);
// The value -70000 lies below the smallest word, -32768, so it fits the integer kinds and would be
// refused as a word cell.
const DataItem kIntegerCell(-70000l);

// Kinds 0, 2, 8, 9: n points.
Table Curve(unsigned long kind, unsigned long n, const DataItem& last) {
  // Gives 10 + 2n items. With n = 2: n at index 3, its bound at 4, words at 5 and 6, five floats
  // at 7 to 11, cells at 12 and 13. The refusal cases below change items by these indices, so a
  // new item here would shift them.
  Table t(kind);
  t.Add(DataItem(n)).Add(DataItem(n)).Words(2).Floats(n + 3).Add(last, n);
  return t;
}

// Kinds 1, 6, 7, 10, 11: an n by m matrix.
Table Matrix(unsigned long kind, unsigned long n, unsigned long m, const DataItem& last) {
  // With n = 2 and m = 3: the sizes at index 3 and 4, their bounds at 5 and 6, words at 7 and 8,
  // eight floats at 9 to 16 and six cells at 17 to 22, 23 items together. A size of 0 leaves no
  // cells but still three floats.
  Table t(kind);
  t.Add(DataItem(n)).Add(DataItem(m)).Add(DataItem(n)).Add(DataItem(m)).Words(2);
  t.Floats(n + m + 3).Add(last, n * m);
  return t;
}

// Kinds 3 and 4: n values.
Table List(unsigned long kind, unsigned long n, const DataItem& cell) {
  // The bound is 0, the lowest value allowed, so a list without values is also valid.
  Table t(kind);
  t.Add(DataItem(n)).Add(DataItem(0ul)).Add(cell, n);
  return t;
}

// Always ten items. The defaults sit at the limits, 16 characters for the three short texts and
// 100 for the first long one, so one more character in either makes the table invalid.
Table Head(unsigned long textLength = 16, unsigned long longText = 100) {
  Table t(5);
  t.Add(DataItem(1ul)).Add(DataItem(-2l));
  t.Add(DataItem(Dstring(std::string(textLength, 'a').c_str())), 3);
  t.Add(DataItem(Dstring(std::string(longText, 'b').c_str())));
  t.Add(DataItem(Dstring(std::string(80, 'c').c_str())));
  return t;
}

// The table comes by value, so the change stays in the copy. The index must lie inside the parcel;
// the check reports a case whose index no longer fits its layout.
DataParcel Changed(Table t, unsigned long index, const DataItem& item) {
  EXPECT_LT(index, t.items.length());
  t.items[index] = item;
  return t.items;
}

// Drops one item from the end while the counts in the parcel stay as they were, which makes size
// and content disagree.
DataParcel Without(Table t) {
  t.items.removeLast();
  return t.items;
}

// The edges are an empty parcel, sizes of 0, bounds equal to the size, and the words -32768 and
// 65535, the ends of the accepted range. A valid table returns 0 and leaves no condition.
TEST(CheckCalTable, AcceptsEveryKindAtTheEdgesOfItsLayout) {
  const DataParcel valid[] = {
      DataParcel(),
      Curve(0, 0, kWordCell).items,
      Curve(0, 3, kWordCell).items,
      Curve(8, 1, DataItem(-32768l)).items,
      Curve(2, 2, kFloatCell).items,
      Curve(9, 2, kIntegerCell).items,
      Matrix(1, 2, 3, kWordCell).items,
      Matrix(7, 0, 0, kWordCell).items,
      Matrix(10, 1, 1, DataItem(65535ul)).items,
      Matrix(6, 2, 1, kFloatCell).items,
      Matrix(11, 1, 2, kIntegerCell).items,
      List(3, 0, kIntegerCell).items,
      List(3, 2, DataItem(5ul)).items,
      List(4, 2, kFloatCell).items,
      Head().items,
      Changed(Curve(0, 2, kWordCell), 4, DataItem(2ul)),
      Changed(Matrix(1, 2, 3, kWordCell), 6, DataItem(3ul)),
  };
  for (const DataParcel& table : valid) {
    ConditionList conditions;
    EXPECT_EQ(CheckCalTable(table, conditions), 0) << table.length();
    EXPECT_EQ(conditions.length(), 0u);
  }
  // Confirms the matrix builder itself: 3 + 4 + 2 + 8 + 6 = 23 items, the count on which the
  // indices of the refusal cases rest.
  EXPECT_EQ(Matrix(1, 2, 3, kWordCell).items.length(), 23u);
}

// The cases break one rule at a time, so a result of 2 points to that rule. Item type matters as
// well as value: kind, size and number 3 or 0 are refused when signed.
TEST(CheckCalTable, RefusesEveryBreakOfTheLayout) {
  const struct Case {
    const char* what;
    DataParcel table;
  } cases[] = {
      {"two items", Without(Table(3))},
      {"17-character name", Table(3, "ABCDEFGHIJKLMNOPQ").Add(DataItem(0ul), 2).items},
      {"signed kind", Changed(List(3, 0, kIntegerCell), 1, DataItem(3l))},
      {"signed size", Changed(List(3, 0, kIntegerCell), 2, DataItem(0l))},
      {"unknown kind", Changed(List(3, 0, kIntegerCell), 1, DataItem(12ul))},
      {"curve one item short", Without(Curve(0, 2, kWordCell))},
      {"curve bound above n", Changed(Curve(0, 2, kWordCell), 4, DataItem(3ul))},
      {"curve word too large", Changed(Curve(0, 2, kWordCell), 12, DataItem(65536ul))},
      {"curve word too small", Changed(Curve(8, 2, kWordCell), 12, DataItem(-32769l))},
      {"curve float as word", Changed(Curve(0, 2, kWordCell), 9, kWordCell)},
      {"kind 2 word at the end", Changed(Curve(2, 2, kFloatCell), 13, kWordCell)},
      {"kind 9 float at the end", Changed(Curve(9, 2, kIntegerCell), 13, kFloatCell)},
      {"matrix float in the matrix", Changed(Matrix(1, 2, 3, kWordCell), 22, kFloatCell)},
      {"matrix one item short", Without(Matrix(1, 2, 3, kWordCell))},
      {"matrix second bound above m", Changed(Matrix(1, 2, 3, kWordCell), 6, DataItem(4ul))},
      {"kind 6 word in the matrix", Changed(Matrix(6, 2, 1, kFloatCell), 16, kWordCell)},
      {"list of floats in kind 3", List(3, 1, kFloatCell).items},
      {"list of words in kind 4", List(4, 1, kWordCell).items},
      {"list bound above n", Changed(List(3, 1, kWordCell), 4, DataItem(2ul))},
      {"head text of 17", Head(17).items},
      {"head long text of 101", Head(16, 101).items},
      {"head number as text", Changed(Head(), 6, kWordCell)},
      {"head one item more", Head().Add(kWordCell).items},
  };
  for (const Case& c : cases) {
    // A new list for each table shows that a refusal adds exactly one condition, whatever the
    // broken rule.
    ConditionList conditions;
    EXPECT_EQ(CheckCalTable(c.table, conditions), 2) << c.what;
    EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FWFW_INVALID_CAL_TABLE"}) << c.what;
  }
}

TEST(CheckCalTable, KindsWithoutABlockLayout) {
  // Kinds 9 and 11 pass CheckCalTable but can't be packed into a block, and 12 is unknown to both.
  // Code that writes a table therefore has to ask this function in addition to the check.
  for (unsigned long kind = 0; kind <= 12; ++kind)
    EXPECT_EQ(CalTableKindHasLayout(kind), kind != 9 && kind != 11 && kind != 12) << kind;
}

}  // namespace
