// hwengine_serialtester_bench.cpp - PRBS word positions, the checkpoint table load and memory-length fitting
#include <benchmark/benchmark.h>

#include <cstdint>

#include "drivers/serialfrontend/patternhandlers.h"
#include "drivers/serialfrontend/prbscheckpoints.h"
#include "hwengine/drivers/prbswordlocator.h"
#include "registry/scopedregistryroot.h"

namespace {

std::uint32_t TriggerStart(std::uint32_t n) {
  return static_cast<std::uint32_t>(0xFFFFFFFFull << n);
}

// The all-ones word never occurs, so the 2^23-1 search runs the whole period.
void BM_FindWordPosition23WorstCase(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  for (auto _ : state) {
    PrbsWordLocator locator(23, TriggerStart(23));
    benchmark::DoNotOptimize(locator.FindWordPosition((1u << 23) - 1));
  }
}
BENCHMARK(BM_FindWordPosition23WorstCase)->Unit(benchmark::kMillisecond);

// A word one bit after a checkpoint is the longest way to the next one.
void BM_FindWordPosition31(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  PrbsShiftRegister generator(31, TriggerStart(31));
  std::uint32_t word = 0;
  generator.Advance(31 + 1, word);
  for (auto _ : state) {
    PrbsWordLocator locator(31, TriggerStart(31));
    benchmark::DoNotOptimize(locator.FindWordPosition(word));
  }
}
BENCHMARK(BM_FindWordPosition31)->Unit(benchmark::kMillisecond);

void BM_LoadPermutationFile(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  for (auto _ : state) {
    ForgetPrbsCheckpoints();
    benchmark::DoNotOptimize(SharedPrbsCheckpoints());
  }
}
BENCHMARK(BM_LoadPermutationFile)->Unit(benchmark::kMillisecond);

// Lengths that fit at once, that need the bracket, and the reset length 0.
void BM_FitMemoryLength(benchmark::State& state) {
  const std::int64_t length = state.range(0);
  for (auto _ : state)
    benchmark::DoNotOptimize(PropHdlrLumiPatternMemoryLength::FitLength(1, length));
}
BENCHMARK(BM_FitMemoryLength)->Arg(0)->Arg(1)->Arg(1000)->Arg(65537)->Arg(33554431);

}  // namespace
