// parser_messages_bench.cpp - whole program messages of an instrument's everyday commands, one
// message per iteration: what a single command costs the parser from text to response
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "supplyapplication.h"

namespace {

// Runs the messages in turn, one per iteration, after checking once that
// each is accepted with its answer.
void RunMessages(benchmark::State& state, const std::vector<Exchange>& exchanges) {
  SupplyParser supply;
  if (supply.state != 0) {
    state.SkipWithError("the language did not build");
    return;
  }
  std::vector<Dstring> messages;
  Dstring response;
  for (const Exchange& exchange : exchanges) {
    messages.emplace_back(exchange.message);
    if (supply.parser.Call(1, messages.back(), response) != 0 ||
        supply.application.ErrorCount() != 0 || response != exchange.answer) {
      state.SkipWithError((std::string(exchange.message) + " answered " + response.c_str()).c_str());
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    supply.parser.Call(1, messages[next], response);
    if (++next == messages.size()) next = 0;
    benchmark::DoNotOptimize(response.c_str());
  }
  state.SetItemsProcessed(state.iterations());
}

// Calls the parser with message batch times; the seconds it took.
double TimeBatch(SupplyParser& supply, const Dstring& message, Dstring& response, int batch) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < batch; ++i) {
    supply.parser.Call(1, message, response);
    benchmark::DoNotOptimize(response.c_str());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "*IDN?", the empty message and "*RST" as shares of the cost of ":SOURce1:VOLTage:LEVel 1.5",
// batches of each in turn per iteration; the iteration's time is that of the reference's batch of
// 2000.
void BM_MessageCostRatios(benchmark::State& state) {
  constexpr int kBatch = 2000;
  const Exchange reference{":SOURce1:VOLTage:LEVel 1.5", ""};
  const std::array<Exchange, 3> measured{{{"*IDN?", "Velmora Technologies,Bench Supply,0,1.0"},
                                          {"", ""},
                                          {"*RST", ""}}};
  SupplyParser supply;
  if (supply.state != 0) {
    state.SkipWithError("the language did not build");
    return;
  }
  Dstring response;
  std::vector<Dstring> messages;
  for (const Exchange& exchange : {reference, measured[0], measured[1], measured[2]}) {
    messages.emplace_back(exchange.message);
    if (supply.parser.Call(1, messages.back(), response) != 0 || response != exchange.answer) {
      state.SkipWithError((std::string(exchange.message) + " answered " + response.c_str()).c_str());
      return;
    }
  }
  std::array<double, 4> seconds{};
  for (auto _ : state) {
    const double referenceBatch = TimeBatch(supply, messages[0], response, kBatch);
    seconds[0] += referenceBatch;
    for (std::size_t i = 1; i < messages.size(); ++i)
      seconds[i] += TimeBatch(supply, messages[i], response, kBatch);
    state.SetIterationTime(referenceBatch);
  }
  state.counters["idn"] = seconds[1] / seconds[0];
  state.counters["empty"] = seconds[2] / seconds[0];
  state.counters["rst"] = seconds[3] / seconds[0];
  state.counters["reference_ns"] = 1e9 * seconds[0] / (static_cast<double>(state.iterations()) * kBatch);
}
BENCHMARK(BM_MessageCostRatios)->UseManualTime()->MinTime(1.0);

void BM_MessageIdn(benchmark::State& state) {
  RunMessages(state, {{"*IDN?", "Velmora Technologies,Bench Supply,0,1.0"}});
}
BENCHMARK(BM_MessageIdn);

void BM_MessageChannelList(benchmark::State& state) {
  RunMessages(state, {{":ROUTe:CLOSe (@1,3:5)", ""}});
}
BENCHMARK(BM_MessageChannelList);

void BM_MessageSetVoltage(benchmark::State& state) {
  RunMessages(state, {{":SOURce1:VOLTage:LEVel 1.5", ""}});
}
BENCHMARK(BM_MessageSetVoltage);

void BM_MessageVoltageQuery(benchmark::State& state) {
  RunMessages(state, {{":SOUR1:VOLT?", "0.0E+0"}});
}
BENCHMARK(BM_MessageVoltageQuery);

void BM_MessageMeasureQuery(benchmark::State& state) {
  RunMessages(state, {{":MEAS:VOLT?", "0.0E+0"}});
}
BENCHMARK(BM_MessageMeasureQuery);

// The four messages of five commands, in turn; the time is per message.
void BM_MessageFiveCommandsCycled(benchmark::State& state) {
  RunMessages(state, kFiveCommandMessages);
}
BENCHMARK(BM_MessageFiveCommandsCycled);

void BM_MessageEmpty(benchmark::State& state) { RunMessages(state, {{"", ""}}); }
BENCHMARK(BM_MessageEmpty);

void BM_MessageTwoIdn(benchmark::State& state) {
  RunMessages(state, {{"*IDN?;*IDN?",
                       "Velmora Technologies,Bench Supply,0,1.0;"
                       "Velmora Technologies,Bench Supply,0,1.0"}});
}
BENCHMARK(BM_MessageTwoIdn);

}  // namespace
