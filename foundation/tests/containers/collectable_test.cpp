// collectable_test.cpp - identity and value ordering of collectable elements
#include <climits>

#include <gtest/gtest.h>

#include "containers/rwcollectable.h"
#include "containers/rwcollectableint.h"

TEST(RWCollectable, ComparesByAddress) {
  RWCollectable pair[2];
  const RWCollectable& low = pair[0];
  const RWCollectable& high = pair[1];
  EXPECT_EQ(low.compareTo(&low), 0);
  EXPECT_EQ(high.compareTo(&low), 1);
  EXPECT_EQ(low.compareTo(&high), -1);
  EXPECT_TRUE(low < high);
  EXPECT_FALSE(high < low);
  EXPECT_TRUE(low.isEqual(&low));
  EXPECT_FALSE(low.isEqual(&high));
}

TEST(RWCollectableInt, ComparesByValue) {
  struct Case {
    int left;
    int right;
    int sign;
  };
  const Case cases[] = {
      {7, 7, 0}, {3, 9, -1}, {9, 3, 1}, {-5, 5, -1}, {INT_MAX, INT_MIN, 1}, {INT_MIN, INT_MAX, -1},
      {INT_MIN, 1, -1}, {0, INT_MIN, 1},
  };
  for (const Case& c : cases) {
    const RWCollectableInt left(c.left);
    const RWCollectableInt right(c.right);
    const int result = left.compareTo(&right);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " vs " << c.right;
    EXPECT_EQ(left < right, c.sign < 0) << c.left << " vs " << c.right;
    EXPECT_EQ(left.isEqual(&right), c.sign == 0) << c.left << " vs " << c.right;
  }
}

TEST(RWCollectableInt, CompareGivesTheDifference) {
  const RWCollectableInt ten(10);
  const RWCollectableInt three(3);
  EXPECT_EQ(ten.compareTo(&three), 7);
  EXPECT_EQ(three.compareTo(&ten), -7);
}

TEST(RWCollectableInt, CopiesAndConvertsItsValue) {
  RWCollectableInt a(4);
  const RWCollectableInt b(a);
  a = RWCollectableInt(-2);
  EXPECT_EQ(b.value(), 4);
  EXPECT_EQ(static_cast<int>(a), -2);
}

TEST(RWCollectableInt, AnotherClassFallsBackToIdentity) {
  const RWCollectableInt number(1);
  const RWCollectable plain;
  EXPECT_NE(number.compareTo(&plain), 0);
  EXPECT_FALSE(number.isEqual(&plain));
}
