// meastree_test.cpp - the generated MEAS command tree: totals and every op, sub and handle row
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "../../commandtreewalk.h"
#include "meas_language.h"
#include "parser/commandtreetables.h"

namespace {

// One command of the MEAS command set: its set and query sub codes (-1 for none) and whether
// it addresses a measurement by its handle.
struct Row {
  int set;
  int query;
  bool handle;
};

struct Kind {
  int opCode;
  std::vector<Row> rows;
};

std::vector<Kind> CommandSet() {
  std::vector<Kind> kinds;
  // GENeric and SYSTem
  kinds.push_back({0, {{0, 1, true},   {2, 3, true},   {4, 5, true},   {6, 7, true},
                       {8, 9, true},   {10, -1, true}, {11, -1, true}, {12, -1, true},
                       {13, -1, true}, {14, -1, true}, {15, -1, true}, {-1, 16, false},
                       {-1, 17, true}, {-1, 18, true}, {-1, 19, false}, {-1, 20, false},
                       {-1, 21, true}, {-1, 22, true}, {-1, 23, true}, {-1, 24, true},
                       {-1, 25, true}, {-1, 26, true}, {-1, 27, true}, {-1, 28, true},
                       {-1, 29, true}, {-1, 30, true}, {-1, 31, true}, {-1, 33, true},
                       {-1, 34, true}, {-1, 35, true}, {-1, 36, true}, {-1, 37, true},
                       {-1, 38, true}, {-1, 39, true}, {-1, 40, true}}});
  // The kinds: parameter pairs, then their own queries; CREate? and CAPability? need no handle.
  auto kind = [&](int opCode, int lastPair, std::vector<Row> queries) {
    Kind k{opCode, {}};
    for (int sub = 0; sub <= lastPair; sub += 2) k.rows.push_back({sub, sub + 1, true});
    for (const Row& row : queries) k.rows.push_back(row);
    kinds.push_back(k);
  };
  kind(1, 14, {{-1, 16, false}, {-1, 17, false}, {-1, 18, true}, {-1, 19, true}, {-1, 20, true}});
  kind(2, 18, {{-1, 20, false}, {-1, 21, false}, {-1, 22, true}, {-1, 23, true}, {-1, 24, true}});
  kind(3, 16, {{-1, 18, false}, {-1, 19, false}, {-1, 20, true}, {-1, 21, true}, {-1, 22, true},
               {-1, 23, true}, {-1, 24, true}, {-1, 25, true}, {-1, 26, true}});
  kind(4, 20, {{-1, 22, false}, {-1, 23, false}, {-1, 24, true}, {-1, 25, true}});
  kind(5, 14, {{-1, 16, false}, {-1, 17, false}, {-1, 18, true}, {-1, 19, true}});
  kind(6, 8, {{-1, 10, false}, {-1, 11, false}, {-1, 12, true}, {-1, 13, true}, {-1, 14, true},
              {-1, 15, true}, {-1, 16, true}, {-1, 17, true}, {-1, 18, true}, {-1, 19, true},
              {-1, 20, true}, {-1, 21, true}, {-1, 22, true}, {-1, 23, true}});
  return kinds;
}

TEST(MeasTree, TotalsAreThoseOfTheCommandSet) {
  const CommandTreeTables& t = meas_language;
  EXPECT_EQ(t.nodes, 199);
  std::size_t entries = 0, bindings = 0;
  const std::vector<std::size_t> perKind = {35, 13, 15, 18, 15, 12, 19};
  const std::vector<Kind> kinds = CommandSet();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(kinds[i].rows.size(), perKind[i]) << "op code " << kinds[i].opCode;
    entries += kinds[i].rows.size();
    for (const Row& row : kinds[i].rows) bindings += (row.set >= 0) + (row.query >= 0);
  }
  EXPECT_EQ(entries, 127u);
  EXPECT_EQ(static_cast<std::size_t>(t.bindings), bindings);
}

// The tree binds exactly the rows of the command set, with the handle flag in bit 0 of the
// third number.
TEST(MeasTree, EveryBindingIsARowOfTheCommandSet) {
  using Binding = std::tuple<int, bool, int, int>;  // op, query, sub, mask
  std::multiset<Binding> expected;
  for (const Kind& kind : CommandSet()) {
    for (const Row& row : kind.rows) {
      if (row.set >= 0) expected.insert({kind.opCode, false, row.set, row.handle ? 1 : 0});
      if (row.query >= 0) expected.insert({kind.opCode, true, row.query, row.handle ? 1 : 0});
    }
  }
  std::multiset<Binding> found;
  for (const TreeBinding& b : ReadTree(meas_language))
    found.insert({b.opCode, b.query, b.subCode, b.mask});
  EXPECT_EQ(found, expected);
}

// Paths that must reach the same binding, and the suffix nodes of the kinds.
TEST(MeasTree, OptionalNodesAndSuffixes) {
  int fetchData = 0;
  for (const TreeBinding& b : ReadTree(meas_language)) {
    if (b.opCode == 3 && b.subCode == 21) {
      ++fetchData;
      ASSERT_GE(b.path.size(), 6u);
      EXPECT_EQ(b.path.back().definition, "VALUE");
      EXPECT_TRUE(b.path.back().optional);
    }
    if (b.opCode != 0 || b.subCode != 16) {
      EXPECT_TRUE(b.path.front().suffix) << b.path.front().definition;
    }
  }
  EXPECT_EQ(fetchData, 1);
}

}  // namespace
