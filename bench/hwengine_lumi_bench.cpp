// hwengine_lumi_bench.cpp - the offline serial tester analyzer's polled reads: error counters and status
#include <benchmark/benchmark.h>

#include "basetypes/dataparcel.h"
#include "describedsystem.h"

namespace {

constexpr const char* kAnalyzerPin = "ANA:ANALYZER1 IN";

// The serial tester system S275XA with its generator and analyzer offline: every counter and
// status read of the analyzer runs one step of the analyzer simulation.
class OfflineSerialTester : public DescribedSystem {
public:
  OfflineSerialTester()
      : DescribedSystem(
            "S275XA", "SYSTEM S275XA { COMPONENTS { GEN ANA } }\n",
            "INSTRUMENT GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
            "INSTRUMENT ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n") {}
};

// One read of a property of the analyzer pin through the firmware interface, as the serial
// tester's accumulation polls it.
void ReadAnalyzerProperty(benchmark::State& state, const char* property) {
  OfflineSerialTester tester;
  if (!tester.Ready()) {
    state.SkipWithError("the serial tester system does not allocate");
    return;
  }
  DataParcel value;
  for (auto _ : state) {
    value = DataParcel();
    if (tester.firmware.GetProperty(property, kAnalyzerPin, value, 0, tester.session) >= 2) {
      state.SkipWithError("the read fails");
      return;
    }
    benchmark::DoNotOptimize(value);
  }
}

// The 64-bit error counters: one simulation step plus the firmware interface's read path.
void ReadErrorCounters(benchmark::State& state) { ReadAnalyzerProperty(state, "EXTENDED_ERROR_RATE"); }
BENCHMARK(ReadErrorCounters)->Unit(benchmark::kMicrosecond);

// The analyzer's status block, built from one simulation step.
void ReadAnalyzerStatus(benchmark::State& state) { ReadAnalyzerProperty(state, "S234x_LUMI_QUERY"); }
BENCHMARK(ReadAnalyzerStatus)->Unit(benchmark::kMicrosecond);

// A plain value of the same pin: the read path alone, which the two above include.
void ReadPlainValue(benchmark::State& state) { ReadAnalyzerProperty(state, "PERIOD"); }
BENCHMARK(ReadPlainValue)->Unit(benchmark::kMicrosecond);

}  // namespace
