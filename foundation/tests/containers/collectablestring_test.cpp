// collectablestring_test.cpp - text ordering of collectable strings
#include <gtest/gtest.h>

#include "containers/rwcollectableint.h"
#include "containers/rwcollectablestring.h"
#include "containers/rwhashdictionary.h"
#include "containers/rwset.h"

TEST(RWCollectableString, OrdersByText) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"abc", "abd", -1}, {"abc", "abc", 0}, {"ab", "abc", -1}, {"", "a", -1},
      {"b", "abc", 1},    {"\xe9", "z", 1},  {"Z", "a", -1},
  };
  for (const Case& c : cases) {
    const RWCollectableString left(c.left);
    const RWCollectableString right(c.right);
    const int result = left.compareTo(&right);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " vs " << c.right;
    EXPECT_EQ(left < right, c.sign < 0) << c.left << " vs " << c.right;
    EXPECT_EQ(left.isEqual(&right), c.sign == 0) << c.left << " vs " << c.right;
  }
}

TEST(RWCollectableString, IsAStringAndAnElement) {
  RWCollectableString name("CLK_GEN");
  name.append("_X");
  EXPECT_STREQ(name.data(), "CLK_GEN_X");
  RWCollectableString copy(name);
  copy = RWCollectableString("other");
  EXPECT_STREQ(copy.data(), "other");
  const RWCollectableInt number(1);
  EXPECT_FALSE(name.isEqual(&number));
}

TEST(RWCollectableString, SetFindsEqualTextOnce) {
  RWSet names;
  names.insert(new RWCollectableString("b"));
  names.insert(new RWCollectableString("a"));
  auto* duplicate = new RWCollectableString("a");
  names.insert(duplicate);
  EXPECT_EQ(names.entries(), 2u);
  delete duplicate;
  names.clearAndDestroy();
}
