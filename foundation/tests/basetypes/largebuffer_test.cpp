// largebuffer_test.cpp - alignment, sharing and release of the large buffer blocks
#include "basetypes/largebuffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::uintptr_t AddressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// True while the page at address is mapped in the process.
bool Mapped(const void* address) {
  return msync(const_cast<void*>(address), 4096, MS_ASYNC) == 0;
}

TEST(LargeBuffer, BlocksAreAlignedToTheirShareOfAHugePage) {
  const struct {
    std::size_t bytes;
    std::size_t alignment;
  } cases[] = {{kMiB, kMiB}, {3 * kMiB / 4 + 1, kMiB}, {kMiB + 1, 2 * kMiB}, {5 * kMiB + 123, 2 * kMiB},
               {64 * kMiB, 2 * kMiB}};
  for (const auto& c : cases) {
    auto* block = static_cast<unsigned char*>(AllocateLargeBuffer(c.bytes));
    ASSERT_NE(block, nullptr) << c.bytes;
    EXPECT_EQ(AddressOf(block) % c.alignment, 0u) << c.bytes;
    std::memset(block, 0xA5, c.bytes);  // every byte is writable
    EXPECT_EQ(block[c.bytes - 1], 0xA5);
    FreeLargeBuffer(block, c.bytes);
  }
}

TEST(LargeBuffer, TwoHalfSizedBlocksShareAHugePageUntilBothAreFreed) {
  auto* first = static_cast<unsigned char*>(AllocateLargeBuffer(kMiB));
  auto* second = static_cast<unsigned char*>(AllocateLargeBuffer(kMiB));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(AddressOf(first) / (2 * kMiB), AddressOf(second) / (2 * kMiB));
  std::memset(first, 1, kMiB);
  std::memset(second, 2, kMiB);
  EXPECT_EQ(first[kMiB - 1], 1);
  EXPECT_EQ(second[0], 2);

  FreeLargeBuffer(first, kMiB);
  EXPECT_TRUE(Mapped(second));
  // The free half is handed out again before another page is mapped.
  auto* third = static_cast<unsigned char*>(AllocateLargeBuffer(kMiB));
  EXPECT_EQ(third, first);
  FreeLargeBuffer(third, kMiB);
  FreeLargeBuffer(second, kMiB);
  EXPECT_FALSE(Mapped(second));
  EXPECT_FALSE(Mapped(first));
}

TEST(LargeBuffer, WholeBlocksGoBackToTheKernelAndSmallOnesToTheHeap) {
  void* large = AllocateLargeBuffer(8 * kMiB);
  ASSERT_NE(large, nullptr);
  FreeLargeBuffer(large, 8 * kMiB);
  EXPECT_FALSE(Mapped(large));

  void* small = AllocateLargeBuffer(100);
  ASSERT_NE(small, nullptr);
  std::memset(small, 0, 100);
  FreeLargeBuffer(small, 100);
  FreeLargeBuffer(nullptr, kMiB);  // no block, nothing to do
}

TEST(LargeBuffer, ImpossibleSizesGiveNoBlock) {
  EXPECT_EQ(AllocateLargeBuffer(static_cast<std::size_t>(-1)), nullptr);
  EXPECT_EQ(AllocateLargeBuffer(static_cast<std::size_t>(-1) - 4096), nullptr);
  using Bytes = std::vector<std::uint64_t, LargeBufferAllocator<std::uint64_t>>;
  Bytes bytes;
  EXPECT_THROW(bytes.reserve(bytes.max_size()), std::exception);
}

TEST(LargeBuffer, ContainersKeepTheirContentsAcrossGrowthAndCopies) {
  std::vector<unsigned char, LargeBufferAllocator<unsigned char>> bytes;
  for (std::size_t i = 0; i < 3 * kMiB; ++i) bytes.push_back(static_cast<unsigned char>(i * 7));
  const auto copy = bytes;
  ASSERT_EQ(copy.size(), 3 * kMiB);
  for (std::size_t i = 0; i < copy.size(); i += 4093) EXPECT_EQ(copy[i], static_cast<unsigned char>(i * 7));
}

TEST(LargeBuffer, ThreadsShareHalfPagesSafely) {
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (unsigned round = 0; round < 50; ++round) {
        std::vector<unsigned char*> blocks;
        for (unsigned i = 0; i < 3; ++i) {
          auto* block = static_cast<unsigned char*>(AllocateLargeBuffer(kMiB));
          ASSERT_NE(block, nullptr);
          std::memset(block, static_cast<int>(t * 16 + i), kMiB);
          blocks.push_back(block);
        }
        for (unsigned i = 0; i < 3; ++i) {
          EXPECT_EQ(blocks[i][0], t * 16 + i);
          EXPECT_EQ(blocks[i][kMiB - 1], t * 16 + i);
          FreeLargeBuffer(blocks[i], kMiB);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
