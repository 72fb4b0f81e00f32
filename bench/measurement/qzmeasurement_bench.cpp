// qzmeasurement_bench.cpp - the trace logger with tracing off, and subjects notifying their
// observers against a loop over std::function
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "qzSubject.h"
#include "qzcommon/qzLogger.h"
#include "registry/scopedregistryroot.h"

namespace {

// With no switches in an empty registry tracing is off after the first call: each later call
// is one flag test.
void BM_LogWithTracingOff(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  CqzLogger logger("bench");
  logger.Log(0, "first call reads the switches");
  for (auto _ : state) logger.Log(0, "dropped");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWithTracingOff);

void BM_LogFormatWithTracingOff(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  CqzLogger logger("bench");
  logger.Log(0, "first call reads the switches");
  for (auto _ : state) logger.LogFormat(0, "%d dropped", 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogFormatWithTracingOff);

struct Counter {
  std::uint64_t calls = 0;
  void OnChange() { ++calls; }
};

void BM_SubjectSetValue(benchmark::State& state) {
  Counter counter;
  std::vector<std::unique_ptr<NqzTools::CqzObserverImpl<Counter>>> observers;
  NqzTools::CqzSimpleSubject<int> subject(0);
  for (int64_t i = 0; i < state.range(0); ++i) {
    observers.push_back(
        std::make_unique<NqzTools::CqzObserverImpl<Counter>>(&counter, &Counter::OnChange));
    observers.back()->Observe(&subject);
  }
  int value = 0;
  for (auto _ : state) subject.SetValue(++value);
  benchmark::DoNotOptimize(counter.calls);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubjectSetValue)->Arg(1)->Arg(10)->Arg(1000);

// The same notification as a bare loop over callbacks.
void BM_FunctionLoop(benchmark::State& state) {
  Counter counter;
  std::vector<std::function<void()>> callbacks;
  for (int64_t i = 0; i < state.range(0); ++i) callbacks.emplace_back([&counter] { counter.OnChange(); });
  for (auto _ : state) {
    for (const std::function<void()>& callback : callbacks) callback();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counter.calls);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(10)->Arg(1000);

}  // namespace
