// timedtransaction.h - benchmark loop that times only the end of each transaction
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "basetypes/exstate.h"

// Each iteration begins a transaction and sets its values (`begin`, untimed), then times
// `end` alone as the iteration's manual time and drops the conditions (`forget`, untimed);
// an end of 2 or more stops the benchmark as failed.
template <class Begin, class End, class Forget>
void TimeTransactionEnds(benchmark::State& state, Begin begin, End end, Forget forget) {
  for (auto _ : state) {
    begin();
    const auto start = std::chrono::steady_clock::now();
    const ExState result = end();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    if (result >= 2) {
      state.SkipWithError("the transaction failed");
      break;
    }
    forget();
  }
}
