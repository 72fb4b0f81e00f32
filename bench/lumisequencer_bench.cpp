// lumisequencer_bench.cpp - the serial tester sequencer's detect-word search and pattern roll-out
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "basetypes/osthread.h"
#include "serialtester/patterns/patternbits.h"
#include "serialtester/sequencer/detectword.h"

namespace {

// One period of the PRBS 2^23 - 1 (x^23 + x^18 + 1), packed first bit first.
const std::vector<std::uint8_t>& Prbs23() {
  static const std::vector<std::uint8_t> bits = [] {
    const std::uint64_t length = (1u << 23) - 1;
    std::vector<std::uint8_t> out((length + 7) / 8, 0);
    std::uint32_t state = 1;
    for (std::uint64_t i = 0; i < length; ++i) {
      const std::uint32_t bit = ((state >> 22) ^ (state >> 17)) & 1u;
      state = ((state << 1) | bit) & 0x7FFFFFu;
      if (bit) out[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
    }
    return out;
  }();
  return bits;
}

// The analyzer's search on a 2^23 - 1 bit pattern; its budget for a unique word is 100 ms.
void BM_DetectWordPrbs23(benchmark::State& state) {
  const std::vector<std::uint8_t>& bits = Prbs23();
  for (auto _ : state) {
    const LumiDetectWord found = FindLumiDetectWord(bits.data(), (1u << 23) - 1, 600000, PortableGetTickCount);
    benchmark::DoNotOptimize(found.word);
  }
}
BENCHMARK(BM_DetectWordPrbs23)->Unit(benchmark::kMillisecond);

// A 127-bit pattern rolled out to the sequencer's limit of 0x2000000 one-bit words (budget
// 200 ms).
void BM_RollOutToTheLimit(benchmark::State& state) {
  std::vector<std::uint8_t> pattern(16);
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<std::uint8_t>(i * 37 + 11);
  for (auto _ : state) {
    const std::vector<std::uint8_t> out = CyclicBits(pattern.data(), 127, 0, 0x2000000);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RollOutToTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
