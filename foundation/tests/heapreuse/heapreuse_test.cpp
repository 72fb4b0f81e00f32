// heapreuse_test.cpp - freed heap memory stays in the process up to the bound, and no further
#include "basetypes/heapreuse.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <fstream>
#include <latch>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// More than the C library's own adaptive trim threshold can reach (twice 32 MiB).
constexpr std::size_t kWorkingSetBytes = 96 * kMiB;

// The free space at the top of the heap after kWorkingSetBytes in 64 KiB blocks, each written
// once as a database page is (or, filled, all through as a request's buffer is), have been freed.
std::size_t FreeTopAfterWorkingSet(bool filled = false) {
  std::vector<char*> blocks;
  blocks.reserve(kWorkingSetBytes / (64 * 1024));  // no list between the blocks splits the free space
  for (std::size_t used = 0; used < kWorkingSetBytes; used += 64 * 1024) {
    blocks.push_back(new char[64 * 1024]);
    std::memset(blocks.back(), 1, filled ? 64 * 1024 : 1);
  }
  for (char* block : blocks) delete[] block;
  return mallinfo2().keepcost;
}

// The process's resident size in bytes.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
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

TEST(HeapReuse, FreedHeapKeptForReuseGoesBackWhenAskedFor) {
  ASSERT_TRUE(KeepFreedHeapForReuse(256 * kMiB));
  const std::size_t before = ResidentBytes();
  EXPECT_GE(FreeTopAfterWorkingSet(true), kWorkingSetBytes);
  EXPECT_GE(ResidentBytes(), before + kWorkingSetBytes) << "the freed heap is kept for reuse";
  ReturnFreedHeap();
  EXPECT_LE(mallinfo2().keepcost, 16 * kMiB);
  EXPECT_LE(ResidentBytes(), before + 16 * kMiB);
}

// Blocks that threads of their own filled and freed, each below the size the C library maps on
// its own (as a session thread copies a long line), go back too while the threads live on.
TEST(HeapReuse, FreedHeapOfOtherThreadsGoesBackWhenAskedFor) {
  ASSERT_TRUE(KeepFreedHeapForReuse(256 * kMiB));
  constexpr int kThreads = 8;
  const std::size_t before = ResidentBytes();
  std::latch freed(kThreads), done(1);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&] {
      std::vector<char> line(24 * kMiB, 'x');
      line = std::vector<char>();
      freed.count_down();
      done.wait();
    });
  freed.wait();
  ReturnFreedHeap();
  const std::size_t after = ResidentBytes();
  done.count_down();
  for (std::thread& thread : threads) thread.join();
  EXPECT_LE(after, before + 16 * kMiB);
}

}  // namespace
