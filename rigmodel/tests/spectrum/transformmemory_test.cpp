// transformmemory_test.cpp - the real transform when its work arrays cannot be had
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

#include "measurements/sjitter/jitterspectrum.h"

namespace {

// While set, array allocations without exceptions fail on this thread.
thread_local bool refuseNothrowArrays = false;

}  // namespace

// Every array allocation without exceptions in this program: refused while a test asks, else
// the ordinary one, which the ordinary delete[] frees.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (refuseNothrowArrays) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

// Real samples up to 2^22 give 2 and leave the outputs as they were, by either entry point;
// longer ones work in the caller's arrays and need no memory of their own.
TEST(TransformMemoryTest, WithoutMemoryForItsWorkArraysTheRealTransformGivesTwoAndWritesNothing) {
  for (unsigned n : {4u, 4096u, 1u << 22}) {
    const std::vector<float> samples(n, 1.0f);
    std::vector<float> re(n / 2 + 1, 7.0f), im(n / 2 + 1, 7.0f);
    std::vector<float> fullRe(n, 7.0f), fullIm(n, 7.0f);
    refuseNothrowArrays = true;
    const ExState half = TransformRealFft(n, samples.data(), re.data(), im.data());
    const ExState full = TransformFft(n, samples.data(), nullptr, fullRe.data(), fullIm.data());
    refuseNothrowArrays = false;
    EXPECT_EQ(half, 2) << n;
    EXPECT_EQ(full, 2) << n;
    EXPECT_EQ(re, std::vector<float>(n / 2 + 1, 7.0f)) << n;
    EXPECT_EQ(im, std::vector<float>(n / 2 + 1, 7.0f)) << n;
    EXPECT_EQ(fullRe, std::vector<float>(n, 7.0f)) << n;
    EXPECT_EQ(fullIm, std::vector<float>(n, 7.0f)) << n;
    EXPECT_EQ(TransformRealFft(n, samples.data(), re.data(), im.data()), 0) << n;
    EXPECT_FLOAT_EQ(re[0], static_cast<float>(n)) << n;
  }
  const unsigned n = 1u << 23;
  const std::vector<float> samples(n, 1.0f);
  std::vector<float> re(n / 2 + 1), im(n / 2 + 1);
  refuseNothrowArrays = true;
  const ExState state = TransformRealFft(n, samples.data(), re.data(), im.data());
  refuseNothrowArrays = false;
  EXPECT_EQ(state, 0);
  EXPECT_FLOAT_EQ(re[0], static_cast<float>(n));
}

}  // namespace
