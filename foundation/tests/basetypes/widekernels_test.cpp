// widekernels_test.cpp - the choice of the numeric kernels' builds
#include <gtest/gtest.h>

#include "basetypes/widekernels.h"

// The forced choice is process-wide, so it is withdrawn before comparing with the processor's
// answer; wide kernels need both AVX2 and FMA.
TEST(WideKernelsTest, AskingForThePortableBuildsOverridesTheProcessor) {
  ForcePortableKernels(true);
  EXPECT_FALSE(UseWideKernels());
  ForcePortableKernels(false);
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(UseWideKernels(), __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"));
#else
  EXPECT_FALSE(UseWideKernels());
#endif
}
