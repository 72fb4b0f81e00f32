// heapreuse_test.cpp - freed heap memory stays in the process up to the bound, and no further
#include "basetypes/heapreuse.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// More than the C library's own adaptive trim threshold can reach (twice 32 MiB).
constexpr std::size_t kWorkingSetBytes = 96 * kMiB;

// The free space at the top of the heap after kWorkingSetBytes in 64 KiB blocks, each written
// once as a database page is, have been freed.
std::size_t FreeTopAfterWorkingSet() {
  std::vector<char*> blocks;
  blocks.reserve(kWorkingSetBytes / (64 * 1024));  // no list between the blocks splits the free space
  for (std::size_t used = 0; used < kWorkingSetBytes; used += 64 * 1024) {
    blocks.push_back(new char[64 * 1024]);
    blocks.back()[0] = 1;
  }
  for (char* block : blocks) delete[] block;
  return mallinfo2().keepcost;
}

TEST(HeapReuse, FreedBlocksStayInTheHeapUpToTheBound) {
  ASSERT_TRUE(KeepFreedHeapForReuse(256 * kMiB));
  EXPECT_GE(FreeTopAfterWorkingSet(), kWorkingSetBytes);
}

TEST(HeapReuse, FreedBlocksBeyondTheBoundGoBackToTheKernel) {
  ASSERT_TRUE(KeepFreedHeapForReuse(16 * kMiB));
  EXPECT_LE(FreeTopAfterWorkingSet(), 16 * kMiB);
  KeepFreedHeapForReuse(256 * kMiB);
}

}  // namespace
