// memorymanager_test.cpp - the shared heap: sizes, splits, no merging, bad frees, two processes
#include "lanlink/sharedmemory.h"

#include "memorymanager.h"
#include "regionfixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace lanlink_test;
using lanlink::BlockHeader;

namespace {

class MemoryManagerTest : public RegionTest {
 protected:
  // Takes the rest of the region's tail block, so only freed blocks are left to hand out.
  void* TakeTail() {
    std::uint32_t offset = lanlink::kFirstBlock;
    const BlockHeader* header = lanlink::BlockAt(offset);
    while (header->next != 0) header = lanlink::BlockAt(offset = header->next);
    EXPECT_EQ(header->owner, 0u);
    return inet_memalloc(header->size - 16);
  }
};

}  // namespace

TEST_F(MemoryManagerTest, FreshRegionHoldsOneFreeBlockThatTheExactSizeTakesWhole) {
  EXPECT_EQ(*reinterpret_cast<std::uint32_t*>(base), 0xBAD5FEEDu);
  const BlockHeader* first = lanlink::BlockAt(16);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size, 262112u);
  EXPECT_EQ(first->owner, 0u);
  EXPECT_EQ(first->next, 0u);
  EXPECT_EQ(first->magic, 0xBAD5FEEDu);

  void* whole = inet_memalloc(262096);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(OffsetOf(whole), 32u);
  EXPECT_EQ(HeaderOf(whole).size, 262112u);
  EXPECT_EQ(HeaderOf(whole).owner, static_cast<std::uint32_t>(getpid()));
  EXPECT_EQ(HeaderOf(whole).next, 0u);
  EXPECT_EQ(inet_memalloc(0), nullptr);
  inet_memfree(whole);
  EXPECT_NE(inet_memalloc(262111), nullptr);  // rounds to the whole block
  inet_memfree(whole);
  EXPECT_EQ(inet_memalloc(262112), nullptr);  // rounds past it
  EXPECT_EQ(inet_memalloc(0xFFFFFFFFu), nullptr);
}

TEST_F(MemoryManagerTest, RequestsRoundDownToSixteenAndGetSixteenMore) {
  struct Case {
    unsigned request;
    std::uint32_t dataSize;
  };
  const Case cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {100, 112}, {4096, 4112}};
  std::uint32_t expectedOffset = 32;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    auto* block = static_cast<unsigned char*>(inet_memalloc(c.request));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(OffsetOf(block), expectedOffset);  // split off the front of the free tail
    EXPECT_EQ(HeaderOf(block).size, c.dataSize);
    EXPECT_EQ(HeaderOf(block).next, expectedOffset + c.dataSize);
    EXPECT_EQ(std::count(block, block + c.dataSize, 0), static_cast<long>(c.dataSize));
    std::memset(block, 0xA5, c.dataSize);
    expectedOffset += c.dataSize + 16;
  }
}

TEST_F(MemoryManagerTest, ExcessUnderThirtyTwoStaysWithTheBlockAndFromThirtyTwoIsSplitOff) {
  struct Case {
    unsigned request;            // against a free 64-byte block
    std::uint32_t dataSize;      // handed out
    std::uint32_t restSize;      // of the free block split off behind it; 0 when none
  };
  const Case cases[] = {{48, 64, 0}, {32, 64, 0}, {16, 32, 16}, {0, 16, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    TearDown();
    SetUp();  // a region without the blocks an earlier case left
    void* hole = inet_memalloc(48);
    void* guard = inet_memalloc(0);
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(HeaderOf(hole).size, 64u);
    inet_memfree(hole);

    void* block = inet_memalloc(c.request);  // the best fit is the hole, not the large tail
    ASSERT_EQ(block, hole);
    EXPECT_EQ(HeaderOf(block).size, c.dataSize);
    if (c.restSize == 0) {
      EXPECT_EQ(HeaderOf(block).next, OffsetOf(guard) - 16);
    } else {
      const BlockHeader* rest = lanlink::BlockAt(HeaderOf(block).next);
      ASSERT_NE(rest, nullptr);
      EXPECT_EQ(HeaderOf(block).next, OffsetOf(block) + c.dataSize);
      EXPECT_EQ(rest->size, c.restSize);
      EXPECT_EQ(rest->owner, 0u);
      EXPECT_EQ(rest->next, OffsetOf(guard) - 16);
      EXPECT_EQ(rest->magic, 0xBAD5FEEDu);
    }
  }
}

TEST_F(MemoryManagerTest, FreedNeighboursAreNotMergedAndTheFirstOfEqualFitsWins) {
  void* first = inet_memalloc(32);
  void* second = inet_memalloc(32);
  ASSERT_NE(TakeTail(), nullptr);
  inet_memfree(first);
  inet_memfree(second);
  EXPECT_EQ(inet_memalloc(80), nullptr);  // 96 would fit both together
  EXPECT_EQ(inet_memalloc(32), first);
  EXPECT_EQ(inet_memalloc(32), second);
  EXPECT_EQ(inet_memalloc(0), nullptr);
}

TEST_F(MemoryManagerTest, AnUnclearedBlockIsSizedAsAnyAndAnAllocationAfterItIsZeroed) {
  auto* uncleared = static_cast<unsigned char*>(lanlink::AllocateUncleared(100));
  ASSERT_NE(uncleared, nullptr);
  EXPECT_EQ(OffsetOf(uncleared), 32u);
  EXPECT_EQ(HeaderOf(uncleared).size, 112u);
  EXPECT_EQ(HeaderOf(uncleared).owner, static_cast<std::uint32_t>(getpid()));
  std::memset(uncleared, 0xA5, 112);
  inet_memfree(uncleared);
  auto* again = static_cast<unsigned char*>(inet_memalloc(100));
  ASSERT_EQ(again, uncleared);
  EXPECT_EQ(std::count(again, again + 112, 0), 112);
  EXPECT_EQ(lanlink::AllocateUncleared(0xFFFFFFFFu), nullptr);
}

TEST_F(MemoryManagerTest, FreeIgnoresWhatIsNotAnOwnedBlockOfTheRegion) {
  void* block = inet_memalloc(64);
  ASSERT_NE(TakeTail(), nullptr);
  std::vector<unsigned char> before(base, base + inet_sharedMemSize());
  int outside = 0;
  void* const bad[] = {nullptr, &outside, base, base + 16, static_cast<unsigned char*>(block) + 16,
                       static_cast<unsigned char*>(block) + 3, base + inet_sharedMemSize(),
                       base + inet_sharedMemSize() + 4096};
  for (void* pointer : bad) inet_memfree(pointer);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), base));
  inet_memfree(block);
  inet_memfree(block);  // already free
  EXPECT_EQ(inet_memalloc(64), block);
}

TEST_F(MemoryManagerTest, ChainLeavingTheRegionOrGoingBackEndsTheWalk) {
  void* block = inet_memalloc(64);
  auto& header = const_cast<BlockHeader&>(HeaderOf(block));
  const std::uint32_t tail = header.next;
  for (std::uint32_t next : {0x7FFFFFF0u, inet_sharedMemSize() - 8, 16u, OffsetOf(block) - 16}) {
    SCOPED_TRACE(next);
    header.next = next;
    EXPECT_EQ(inet_memalloc(1000), nullptr);  // the tail is out of reach
  }
  header.next = tail;
  EXPECT_NE(inet_memalloc(1000), nullptr);
}

TEST_F(MemoryManagerTest, AnotherProcessSeesTheSameBlocksAndSlots) {
  void* block = inet_memalloc(100);
  std::strcpy(static_cast<char*>(block), "first process");
  inet_shMemSavePtr(0, OffsetOf(block));
  inet_shMemSavePtr(2, 12345);
  inet_shMemSavePtr(3, 1);  // not a slot: ignored
  inet_shMemSavePtr(-1, 1);
  EXPECT_EQ(inet_shMemGetPtr(3), 0u);
  EXPECT_EQ(std::vector<std::uint32_t>(reinterpret_cast<std::uint32_t*>(base),
                                       reinterpret_cast<std::uint32_t*>(base) + 4),
            (std::vector<std::uint32_t>{0xBAD5FEED, OffsetOf(block), 0, 12345}));

  const std::uint32_t parentOffset = OffsetOf(block);
  const int result = RunInOtherProcess([parentOffset] {
    auto* other = static_cast<unsigned char*>(inet_sharedMemInit(inet_sharedMemSize(), nullptr));
    if (other != inet_sharedMemInit(inet_sharedMemSize(), nullptr)) return 1;
    if (inet_shMemGetPtr(0) != parentOffset || inet_shMemGetPtr(2) != 12345) return 2;
    if (std::strcmp(reinterpret_cast<char*>(other + parentOffset), "first process") != 0) return 3;
    auto* mine = static_cast<unsigned char*>(inet_memalloc(100));
    if (mine == nullptr || mine - other != parentOffset + 112 + 16) return 4;
    inet_shMemSavePtr(1, static_cast<std::uint32_t>(mine - other));
    return 0;
  });
  EXPECT_EQ(result, 0);
  const std::uint32_t childOffset = inet_shMemGetPtr(1);
  EXPECT_EQ(childOffset, OffsetOf(block) + 128);
  // The child's block is taken from the parent's point of view too.
  EXPECT_NE(OffsetOf(inet_memalloc(100)), childOffset);
}

TEST_F(MemoryManagerTest, BlocksOfAnEndedProcessAreTakenBackWhenNoBlockIsFree) {
  void* mine = inet_memalloc(64);
  const int result = RunInOtherProcess([this] { return TakeTail() != nullptr ? 0 : 1; });  // ends owning it
  ASSERT_EQ(result, 0);
  void* again = inet_memalloc(1000);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(HeaderOf(again).owner, static_cast<std::uint32_t>(getpid()));
  EXPECT_EQ(HeaderOf(mine).owner, static_cast<std::uint32_t>(getpid()));  // a live owner keeps its block
}
