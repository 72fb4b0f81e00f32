// zarvcommon_test.cpp - the shared conventions of the run-time library
#include "zarvrt/zarvcommon.h"

#include <gtest/gtest.h>

TEST(ZarvCommon, RevisionTextsBecomeWholeNumbersAndReservedEntriesAreUnsupported) {
  EXPECT_EQ(ZarvRevisionOf("4.05"), 405);
  EXPECT_EQ(ZarvRevisionOf("3.12"), 312);
  EXPECT_EQ(ZarvRevisionOf("1.0"), 100);
  EXPECT_EQ(ZarvReservedEntry(nullptr), kZarvNotSupported);
}
