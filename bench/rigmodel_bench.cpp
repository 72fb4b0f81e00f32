// rigmodel_bench.cpp - one ":VYR:IDN?" through VyrInstrument::Call, alone and from 8 clients at once
#include <benchmark/benchmark.h>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"

namespace {

// Threads(1): the in-process call; Threads(8): eight clients, each on its own thread, at once.
void BM_CallIdn(benchmark::State& state) {
  BenchmarkModel& model = BenchmarkModel::Shared();
  if (!model.connected()) {
    state.SkipWithError("the model did not start");
    return;
  }
  const int client = 1 + state.thread_index();
  const Dstring message(":VYR:IDN?");
  Dstring answer;
  for (auto _ : state) {
    if (model.instrument().Call(client, message, answer) != 0) {
      state.SkipWithError("the call failed");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  model.instrument().ThreadIsTerminating(client);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallIdn)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
