// limitratio.h - a path and the limit it is held to, timed in turn in every iteration of one run
#pragma once

#include <chrono>
#include <random>

#include <benchmark/benchmark.h>

namespace limitratio {

template <class Run>
double Seconds(Run&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times path and limit once each per iteration, the limit first when limitFirst() says so.
template <class Path, class Limit, class Order>
void Run(benchmark::State& state, Path&& path, Limit&& limit, Order&& limitFirst) {
  double pathSeconds = 0.0;
  double limitSeconds = 0.0;
  for (auto _ : state) {
    const bool first = limitFirst();
    if (first) limitSeconds += Seconds(limit);
    const double taken = Seconds(path);
    if (!first) limitSeconds += Seconds(limit);
    pathSeconds += taken;
    state.SetIterationTime(taken);
  }
  if (state.iterations() == 0 || limitSeconds <= 0.0) return;
  state.counters["limit_ms"] = limitSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["x_limit"] = pathSeconds / limitSeconds;
}

}  // namespace limitratio

// Runs the benchmark's iterations timing limit() and then path() in each, so that both see the
// same machine state; the iteration time is the path's (register with UseManualTime()). Reports
// limit_ms, the limit's mean time, and x_limit, the path's total time over the limit's.
//
//   RunAgainstLimit(state, [&] { Reduce(spectrum); }, [&] { SumOnce(spectrum); });
template <class Path, class Limit>
void RunAgainstLimit(benchmark::State& state, Path&& path, Limit&& limit) {
  limitratio::Run(state, path, limit, [] { return true; });
}

// The same with the order of the two drawn anew in each iteration, for paths so short that the
// one timed second would otherwise always find the caches and predictors as the first left them.
template <class Path, class Limit>
void RunAgainstLimitInRandomOrder(benchmark::State& state, Path&& path, Limit&& limit) {
  std::minstd_rand draw(149);
  limitratio::Run(state, path, limit, [&draw] { return (draw() & 1) != 0; });
}
