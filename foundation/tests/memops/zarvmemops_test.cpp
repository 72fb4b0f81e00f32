// zarvmemops_test.cpp - the allocator table that forwards to the C heap
#include "memops/zarvmemops.h"

#include <gtest/gtest.h>

// The tests drive the allocator through its table of function pointers, passing the table itself
// as the first argument to each call. Blocks must come back zeroed at odd sizes and keep their
// content when resized. Blocks are released before the table is destroyed.
TEST(ZarvMemOps, AllocZeroFillsOddSizesAndArraysAndResizeKeepsContent) {
  ZarvMemOps* table = ZarvMemOpsNew("ramHandle", 0, 0, 0);
  ASSERT_NE(table, nullptr);
  for (unsigned size : {1u, 7u, 13u, 64u}) {
    auto* block = static_cast<unsigned char*>(table->alloc(table, size));
    ASSERT_NE(block, nullptr);
    for (unsigned i = 0; i < size; ++i) EXPECT_EQ(block[i], 0) << size;
    table->release(table, block);
  }
  auto* array = static_cast<int*>(table->allocArray(table, 5, sizeof(int)));
  ASSERT_NE(array, nullptr);
  array[4] = 42;
  // The block grows from 5 integers to 100 and may move, so the old pointer is replaced by the
  // result.
  array = static_cast<int*>(table->resize(table, array, 100 * sizeof(int)));
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array[4], 42);
  table->release(table, array);
  // Whatever a request for 0 bytes returns must be acceptable to release.
  table->release(table, table->alloc(table, 0));
  table->destroy(table);
}

TEST(ZarvMemOps, QueryAndHooksAnswerFixedValues) {
  ZarvMemOps* table = ZarvMemOpsNew(nullptr, 1, 2, 3);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->query(table), 0);
  table->firstHook(table);
  EXPECT_FALSE(table->secondHook(table));
  EXPECT_EQ(table->thirdHook(table), 0);
  table->destroy(table);
}
