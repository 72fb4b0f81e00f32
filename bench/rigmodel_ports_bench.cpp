// rigmodel_ports_bench.cpp - port property sets and merged port queries over many terminals
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"

namespace {

constexpr int kPortsClient = 2;

// Runs a message; false unless it succeeded.
bool PortsCall(const std::string& message, Dstring& answer) {
  return BenchmarkModel::Shared().instrument().Call(kPortsClient, Dstring(message.c_str()),
                                                    answer) == 0;
}

// The handle _P on system LARGE with a pulse port whose terminals hold every generator
// connector (the data modules 1, 3, 5 ... are generators); the offline front ends get their
// product and connector type first. Gives the number of terminals, 0 on failure.
unsigned PortReady(benchmark::State& state) {
  static const unsigned terminals = [] {
    Dstring answer;
    if (!BenchmarkModel::Shared().connected() ||
        !PortsCall(":VYR:INST:HAND:CRE? P,\"KESS\",\"LARGE\"", answer))
      return 0u;
    std::string pins;
    unsigned count = 0;
    for (int module = 2; module <= BenchmarkModel::kLargeDataModules + 1; module += 2) {
      if (!PortsCall(":_P:CGR1:MOD" + std::to_string(module) + ":CNAM?", answer)) return 0u;
      std::string names = answer.c_str();
      for (std::size_t at = names.find('"'); at != std::string::npos;
           at = names.find('"', names.find('"', at + 1) + 1)) {
        const std::string pin = names.substr(at + 1, 7);
        const std::string fit = ":_P:DIAG:PROP:STR \"PRODNO\",\"" + pin +
                                "\",\"R2316A\";:_P:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin + "\",2";
        if (!PortsCall(fit, answer)) return 0u;
        pins += (count++ == 0 ? "" : ",") + pin;
      }
    }
    const bool built =
        PortsCall(":_P:SGEN:PPUL:APP \"INPUT_PORT\"," + std::to_string(count), answer) &&
        PortsCall(":_P:SGEN:CONN:PPUL1:TERM1 (@" + pins + ")", answer);
    return built ? count : 0u;
  }();
  if (terminals == 0) state.SkipWithError("the port could not be built");
  return terminals;
}

void RunPortMessage(benchmark::State& state, const char* message) {
  const unsigned terminals = PortReady(state);
  if (terminals == 0) return;
  Dstring answer;
  for (auto _ : state) {
    if (!PortsCall(message, answer)) {
      state.SkipWithError("the message failed");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  state.counters["terminals"] = terminals;
  state.SetItemsProcessed(state.iterations() * terminals);
}

// One port property set: a firmware write per terminal, and the transaction's end.
void BM_PortPropertySet(benchmark::State& state) {
  RunPortMessage(state, ":_P:SGEN:PPUL1:VOLT:HIGH 0.5");
}
BENCHMARK(BM_PortPropertySet);

// One port query: a read per terminal, merged into one answer.
void BM_MergedPortQuery(benchmark::State& state) {
  RunPortMessage(state, ":_P:SGEN:PPUL1:VOLT:HIGH?");
}
BENCHMARK(BM_MergedPortQuery);

}  // namespace
