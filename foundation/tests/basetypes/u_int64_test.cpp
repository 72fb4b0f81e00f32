// u_int64_test.cpp - 64-bit counter from two 32-bit words: carry, borrow, bits and order
#include "basetypes/u_int64.h"

#include <gtest/gtest.h>

namespace {

struct Words {
  unsigned long high, low;
  u_int64 Value() const { return u_int64(high, low); }
};

TEST(UInt64Test, AdditionAndSubtractionCarryBetweenWords) {
  struct Case {
    Words a, b, sum, difference;  // a + b, a - b
  } cases[] = {
      {{0, 4294967295}, {0, 1}, {1, 0}, {0, 4294967294}},
      {{1, 0}, {0, 1}, {1, 1}, {0, 4294967295}},
      {{0, 0}, {0, 1}, {0, 1}, {4294967295, 4294967295}},
      {{4294967295, 4294967295}, {0, 1}, {0, 0}, {4294967295, 4294967294}},
      {{2, 3}, {1, 5}, {3, 8}, {0, 4294967294}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.a.Value() + c.b.Value() == c.sum.Value()) << c.a.high << "," << c.a.low;
    EXPECT_TRUE(c.a.Value() - c.b.Value() == c.difference.Value()) << c.a.high << "," << c.a.low;
    u_int64 value = c.a.Value();
    value += c.b.Value();
    EXPECT_TRUE(value == c.sum.Value());
    value = c.a.Value();
    value -= c.b.Value();
    EXPECT_TRUE(value == c.difference.Value());
  }
}

TEST(UInt64Test, IncrementAndDecrementWrap) {
  struct Case {
    Words start, incremented, decremented;
  } cases[] = {
      {{0, 0}, {0, 1}, {4294967295, 4294967295}},
      {{0, 4294967295}, {1, 0}, {0, 4294967294}},
      {{1, 0}, {1, 1}, {0, 4294967295}},
      {{4294967295, 4294967295}, {0, 0}, {4294967295, 4294967294}},
  };
  for (const Case& c : cases) {
    u_int64 up = c.start.Value();
    u_int64 down = c.start.Value();
    EXPECT_TRUE(++up == c.incremented.Value());
    EXPECT_TRUE(--down == c.decremented.Value());
  }
}

TEST(UInt64Test, BitOperationsWorkOnBothWords) {
  u_int64 a(0xF0F0F0F0ul, 0x0000FFFFul);
  u_int64 b(0x0FF00FF0ul, 0x00FF00FFul);
  EXPECT_TRUE((a | b) == u_int64(0xFFF0FFF0ul, 0x00FFFFFFul));
  EXPECT_TRUE((a & b) == u_int64(0x00F000F0ul, 0x000000FFul));
  a |= b;
  EXPECT_TRUE(a == u_int64(0xFFF0FFF0ul, 0x00FFFFFFul));
  a &= u_int64(0, 0xFFul);
  EXPECT_TRUE(a == u_int64(0, 0xFFul));
}

TEST(UInt64Test, ComparisonsLetTheHighWordDecide) {
  struct Case {
    Words a, b;
    unsigned short equal, less, greater, lessEqual, greaterEqual;
  } cases[] = {
      {{1, 0}, {0, 4294967295}, 0, 0, 1, 0, 1},
      {{0, 4294967295}, {1, 0}, 0, 1, 0, 1, 0},
      {{2, 5}, {2, 7}, 0, 1, 0, 1, 0},
      {{2, 7}, {2, 7}, 1, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    u_int64 a = c.a.Value(), b = c.b.Value();
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a > b, c.greater);
    EXPECT_EQ(a <= b, c.lessEqual);
    EXPECT_EQ(a >= b, c.greaterEqual);
  }
}

TEST(UInt64Test, ConversionsAndAssignments) {
  EXPECT_EQ(static_cast<double>(u_int64(2, 5)), 2 * 4294967296.0 + 5);
  EXPECT_EQ(static_cast<double>(u_int64(4294967295, 4294967295)), 18446744073709551615.0);
  EXPECT_EQ(static_cast<double>(u_int64()), 0.0);
  // Words keep only their low 32 bits.
  EXPECT_TRUE(u_int64(0x100000001ul, 0x100000002ul) == u_int64(1, 2));

  u_int64 value(7, 7);
  value = -1L;
  EXPECT_TRUE(value == u_int64(0, 4294967295));
  value = u_int64(7, 7);
  value = 0x1234567890ul;
  EXPECT_TRUE(value == u_int64(0, 0x34567890ul));
  u_int64 copy;
  copy = u_int64(3, 4);
  EXPECT_TRUE(copy == u_int64(3, 4));
}

}  // namespace
