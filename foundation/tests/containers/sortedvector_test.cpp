// sortedvector_test.cpp - ordered insertion and binary search
#include <vector>

#include <gtest/gtest.h>

#include "containers/rwcollectableint.h"
#include "containers/rwnpos.h"
#include "containers/rwsortedvector.h"

namespace {

// The fixture fills a sorted vector with pointers to 1, 3 and 5, and the tests check that
// insertion and binary search keep to the order of the values. Order and lookup go by value,
// whereas comparing two vectors goes by pointer. The vector is the last member, so it is destroyed
// before the integers it points to.
class SortedVectorTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (RWCollectableInt* value : {&one, &three, &five}) sorted.insert(value);
  }
  RWCollectableInt one{1};
  RWCollectableInt three{3};
  RWCollectableInt five{5};
  RWSortedVector sorted;
};

}  // namespace

TEST_F(SortedVectorTest, IndexIsTheFirstPositionNotLess) {
  struct Case {
    int probe;
    std::size_t index;
  };
  // Probe 2 is absent and gives 1, the position of 3, where it would be inserted. Probe 9 is above
  // every element and gives RW_NPOS, not the entry count 3.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {9, RW_NPOS}};
  for (const Case& c : cases) {
    const RWCollectableInt probe(c.probe);
    EXPECT_EQ(sorted.index(&probe), c.index) << c.probe;
  }
}

TEST_F(SortedVectorTest, InsertKeepsAscendingOrder) {
  RWCollectableInt four(4);
  EXPECT_EQ(sorted.insert(&four), &four);
  ASSERT_EQ(sorted.entries(), 4u);
  EXPECT_EQ(sorted(0), &one);
  EXPECT_EQ(sorted(1), &three);
  EXPECT_EQ(sorted(2), &four);
  EXPECT_EQ(sorted(3), &five);
}

TEST_F(SortedVectorTest, EqualElementGoesInFront) {
  // A second object with the value 3 lets the pointer comparisons tell which of the two equal
  // elements comes first.
  RWCollectableInt otherThree(3);
  sorted.insert(&otherThree);
  EXPECT_EQ(sorted(1), &otherThree);
  EXPECT_EQ(sorted(2), &three);
}

TEST_F(SortedVectorTest, ReverseInsertionsEndSorted) {
  RWSortedVector fromScratch(2);
  std::vector<RWCollectableInt> values;
  // The sorted vector keeps addresses of these elements, so the storage must not move. Without the
  // reserve, a growing emplace_back would leave the earlier pointers dangling.
  values.reserve(20);
  for (int i = 19; i >= 0; --i) fromScratch.insert(&values.emplace_back(i));
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(static_cast<const RWCollectableInt*>(fromScratch(i))->value(), static_cast<int>(i));
  }
}

TEST_F(SortedVectorTest, IsEqualComparesThePointers) {
  RWSortedVector same;
  for (RWCollectableInt* value : {&one, &three, &five}) same.insert(value);
  EXPECT_TRUE(sorted.isEqual(&same));
  // This object has the same value as five but another address, which is enough to make the
  // vectors unequal.
  RWCollectableInt otherFive(5);
  RWSortedVector equalValues;
  for (RWCollectableInt* value : {&one, &three, &otherFive}) equalValues.insert(value);
  EXPECT_FALSE(sorted.isEqual(&equalValues));
  const RWCollectableInt notAVector(1);
  EXPECT_FALSE(sorted.isEqual(&notAVector));
}

TEST_F(SortedVectorTest, FindStillUsesEquality) {
  const RWCollectableInt probe(3);
  EXPECT_EQ(sorted.find(&probe), &three);
  EXPECT_TRUE(sorted.contains(&probe));
  // The probe is a separate object, so the returned pointer shows that remove hands back the
  // stored element and not its argument.
  EXPECT_EQ(sorted.remove(&probe), &three);
  EXPECT_EQ(sorted.entries(), 2u);
}
