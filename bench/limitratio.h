// limitratio.h - a path and the limit it is held to, timed in turn in every iteration of one run
#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

// Runs the benchmark's iterations timing limit() and then path() in each, so that both see the
// same machine state; the iteration time is the path's (register with UseManualTime()). Reports
// limit_ms, the limit's mean time, and x_limit, the path's total time over the limit's.
//
//   RunAgainstLimit(state, [&] { Reduce(spectrum); }, [&] { SumOnce(spectrum); });
template <class Path, class Limit>
void RunAgainstLimit(benchmark::State& state, Path&& path, Limit&& limit) {
  const auto seconds = [](auto&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double pathSeconds = 0.0;
  double limitSeconds = 0.0;
  for (auto _ : state) {
    limitSeconds += seconds(limit);
    const double taken = seconds(path);
    pathSeconds += taken;
    state.SetIterationTime(taken);
  }
  if (state.iterations() == 0 || limitSeconds <= 0.0) return;
  state.counters["limit_ms"] = limitSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["x_limit"] = pathSeconds / limitSeconds;
}
