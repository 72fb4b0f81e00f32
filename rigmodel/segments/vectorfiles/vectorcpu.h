// vectorcpu.h - whether the vector file code uses the processor's 256-bit registers
#pragma once

#include <atomic>

// The switch of RefuseVectorWideRegisters.
inline std::atomic<bool>& VectorWideRegistersRefused() {
  static std::atomic<bool> refused{false};
  return refused;
}

// True when the processor has the 256-bit registers of AVX2 and they are not refused:
// hexadecimal rows are then converted 32 digits at a time and the rows' transposition takes
// four rows to a register instead of two.
inline bool VectorWideRegisters() {
#if defined(__x86_64__)
  static const bool present = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return present && !VectorWideRegistersRefused().load(std::memory_order_relaxed);
#else
  return false;
#endif
}

// Keeps the vector file code to the 128-bit registers of every x86-64 processor (true), as on
// one without AVX2, so that tests see both ways give the same.
inline void RefuseVectorWideRegisters(bool refuse) {
  VectorWideRegistersRefused().store(refuse, std::memory_order_relaxed);
}
