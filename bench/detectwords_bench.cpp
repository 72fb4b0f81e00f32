// detectwords_bench.cpp - detect-word repeat search against a plain 64-bit sliding window
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "rigmodel/sequences/detectwords.h"

namespace {

constexpr unsigned kPatternBits = 1u << 26;

struct Pattern {
  std::vector<unsigned char> value, mask, word, wordMask;
  Pattern() : value(kPatternBits / 8), mask(kPatternBits / 8, 0xFF), wordMask(6, 0xFF) {
    std::mt19937_64 random(7);
    for (unsigned char& byte : value) byte = static_cast<unsigned char>(random());
    word.assign(value.begin(), value.begin() + 6);
  }
};

const Pattern& TestPattern() {
  static const Pattern pattern;
  return pattern;
}

void BM_FindWordRepeat(benchmark::State& state) {
  const Pattern& p = TestPattern();
  for (auto _ : state)
    benchmark::DoNotOptimize(FindWordRepeat(p.word.data(), p.wordMask.data(), p.value.data(),
                                            p.mask.data(), kPatternBits, false));
  state.SetItemsProcessed(state.iterations() * kPatternBits);
}
BENCHMARK(BM_FindWordRepeat)->Unit(benchmark::kMillisecond);

// The reference: every bit position of the circular pattern through a 64-bit window.
void BM_SlidingWindowSearch(benchmark::State& state) {
  const Pattern& p = TestPattern();
  const std::uint64_t wordBits = (std::uint64_t{p.word[0]} << 40) | (std::uint64_t{p.word[1]} << 32) |
                                 (std::uint64_t{p.word[2]} << 24) | (std::uint64_t{p.word[3]} << 16) |
                                 (std::uint64_t{p.word[4]} << 8) | p.word[5];
  const std::uint64_t keep = (std::uint64_t{1} << 48) - 1;
  for (auto _ : state) {
    std::uint64_t window = 0;
    unsigned found = 0;
    for (unsigned i = 0; i < kPatternBits + 47 && found == 0; ++i) {
      const unsigned bit = i % kPatternBits;
      window = ((window << 1) | ((p.value[bit / 8] >> (7 - bit % 8)) & 1)) & keep;
      if (i >= 48 && window == wordBits) found = i - 47;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kPatternBits);
}
BENCHMARK(BM_SlidingWindowSearch)->Unit(benchmark::kMillisecond);

}  // namespace
