// sharedallocator_test.cpp - the allocator table over the shared heap, slot by slot
#include "sharedallocator.h"

#include "regionfixture.h"

#include "memops/zarvmemops.h"

using namespace lanlink_test;

namespace {

class SharedAllocatorTest : public RegionTest {};

}  // namespace

TEST_F(SharedAllocatorTest, TableLivesInTheRegionAndItsSlotsUseTheSharedHeap) {
  int status = -1;
  ZarvMemOps* table = inet_shMemOpsNew(&status);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(status, -1);  // left alone on success
  EXPECT_EQ(OffsetOf(table), 32u);
  EXPECT_EQ(HeaderOf(table).size, 96u);  // ten words, and the heap's sixteen more

  auto* block = static_cast<unsigned char*>(table->alloc(table, 40));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(HeaderOf(block).size, 48u);
  EXPECT_EQ(std::count(block, block + 48, 0), 48);
  auto* array = static_cast<unsigned char*>(table->allocArray(table, 3, 20));
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(HeaderOf(array).size, 64u);
  EXPECT_EQ(table->allocArray(table, 0x10000, 0x10001), nullptr);
  EXPECT_EQ(table->resize(table, block, 100), nullptr);
  EXPECT_EQ(table->query(table), 0);
  table->firstHook(table);
  EXPECT_FALSE(table->secondHook(table));
  EXPECT_EQ(table->thirdHook(table), 0);

  table->release(table, block);
  EXPECT_EQ(HeaderOf(block).owner, 0u);
  const void* own = table;
  table->destroy(table);
  EXPECT_EQ(HeaderOf(own).owner, 0u);
}

TEST_F(SharedAllocatorTest, NoRoomForTheTableGivesNine) {
  ASSERT_NE(inet_memalloc(262096), nullptr);
  int status = 0;
  EXPECT_EQ(inet_shMemOpsNew(&status), nullptr);
  EXPECT_EQ(status, 9);
}
