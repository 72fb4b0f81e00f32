// ordered_test.cpp - the growable pointer array and its iterator
#include <vector>

#include <gtest/gtest.h>

#include "containers/rwcollectableint.h"
#include "containers/rwnpos.h"
#include "containers/rwordered.h"
#include "containers/rworderediterator.h"
#include "trackedint.h"

namespace {

class OrderedTest : public ::testing::Test {
protected:
  RWCollectableInt one{1};
  RWCollectableInt two{2};
  RWCollectableInt three{3};
};

}  // namespace

TEST_F(OrderedTest, AppendKeepsInsertionOrder) {
  RWOrdered list;
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(list.append(&one), &one);
  EXPECT_EQ(list.insert(&two), &two);
  EXPECT_EQ(list.prepend(&three), &three);
  ASSERT_EQ(list.entries(), 3u);
  EXPECT_EQ(list[0], &three);
  EXPECT_EQ(list[1], &one);
  EXPECT_EQ(list[2], &two);
  EXPECT_EQ(list.first(), &three);
  EXPECT_EQ(list.last(), &two);
  EXPECT_FALSE(list.isEmpty());
}

TEST_F(OrderedTest, InsertAtChecksThePosition) {
  RWOrdered list;
  list.append(&one);
  list.append(&two);
  EXPECT_EQ(list.insertAt(3, &three), nullptr);
  EXPECT_EQ(list.entries(), 2u);
  EXPECT_EQ(list.insertAt(2, &three), &three);
  EXPECT_EQ(list[2], &three);
  EXPECT_EQ(list.insertAt(1, &three), &three);
  EXPECT_EQ(list[1], &three);
  EXPECT_EQ(list[2], &two);
}

TEST_F(OrderedTest, GrowsFromAnyCapacity) {
  RWOrdered list(0);
  std::vector<RWCollectableInt> values;
  values.reserve(100);
  for (int i = 0; i < 100; ++i) list.append(&values.emplace_back(i));
  ASSERT_EQ(list.entries(), 100u);
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(list[i], &values[i]);
}

TEST_F(OrderedTest, FindUsesValueEqualityOfTheKey) {
  RWOrdered list;
  RWCollectableInt seven(7);
  const RWCollectableInt otherSeven(7);
  list.append(&one);
  list.append(&seven);
  EXPECT_EQ(list.find(&otherSeven), &seven);
  EXPECT_EQ(list.index(&otherSeven), 1u);
  EXPECT_TRUE(list.contains(&otherSeven));
  const RWCollectableInt absent(8);
  EXPECT_EQ(list.find(&absent), nullptr);
  EXPECT_EQ(list.index(&absent), RW_NPOS);
  EXPECT_EQ(RW_NPOS, 4294967295u);
  EXPECT_FALSE(list.contains(&absent));
}

TEST_F(OrderedTest, RemoveTakesOutTheFirstEqualElement) {
  RWOrdered list;
  RWCollectableInt twoAgain(2);
  list.append(&one);
  list.append(&two);
  list.append(&twoAgain);
  const RWCollectableInt key(2);
  EXPECT_EQ(list.remove(&key), &two);
  ASSERT_EQ(list.entries(), 2u);
  EXPECT_EQ(list[1], &twoAgain);
  const RWCollectableInt absent(5);
  EXPECT_EQ(list.remove(&absent), nullptr);
  EXPECT_EQ(list.removeAt(2), nullptr);
  EXPECT_EQ(list.removeAt(0), &one);
  EXPECT_EQ(list.entries(), 1u);
}

TEST_F(OrderedTest, RemoveAndDestroyDeletesTheFoundElement) {
  int deletions = 0;
  RWOrdered list;
  list.append(new TrackedInt(1, deletions));
  list.append(new TrackedInt(2, deletions));
  const RWCollectableInt key(2);
  list.removeAndDestroy(&key);
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(list.entries(), 1u);
  const RWCollectableInt absent(9);
  list.removeAndDestroy(&absent);
  EXPECT_EQ(deletions, 1);
  list.clearAndDestroy();
  EXPECT_EQ(deletions, 2);
}

TEST_F(OrderedTest, ClearAndDestroyDeletesSharedPointersOnce) {
  int deletions = 0;
  RWOrdered list;
  auto* shared = new TrackedInt(1, deletions);
  list.append(shared);
  list.append(nullptr);
  list.append(shared);
  list.append(new TrackedInt(2, deletions));
  list.clearAndDestroy();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(list.entries(), 0u);
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(OrderedTest, ClearForgetsWithoutDeleting) {
  int deletions = 0;
  TrackedInt kept(1, deletions);
  RWOrdered list;
  list.append(&kept);
  list.clear();
  EXPECT_EQ(list.entries(), 0u);
  EXPECT_EQ(deletions, 0);
  list.append(&one);
  EXPECT_EQ(list.first(), &one);
}

TEST_F(OrderedTest, CopiesShareTheElements) {
  RWOrdered list;
  list.append(&one);
  list.append(&two);
  RWOrdered copy(list);
  EXPECT_TRUE(copy == list);
  copy.append(&three);
  EXPECT_FALSE(copy == list);
  RWOrdered assigned;
  assigned = list;
  EXPECT_TRUE(assigned == list);
  EXPECT_EQ(assigned[0], &one);
  RWOrdered swapped;
  swapped.append(&two);
  swapped.append(&one);
  EXPECT_FALSE(swapped == list);
}

TEST_F(OrderedTest, IteratorWalksInArrayOrder) {
  RWOrdered list;
  list.append(&one);
  list.append(&two);
  RWOrderedIterator it(list);
  EXPECT_EQ(it(), &one);
  EXPECT_EQ(it.key(), &one);
  EXPECT_EQ(it(), &two);
  EXPECT_EQ(it.key(), &two);
  EXPECT_EQ(it(), nullptr);
  EXPECT_EQ(it(), nullptr);
  it.reset();
  EXPECT_EQ(it(), &one);
}

TEST_F(OrderedTest, IteratorOverEmptyVectorEndsAtOnce) {
  const RWOrdered list;
  RWOrderedIterator it(list);
  EXPECT_EQ(it(), nullptr);
}
