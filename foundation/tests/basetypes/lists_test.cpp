// lists_test.cpp - GenericList behaviour through the typed lists
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"

namespace {

// Runs DstringList, ConditionList and DataParcel through appends, inserts, removals, length
// changes, indexing and copies. Make builds a list from literals and Texts turns a list into a
// vector of strings, so whole lists can be compared in one expectation. Short edits sit in tables
// whose rows each start from a fresh container. Longer sequences apply the same edit to a list and
// to a std::vector model, then compare the two.
DstringList Make(std::initializer_list<const char*> texts) {
  DstringList list;
  for (const char* t : texts) list.append(Dstring(t));
  return list;
}

// Takes the list by const reference, so the reads use the const index operator and not the
// writable one.
std::vector<std::string> Texts(const DstringList& list) {
  std::vector<std::string> out;
  // Passing the length along with c_str() keeps a text with a zero byte in it whole.
  for (unsigned long k = 0; k < list.length(); ++k)
    out.emplace_back(list[k].c_str(), list[k].length());
  return out;
}

using V = std::vector<std::string>;

TEST(ListAppend, ReturnsIndexOfNewElement) {
  DstringList list;
  EXPECT_EQ(list.append(Dstring("a")), 0u);
  list.append(Dstring("b"));
  list.append(Dstring("c"));
  // The returned index is the count before the append: three elements are there, so the new one
  // gets 3.
  EXPECT_EQ(list.append(Dstring("d")), 3u);
  EXPECT_EQ(list.length(), 4u);
  list.append(Make({"e", "f"}));
  EXPECT_EQ(Texts(list), (V{"a", "b", "c", "d", "e", "f"}));
}

TEST(ListAppend, ListToItselfDoublesIt) {
  DstringList list = Make({"a", "b"});
  // Source and target are one list, so the number of elements to copy has to be fixed before it
  // grows; a loop up to the live length would never end.
  list.append(list);
  EXPECT_EQ(Texts(list), (V{"a", "b", "a", "b"}));
}

// The rows pin the bounds: an insert index may equal the count, so 3 on three elements appends,
// while 5 on two is ignored. A remove index must be below the count, so 3 on three is ignored.
// Rows that append after a removal at the tail check that the list still knows its end. Calling
// remove() without an index empties the list.
TEST(ListEdit, InsertAndRemoveTable) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to plain function pointers, which lets a table row carry
    // code.
    void (*edit)(DstringList&);
    V expected;
  } cases[] = {
      {"insert at 0 of empty appends", [](DstringList& l) { l.length(0); l.insert("x", 0); }, {"x"}},
      {"insert past the end does nothing", [](DstringList& l) { l.length(2); l.insert("x", 5); },
       {"a", "b"}},
      {"insert at the count appends", [](DstringList& l) { l.insert("x", 3); }, {"a", "b", "c", "x"}},
      {"insert at 0", [](DstringList& l) { l.insert("x", 0); }, {"x", "a", "b", "c"}},
      {"insert in the middle", [](DstringList& l) { l.insert("x", 2); }, {"a", "b", "x", "c"}},
      {"remove head", [](DstringList& l) { l.remove(0); }, {"b", "c"}},
      {"remove middle", [](DstringList& l) { l.remove(1); }, {"a", "c"}},
      {"remove tail then append", [](DstringList& l) { l.remove(2); l.append("d"); },
       {"a", "b", "d"}},
      {"remove past the end does nothing", [](DstringList& l) { l.remove(3); }, {"a", "b", "c"}},
      {"remove only element then append",
       [](DstringList& l) { l.length(1); l.remove(0); l.append("z"); }, {"z"}},
      {"removeLast", [](DstringList& l) { l.removeLast(); l.append("d"); }, {"a", "b", "d"}},
      {"removeLast of empty", [](DstringList& l) { l.remove(); l.removeLast(); }, {}},
      {"removeLast down to one then insert",
       [](DstringList& l) { l.removeLast(); l.removeLast(); l.insert("x", 1); }, {"a", "x"}},
      {"removeLast of only element then append",
       [](DstringList& l) { l.length(1); l.removeLast(); l.append("z"); }, {"z"}},
      {"removeLast after a walk, then read and append",
       [](DstringList& l) {
         l.append("d");
         EXPECT_EQ(l[2], "c");  // the walk leaves the cursor on "c"
         // The two calls drop "d" and then "c", the element the cursor was on, so the read below
         // must not start from a removed element.
         l.removeLast();
         l.removeLast();
         // The argument refers to an element of the list being extended: l[1] is "b", giving a, b,
         // b.
         l.append(l[1]);
       },
       {"a", "b", "b"}},
      {"remove all then append", [](DstringList& l) { l.remove(); l.append("n"); }, {"n"}},
  };
  for (const Case& c : cases) {
    // A new list for each row keeps one edit from affecting the next.
    DstringList list = Make({"a", "b", "c"});
    c.edit(list);
    EXPECT_EQ(Texts(list), c.expected) << c.name;
  }
}

TEST(ListIndex, WritableIndexGrowsList) {
  struct Case {
    unsigned long index;
    unsigned long length;
  } cases[] = {{0, 3}, {2, 3}, {3, 4}, {5, 6}};
  for (const Case& c : cases) {
    DataParcel parcel;
    for (long k = 0; k < 3; ++k) parcel.append(DataItem(k));
    // Writing past the end grows the list until the index is its last element: index 5 on three
    // items gives length 6, index 2 changes nothing.
    DataItem& item = parcel[c.index];
    EXPECT_EQ(parcel.length(), c.length);
    if (c.index >= 3) {
      // Items created by the growth hold no value yet.
      EXPECT_EQ(item.ValueType(), DInullT);
    }
  }
}

TEST(ListLength, SetterShrinksAndGrowsWithDefaults) {
  DstringList list;
  list.length(2);
  EXPECT_EQ(Texts(list), (V{"", ""}));
  list = Make({"a", "b", "c", "d"});
  // Shrinking cuts from the tail, so the first two elements stay.
  list.length(2);
  EXPECT_EQ(Texts(list), (V{"a", "b"}));
  list.length(0);
  EXPECT_EQ(list.length(), 0u);

  ConditionList conditions;
  conditions.length(1);
  // Growth gives a Condition defined defaults: id 0, level NOTE and an empty message.
  EXPECT_EQ(conditions[0].tokenId, 0);
  EXPECT_EQ(conditions[0].level, NOTE);
  EXPECT_EQ(conditions[0].message.length(), 0u);
}

TEST(ListCopy, AssignmentReplacesWithIndependentCopies) {
  DstringList source = Make({"a", "b"});
  DstringList target = Make({"x", "y", "z"});
  target = source;
  EXPECT_EQ(Texts(target), (V{"a", "b"}));
  // The change goes to the copy after the assignment; the source must not see it.
  target[0] += "!";
  EXPECT_EQ(Texts(source), (V{"a", "b"}));
  const auto& same = target;
  // Self-assignment through a const alias: clearing the target before copying would lose both
  // elements here.
  target = same;
  EXPECT_EQ(Texts(target), (V{"a!", "b"}));
  const DstringList constant = Make({"c"});
  DstringList copy(constant);
  copy[0] = "d";
  EXPECT_EQ(Texts(constant), (V{"c"}));
}

TEST(ListCopy, ConditionsCopyAllFields) {
  ConditionList list;
  list.append(Condition{1042, ERROR, Dstring("disk full")});
  ConditionList copy(list);
  EXPECT_EQ(copy[0].tokenId, 1042);
  EXPECT_EQ(copy[0].level, ERROR);
  EXPECT_EQ(copy[0].message, "disk full");
}

// The cursor must stay correct whatever mix of operations moved it, in short lists and in
// long ones whose elements fill many cells (cells split on inserts and empty on removals).
TEST(ListCursor, MatchesVectorUnderRandomEdits) {
  for (const unsigned long start : {0UL, 700UL}) {
    // The fixed seed repeats the same edits on each run, so the start and step in a failure
    // message lead back to the same operation.
    std::mt19937 random(12345);
    DstringList list;
    V model;
    for (unsigned long k = 0; k < start; ++k) {
      const std::string text = "s" + std::to_string(k);
      list.append(Dstring(text.c_str()));
      model.push_back(text);
    }
    for (int step = 0; step < 4000; ++step) {
      unsigned long size = model.size();
      // The index runs from 0 to size + 1, which covers valid positions, the one just behind the
      // last element and one beyond that. An empty list gets 0.
      unsigned long index = size == 0 ? 0 : random() % (size + 2);
      std::string text = std::to_string(step);
      switch (random() % 6) {
        case 0:
          list.append(Dstring(text.c_str()));
          model.push_back(text);
          break;
        case 1:
          list.insert(Dstring(text.c_str()), index);
          // The model follows the list's rule: index == size appends, size + 1 does nothing.
          if (index <= size) model.insert(model.begin() + index, text);
          break;
        case 2:
          list.remove(index);
          if (index < size) model.erase(model.begin() + index);
          break;
        case 3:
          // The guard is needed because the writable index would grow the list, and the model
          // would not follow.
          if (index < size) {
            EXPECT_EQ(std::string(list[index].c_str()), model[index]);
          }
          break;
        case 4:
          if (index < size) {
            // The const view picks the const index operator, so both ways of reading are mixed
            // with the edits.
            const DstringList& view = list;
            EXPECT_EQ(std::string(view[index].c_str()), model[index]);
          }
          break;
        default:
          list.removeLast();
          // removeLast on an empty list does nothing, but pop_back on an empty vector is
          // undefined.
          if (size > 0) model.pop_back();
          break;
      }
      ASSERT_EQ(list.length(), model.size()) << start << " " << step;
    }
    EXPECT_EQ(Texts(list), model) << start;
  }
}

// Emptying whole stretches of a long list, in the middle, at the front and at the back,
// leaves the rest in order and reachable from either end.
TEST(ListEdit, LongListSurvivesEmptiedStretches) {
  DstringList list;
  V model;
  for (int k = 0; k < 300; ++k) {
    list.append(Dstring(std::to_string(k).c_str()));
    model.push_back(std::to_string(k));
  }
  for (int k = 0; k < 100; ++k) {
    // Each removal moves the next element down to 64, so the hundred calls take out 64 to 163.
    list.remove(64);
    model.erase(model.begin() + 64);
  }
  // Seventy go from each end of the 200 left: 0 to 63 and 164 to 169 at the front, 230 to 299 at
  // the back. The sixty from 170 to 229 remain.
  for (int k = 0; k < 70; ++k) {
    list.remove(0);
    model.erase(model.begin());
    list.removeLast();
    model.pop_back();
  }
  EXPECT_EQ(std::string(list[list.length() - 1].c_str()), model.back());
  list.insert(Dstring("x"), 10);
  model.insert(model.begin() + 10, "x");
  list.append(Dstring("y"));
  model.push_back("y");
  EXPECT_EQ(Texts(list), model);
}

// Runs of items: copies in order after what the parcel held, across chunk
// boundaries, and the parcel works as usual afterwards.
TEST(ParcelRun, AppendsCopiesInOrderAcrossRuns) {
  struct Case {
    unsigned long before, count;
  } cases[] = {{0, 0}, {0, 1}, {3, 0}, {3, DataParcel::ChunkLength}, {0, DataParcel::ChunkLength + 1},
               {2, 3 * DataParcel::ChunkLength + 17}};
  for (const Case& c : cases) {
    DataParcel parcel;
    // The earlier items are negative, so they can't be mistaken for items of the run.
    for (unsigned long k = 0; k < c.before; ++k) parcel.append(DataItem(-1L - static_cast<long>(k)));
    std::vector<DataItem> items;
    for (unsigned long k = 0; k < c.count; ++k) {
      // Strings, numbers and tagged items are mixed, so the run can't be copied as if its items
      // were all alike.
      items.emplace_back(k % 7 == 3 ? DataItem(Dstring(std::to_string(k).c_str())) : DataItem(k));
      if (k % 5 == 1) items.back().SetTag(static_cast<long>(k));
    }
    // For a count of 0 the vector's data() may be null, and the call must still leave the parcel
    // as it was.
    parcel.append(items.data(), c.count);
    ASSERT_EQ(parcel.length(), c.before + c.count) << c.count;
    for (unsigned long k = 0; k < c.before; ++k) EXPECT_EQ(parcel[k].i(), -1L - static_cast<long>(k));
    for (unsigned long k = 0; k < c.count; ++k) EXPECT_EQ(parcel[c.before + k] == items[k], 1) << k;
    // Item 3 is the first string (3 % 7 == 3), so it exists only in runs longer than three.
    if (c.count > 3) {
      parcel[c.before + 3].s() += "!";  // a copy, not the caller's item
      EXPECT_EQ(items[3].s(), "3");
    }
    const unsigned long length = parcel.length();
    EXPECT_EQ(parcel.append(DataItem(9L)), length);
    parcel.insert(DataItem(8L), 0);
    // After the append and the insert the parcel holds length + 2 items, so this index is the last
    // one, the 9 just appended.
    parcel.remove(length + 1);
    EXPECT_EQ(parcel.length(), length + 1);
    EXPECT_EQ(parcel[0].i(), 8L);
  }
}

// The expected column is what the operator returns: true when the counts match and the items
// compare equal, where 1.0 and 1 count as equal, and false otherwise.
TEST(ParcelCompare, NotEqualOperatorMeansMostlyEqual) {
  struct Case {
    std::vector<DataItem> a, b;
    bool expected;
  } cases[] = {
      {{}, {}, true},
      {{DataItem(1L)}, {DataItem(1L), DataItem(2L)}, false},
      {{DataItem(1.0)}, {DataItem(1L)}, true},
      {{DataItem(1L)}, {DataItem(2L)}, false},
      {{DataItem(1L), DataItem(Dstring("x"))}, {DataItem(1L), DataItem(Dstring("x"))}, true},
      {{DataItem(1L), DataItem(Dstring("x"))}, {DataItem(1L), DataItem(Dstring("y"))}, false},
  };
  for (const Case& c : cases) {
    DataParcel a, b;
    for (const DataItem& item : c.a) a.append(item);
    for (const DataItem& item : c.b) b.append(item);
    EXPECT_EQ(a != b, c.expected);
  }
}

}  // namespace
