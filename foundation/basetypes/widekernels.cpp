// widekernels.cpp - the choice between the portable and the AVX2 builds of the numeric kernels
#include "basetypes/widekernels.h"

#include <atomic>

namespace {

std::atomic<bool> portableAsked{false};

bool ProcessorHasWideVectors() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return has;
#else
  return false;
#endif
}

}  // namespace

bool UseWideKernels() { return !portableAsked.load(std::memory_order_relaxed) && ProcessorHasWideVectors(); }

void ForcePortableKernels(bool portable) { portableAsked.store(portable, std::memory_order_relaxed); }
