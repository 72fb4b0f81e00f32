// rigmodel_instrument_bench.cpp - set and query messages on an instrument handle, in process
#include <benchmark/benchmark.h>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"

namespace {

constexpr int kClient = 1;

// The instrument handle _B on system DEMO, created once.
bool HandleReady(benchmark::State& state) {
  static const bool created = [] {
    BenchmarkModel& model = BenchmarkModel::Shared();
    Dstring answer;
    return model.connected() &&
           model.instrument().Call(kClient, ":VYR:INST:HAND:CRE? B,\"KESS\",\"DEMO\"", answer) == 0;
  }();
  if (!created) state.SkipWithError("the instrument handle could not be created");
  return created;
}

// A set, which opens the implicit transaction, goes to its handler by op code and, the
// system timing not being in this build, fails; the query after it completes the
// transaction and answers, and the error query empties the queue again.
void BM_SetAndQuery(benchmark::State& state) {
  if (!HandleReady(state)) return;
  const Dstring message(":_B:SGEN:GLOB:PER 1E-9;:_B:SYST:RES?;:_B:SYST:ERR?");
  Dstring answer;
  for (auto _ : state) {
    if (BenchmarkModel::Shared().instrument().Call(kClient, message, answer) != 1) {
      state.SkipWithError("unexpected message status");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetAndQuery);

// The query alone, for comparison.
void BM_Query(benchmark::State& state) {
  if (!HandleReady(state)) return;
  const Dstring message(":_B:SYST:RES?");
  Dstring answer;
  for (auto _ : state) {
    if (BenchmarkModel::Shared().instrument().Call(kClient, message, answer) != 0) {
      state.SkipWithError("unexpected message status");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Query);

}  // namespace
