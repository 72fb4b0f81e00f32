// hwengine_simulateddut_bench.cpp - the CPU a bit error ratio run of the simulated device under
// test costs against the time it simulates
#include <benchmark/benchmark.h>

#include <string>

#include "hwengine/drivers/simulateddut.h"

namespace {

double simulatedSeconds = 0.0;
double SimulatedClock() { return simulatedSeconds; }

// A run of 1e9 bits at 400 Mbit/s (2.5 s of the system running) with the counts read ten
// times a second, as a measurement polls them; the simulated seconds are a counter beside the
// CPU time one run takes.
void BerRunOfOneBillionBits(benchmark::State& state) {
  simulateddut::Description dut;
  std::string problem;
  if (!simulateddut::ReadDescription("cable 0102001 0103001 rj=2e-12 dj=1e-11 ber=1e-6\n", dut,
                                     problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  simulateddut::SetClock(&SimulatedClock);
  constexpr double kBitPeriod = 2.5e-9;
  constexpr unsigned long long kBits = 1000000000ull;
  simulateddut::Counts counts;
  for (auto _ : state) {
    simulateddut::Set(dut);
    simulatedSeconds = 0.0;
    do {
      simulateddut::CountsAt("0103001", true, kBitPeriod, counts);
      simulatedSeconds += 0.1;
    } while (counts.compared < kBits);
    benchmark::DoNotOptimize(counts);
  }
  state.counters["simulated_s"] = simulatedSeconds;
  state.counters["errors"] = static_cast<double>(counts.errorsOnZeros + counts.errorsOnOnes);
  simulateddut::SetClock(nullptr);
  simulateddut::Clear();
}
BENCHMARK(BerRunOfOneBillionBits)->Unit(benchmark::kMicrosecond);

}  // namespace
