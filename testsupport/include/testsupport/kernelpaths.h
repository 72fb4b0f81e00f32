// kernelpaths.h - a fixture that runs each transform test on the portable and on the AVX2 kernels
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "basetypes/widekernels.h"

// The parameter asks for the portable kernels; without it the processor's widest run (the
// portable ones again where it has no AVX2).
class KernelPathTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ForcePortableKernels(GetParam()); }
  void TearDown() override { ForcePortableKernels(false); }
};

inline std::string KernelPathName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Portable" : "Widest";
}

#define VYR_ON_BOTH_KERNEL_PATHS(suite) \
  INSTANTIATE_TEST_SUITE_P(KernelPaths, suite, ::testing::Bool(), KernelPathName)
