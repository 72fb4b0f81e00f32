// dataitem_test.cpp - DataItem kinds, checked access, comparison and names
#include "basetypes/dataitem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The checked reads answer 0 for success and 1 when the kind does not match. The preset 77 shows
// that a failed read leaves the caller's variable alone.
TEST(DataItemKinds, NewItemIsNullAndCheckedReadsLeaveOutput) {
  DataItem item;
  EXPECT_EQ(item.ValueType(), DInullT);
  EXPECT_EQ(item.TagType(), DInullT);
  EXPECT_EQ(item._discriminator(), DInullT);
  long l = 77;
  EXPECT_EQ(item.GetValue(l), 1);
  EXPECT_EQ(l, 77);
  EXPECT_EQ(item.GetTag(l), 1);
  EXPECT_EQ(l, 77);
  EXPECT_EQ(item.null(), 0);
}

// Reads each of five items with every getter, and only the getter of the stored kind may succeed.
// There is no conversion: the item holding -5 is not readable as double, nor the one holding 7 as
// a signed long.
TEST(DataItemKinds, ConstructorsAndSettersGiveKindsAndCheckedReads) {
  DataItem items[] = {DataItem(-5L), DataItem(7UL), DataItem(Dstring("txt")), DataItem(1.5f),
                      DataItem(2.25)};
  // Runs parallel to items: entry k is the kind that items[k] must report.
  DataItemType kinds[] = {DIintT, DIuintT, DIstringT, DIfloatT, DIdoubleT};
  for (int k = 0; k < 5; ++k) {
    DataItem& item = items[k];
    EXPECT_EQ(item.ValueType(), kinds[k]);
    EXPECT_EQ(item.TagType(), DInullT);
    long l = 0;
    unsigned long u = 0;
    Dstring s("untouched");
    float f = 0;
    double d = 0;
    EXPECT_EQ(item.GetValue(l), kinds[k] == DIintT ? 0 : 1);
    EXPECT_EQ(item.GetValue(u), kinds[k] == DIuintT ? 0 : 1);
    EXPECT_EQ(item.GetValue(s), kinds[k] == DIstringT ? 0 : 1);
    EXPECT_EQ(item.GetValue(f), kinds[k] == DIfloatT ? 0 : 1);
    EXPECT_EQ(item.GetValue(d), kinds[k] == DIdoubleT ? 0 : 1);
    EXPECT_EQ(l, kinds[k] == DIintT ? -5 : 0);
    EXPECT_EQ(u, kinds[k] == DIuintT ? 7u : 0u);
    EXPECT_EQ(s, kinds[k] == DIstringT ? "txt" : "untouched");
    // Exact comparison is sound here because 1.5 and 2.25 have exact binary representations.
    EXPECT_EQ(f, kinds[k] == DIfloatT ? 1.5f : 0.0f);
    EXPECT_EQ(d, kinds[k] == DIdoubleT ? 2.25 : 0.0);
  }
}

// The tag has its own kind and content. Each SetTag replaces the one before, so after a string, a
// float and 9UL only the 9 is readable, while the value stays the integer 3.
TEST(DataItemKinds, TagIsIndependentOfValue) {
  DataItem item(3L);
  EXPECT_EQ(item.SetTag(Dstring("unit")), 0);
  EXPECT_EQ(item.SetTag(0.5f), 0);
  EXPECT_EQ(item.SetTag(9UL), 0);
  unsigned long tag = 0;
  EXPECT_EQ(item.GetTag(tag), 0);
  EXPECT_EQ(tag, 9u);
  EXPECT_EQ(item.ValueType(), DIintT);
  EXPECT_EQ(item.i(), 3);
  EXPECT_EQ(item.ClearTag(), 0);
  EXPECT_EQ(item.TagType(), DInullT);
  EXPECT_EQ(item.ValueType(), DIintT);
}

// The unchecked s() reads the string whatever the kind is, so a string left behind by an earlier
// kind would show there. Changing the kind has to empty it, by setter and by assignment alike.
TEST(DataItemKinds, OtherKindEmptiesOldString) {
  DataItem item(Dstring("text"));
  item.SetValue(4L);
  EXPECT_EQ(item.s().length(), 0u);
  Dstring s;
  EXPECT_EQ(item.GetValue(s), 1);

  item.SetTag(Dstring("tag"));
  item.SetTag(1.0);
  Dstring t("x");
  EXPECT_EQ(item.GetTag(t), 1);
  item.SetTag(Dstring("tag"));
  // Clears the value only; the string tag set just before stays.
  item.ClearDataItem();
  EXPECT_EQ(item.ValueType(), DInullT);
  EXPECT_EQ(item.TagType(), DIstringT);

  DataItem source(2.0);
  DataItem target(Dstring("old"));
  target = source;
  EXPECT_EQ(target.s().length(), 0u);
  EXPECT_EQ(target.ValueType(), DIdoubleT);
}

// The setters with an argument decide the kind by their own type, while the references from the
// forms without one change the content only. A write through d() on a float item therefore leaves
// it a float.
TEST(DataItemPlain, SettersSetKindReferencesDoNot) {
  DataItem item;
  item.s(Dstring("abc"), DIintT);  // the kind argument is ignored
  EXPECT_EQ(item.ValueType(), DIstringT);
  item.i(12);
  EXPECT_EQ(item.ValueType(), DIintT);
  EXPECT_EQ(item.s().length(), 0u);
  item.i() = 13;
  EXPECT_EQ(item.i(), 13);
  item.u(5UL, DInullT);
  EXPECT_EQ(item.ValueType(), DIuintT);
  item.f(2.5f);
  EXPECT_EQ(item.ValueType(), DIfloatT);
  item.d() = 9.0;  // writable reference keeps the kind
  EXPECT_EQ(item.ValueType(), DIfloatT);
  item.d(9.5, DIfloatT);
  EXPECT_EQ(item.ValueType(), DIdoubleT);
  EXPECT_EQ(item.d(), 9.5);
  item.null(0);
  EXPECT_EQ(item.ValueType(), DInullT);
  // The text is stored and readable through s(), yet the item still counts as null because no
  // setter ran.
  item.s() = "direct";
  EXPECT_EQ(item.ValueType(), DInullT);
  EXPECT_EQ(item.s(), "direct");
}

TEST(DataItemCopy, CopiesValueAndTag) {
  DataItem a(Dstring("v"));
  a.SetTag(4L);
  DataItem b(a);
  DataItem c;
  c = a;
  // Assigns c to itself through a reference. Value and tag must survive it, which the comparison
  // with a then shows.
  const DataItem& same = c;
  c = same;
  EXPECT_EQ(b == a, 1);
  EXPECT_EQ(c == a, 1);
  // Changing the copy's string must not reach the original, even if both had shared their
  // characters until now.
  b.s() += "w";
  EXPECT_EQ(a.s(), "v");
}

// Equality needs the same kind as well as the same value, so 1L and 1UL differ. Floating values
// compare as numbers, not as bits: NaN differs from itself and 0.0 equals -0.0.
TEST(DataItemCompare, EqualityTable) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    DataItem a, b;
    int equal;
  } cases[] = {
      {DataItem(), DataItem(), 1},
      {DataItem(1L), DataItem(1L), 1},
      {DataItem(1L), DataItem(1UL), 0},
      {DataItem(1L), DataItem(2L), 0},
      {DataItem(Dstring("a")), DataItem(Dstring("a")), 1},
      {DataItem(Dstring("a")), DataItem(Dstring("b")), 0},
      {DataItem(1.5f), DataItem(1.5f), 1},
      {DataItem(1.5), DataItem(1.5f), 0},
      {DataItem(nan), DataItem(nan), 0},
      {DataItem(0.0), DataItem(-0.0), 1},
  };
  for (Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal);
    // The operators answer int, so the opposite of 1 is 0 and != must be the exact complement, for
    // NaN too.
    EXPECT_EQ(c.a != c.b, 1 - c.equal);
  }
}

TEST(DataItemCompare, TagsTakePart) {
  DataItem a(1L), b(1L);
  // A tag holding 0 is not the same as no tag, so the items differ until a gets the same one.
  b.SetTag(0L);
  EXPECT_EQ(a == b, 0);
  a.SetTag(0L);
  EXPECT_EQ(a == b, 1);
  a.SetTag(Dstring("x"));
  b.SetTag(Dstring("y"));
  EXPECT_EQ(a == b, 0);
}

// Unlike ==, this accepts different kinds, as with 7UL and 7L, but the order of the operands
// counts: 5L against "5" is equal, "5" against 5L is not. Null equals only null here, not 0. The
// first row differs by one float step at 1.0, about 1.2e-7, which a float tolerates and the double
// row does not.
TEST(DataItemCompare, MostlyEqualTable) {
  struct Case {
    DataItem a, b;
    bool expected;
  } cases[] = {
      {DataItem(1.0f), DataItem(1.0000001f), true},
      {DataItem(1.0), DataItem(1.0000001), false},
      {DataItem(3L), DataItem(3L), true},
      {DataItem(3L), DataItem(4L), false},
      {DataItem(0.0), DataItem(-0.0), true},
      {DataItem(1.0), DataItem(-1.0), false},
      {DataItem(0.0), DataItem(0L), true},
      {DataItem(1.0f), DataItem(), false},
      {DataItem(), DataItem(), true},
      {DataItem(), DataItem(0L), false},
      {DataItem(5L), DataItem(Dstring("5")), true},
      {DataItem(Dstring("5")), DataItem(5L), false},
      {DataItem(Dstring("5")), DataItem(Dstring("5")), true},
      {DataItem(1.0), DataItem(1L), true},
      {DataItem(7UL), DataItem(7L), true},
      // eps follows the first operand: a float first tolerates float error.
      {DataItem(1.0f), DataItem(1.0 + 1e-7), true},
      {DataItem(1.0 + 1e-7), DataItem(1.0f), false},
      {DataItem(0L), DataItem(Dstring("")), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mostly_equal(c.a, c.b), c.expected)
        << dit2str(c.a.ValueType()) << " vs " << dit2str(c.b.ValueType());
}

// The numbers are pinned together with the names, so reordering the kinds would fail here. Values
// just outside the range, 6 and -1, must give a printable text and not a null pointer.
TEST(DataItemNames, KindNamesTable) {
  struct Case {
    int kind;
    const char* name;
    const char* user;
  } cases[] = {
      {0, "DInullT", "nothing"},     {1, "DIintT", "int32"},  {2, "DIuintT", "unsigned int32"},
      {3, "DIstringT", "string"},    {4, "DIfloatT", "float"}, {5, "DIdoubleT", "double"},
      {6, "(unknown)", "(unknown)"}, {-1, "(unknown)", "(unknown)"},
  };
  for (const Case& c : cases) {
    DataItemType type = static_cast<DataItemType>(c.kind);
    EXPECT_STREQ(dit2str(type), c.name);
    EXPECT_STREQ(dit2userStr(type), c.user);
  }
}

// Frees every second of 120 heap items and then reads the 60 that remain. A release that disturbed
// a neighbouring item would show as a wrong number.
TEST(DataItemPool, HeapItemsComeAndGo) {
  std::unique_ptr<DataItem> items[120];
  for (int k = 0; k < 120; ++k) items[k].reset(new DataItem(static_cast<long>(k)));
  for (int k = 0; k < 120; k += 2) items[k].reset();
  for (int k = 1; k < 120; k += 2) EXPECT_EQ(items[k]->i(), k);
}

}  // namespace
