// trees_test.cpp - the tree, bag and set of collectable pointers
#include <gtest/gtest.h>

#include "containers/rwbag.h"
#include "containers/rwbtree.h"
#include "containers/rwcollectableint.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "trackedint.h"

// These tests fix which pointer the tree, bag and set keep when values are equal, and which
// operations delete elements. Elements are looked up by value but stored as pointers, so two
// objects with one value reveal which was kept. Deletions are read from a counter that TrackedInt
// raises in its destructor.
TEST(RWBTree, KeepsTheFirstOfEqualElements) {
  RWCollectableInt first(7);
  RWCollectableInt second(7);
  RWBTree tree;
  EXPECT_EQ(tree.insert(&first), &first);
  EXPECT_EQ(tree.insert(&second), &second);
  const RWCollectableInt probe(7);
  EXPECT_EQ(tree.find(&probe), &first);
  const RWCollectableInt absent(8);
  EXPECT_EQ(tree.find(&absent), nullptr);
}

TEST(RWBTree, RemoveAndDestroyDeletesNothing) {
  int deletions = 0;
  TrackedInt stored(4, deletions);
  RWBTree tree;
  tree.insert(&stored);
  // Both objects live on the stack, and the counter is read before either goes out of scope, so a
  // count above 0 could only come from the tree.
  TrackedInt key(4, deletions);
  tree.removeAndDestroy(&key);
  EXPECT_EQ(tree.find(&key), nullptr);
  EXPECT_EQ(deletions, 0);
}

TEST(RWBTree, CopyHoldsTheSamePointers) {
  RWCollectableInt one(1);
  RWCollectableInt two(2);
  RWBTree tree;
  tree.insert(&one);
  RWBTree copy(tree);
  // Inserting into the copy leaves the source unchanged; only the assignment below brings the
  // second element over.
  copy.insert(&two);
  EXPECT_EQ(copy.find(&one), &one);
  EXPECT_EQ(tree.find(&two), nullptr);
  tree = copy;
  EXPECT_EQ(tree.find(&two), &two);
}

TEST(RWBag, RemoveAndDestroyDeletesTheGivenElementWhenStored) {
  int deletions = 0;
  RWBag bag;
  auto* stored = new TrackedInt(3, deletions);
  bag.insert(stored);
  // It equals the stored element but lives on the stack, so the bag must not delete it. Its own
  // destructor raises the counter only after the last check.
  TrackedInt duplicate(3, deletions);
  bag.insert(&duplicate);
  bag.removeAndDestroy(stored);
  EXPECT_EQ(deletions, 1);
  // The entry is gone, so an equal element is no longer destroyed.
  bag.removeAndDestroy(&duplicate);
  EXPECT_EQ(deletions, 1);
}

TEST(RWSet, HoldsEachValueOnce) {
  RWCollectableInt a(1);
  RWCollectableInt b(2);
  RWCollectableInt otherA(1);
  RWSet set;
  set.insert(&a);
  set.insert(&b);
  // The return value is the argument even though the set already holds an equal element, so only
  // the entry count shows that nothing was added.
  EXPECT_EQ(set.insert(&otherA), &otherA);
  EXPECT_EQ(set.entries(), 2u);
  RWSet copy(set);
  set.clear();
  EXPECT_EQ(set.entries(), 0u);
  EXPECT_EQ(copy.entries(), 2u);
  set = copy;
  EXPECT_EQ(set.entries(), 2u);
}

TEST(RWSet, ClearAndDestroyDeletesEachElementOnce) {
  int deletions = 0;
  RWSet set;
  auto* a = new TrackedInt(1, deletions);
  set.insert(a);
  // Inserting the same pointer again must not add an entry, or clearAndDestroy would delete the
  // object twice.
  set.insert(a);
  set.insert(new TrackedInt(2, deletions));
  set.clearAndDestroy();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(set.entries(), 0u);
}

TEST(RWSetIterator, WalksInAscendingOrder) {
  RWCollectableInt values[] = {5, 1, 4, 2, 3};
  RWSet set;
  for (auto& value : values) set.insert(&value);
  RWSetIterator it(set);
  for (int expected = 1; expected <= 5; ++expected) {
    auto* element = static_cast<RWCollectableInt*>(it());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->value(), expected);
    // key() repeats the element of the latest step without advancing, and it is null once the walk
    // has ended.
    EXPECT_EQ(it.key(), element);
  }
  EXPECT_EQ(it(), nullptr);
  EXPECT_EQ(it.key(), nullptr);
  EXPECT_EQ(it(), nullptr);
  it.reset();
  // After the reset the walk starts again at the smallest value, 1, which is the second element of
  // the array.
  EXPECT_EQ(it(), &values[1]);
}

TEST(RWSetIterator, EmptySetEndsAtOnce) {
  RWSet set;
  RWSetIterator it(set);
  EXPECT_EQ(it(), nullptr);
  RWCollectableInt one(1);
  set.insert(&one);
  // The iterator has already reached its end, so it is reset before it is asked for the new
  // element.
  it.reset();
  EXPECT_EQ(it(), &one);
}
