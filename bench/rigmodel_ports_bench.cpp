// rigmodel_ports_bench.cpp - port property sets, merged port queries and terminal sorting
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "benchmarkmodel.h"
#include "hwengine/transactions/transactionengine.h"
#include "kessport.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"

namespace {

constexpr int kPortsClient = 2;

// Runs a message; false unless it succeeded.
bool PortsCall(const std::string& message, Dstring& answer) {
  return BenchmarkModel::Shared().instrument().Call(kPortsClient, Dstring(message.c_str()),
                                                    answer) == 0;
}

// The handle _P on system LARGE; false when it cannot be made.
bool HandleReady() {
  static const bool ready = [] {
    Dstring answer;
    return BenchmarkModel::Shared().connected() &&
           PortsCall(":VYR:INST:HAND:CRE? P,\"KESS\",\"LARGE\"", answer);
  }();
  return ready;
}

// The connectors of every other data module from `firstModule` on (modules 2, 4 ... are
// generators, 3, 5 ... analyzers), fitted with the product and connector type that the
// offline front ends lack; the pins in module order, none on failure.
std::vector<std::string> FittedPins(int firstModule, const char* product, int connectorType) {
  std::vector<std::string> pins;
  Dstring answer;
  if (!HandleReady()) return pins;
  for (int module = firstModule; module <= BenchmarkModel::kLargeDataModules + 1; module += 2) {
    if (!PortsCall(":_P:CGR1:MOD" + std::to_string(module) + ":CNAM?", answer)) return {};
    const std::string names = answer.c_str();
    for (std::size_t at = names.find('"'); at != std::string::npos;
         at = names.find('"', names.find('"', at + 1) + 1)) {
      const std::string pin = names.substr(at + 1, 7);
      const std::string fit = ":_P:DIAG:PROP:STR \"PRODNO\",\"" + pin + "\",\"" + product +
                              "\";:_P:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin + "\"," +
                              std::to_string(connectorType);
      if (!PortsCall(fit, answer)) return {};
      pins.push_back(pin);
    }
  }
  return pins;
}

std::string PinExpression(const std::vector<std::string>& pins) {
  std::string expression = "(@";
  for (std::size_t i = 0; i < pins.size(); ++i) expression += (i == 0 ? "" : ",") + pins[i];
  return expression + ")";
}

// A pulse port whose terminals hold every generator connector. Gives the number of
// terminals, 0 on failure.
unsigned PortReady(benchmark::State& state) {
  static const unsigned terminals = [] {
    const std::vector<std::string> pins = FittedPins(2, "R2316A", 2);
    Dstring answer;
    const bool built =
        !pins.empty() &&
        PortsCall(":_P:SGEN:PPUL:APP \"INPUT_PORT\"," + std::to_string(pins.size()), answer) &&
        PortsCall(":_P:SGEN:CONN:PPUL1:TERM1 " + PinExpression(pins), answer);
    return built ? static_cast<unsigned>(pins.size()) : 0u;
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

// Sorting a data port of n terminals by pin: every analyzer connector sits on the last
// terminals in descending order, so each sort moves every terminal and writes every
// connected pin's terminal text again, inside one firmware transaction.
void BM_SortTerminalsByPin(benchmark::State& state) {
  static const std::vector<std::string> pins = FittedPins(3, "R2319A", 1);
  const unsigned terminals = static_cast<unsigned>(state.range(0));
  Dstring answer;
  if (pins.empty() || pins.size() > terminals) {
    state.SkipWithError("no analyzer connectors");
    return;
  }
  const std::vector<std::string> descending(pins.rbegin(), pins.rend());
  PortsCall(":_P:SGEN:PDAT1:DEL", answer);  // the port of the previous size, if any
  const std::string first = std::to_string(terminals - pins.size() + 1);
  if (!PortsCall(":_P:SGEN:PDAT:APP \"OUTPUT_PORT\"," + std::to_string(terminals), answer) ||
      !PortsCall(":_P:SGEN:CONN:PDAT1:TERM" + first + " " + PinExpression(descending), answer)) {
    state.SkipWithError("the port could not be built");
    return;
  }
  // The handle's context stays current on this thread after its command.
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  KessPort* port = scheme == nullptr ? nullptr : scheme->PortAt(0, 1);
  if (port == nullptr) {
    state.SkipWithError("no scheme");
    return;
  }
  for (auto _ : state) {
    ConditionList conditions;
    ExState result = KessAdmTransActionHdlg::BeginTransaction(conditions);
    result = std::max(result, port->SortTerminalsByPin("_P", 0, 1, conditions));
    result = std::max(result, KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, conditions));
    if (result >= 2) {
      state.SkipWithError("the sort failed");
      break;
    }
  }
  state.counters["connected"] = static_cast<double>(pins.size());
  state.SetComplexityN(terminals);
}
BENCHMARK(BM_SortTerminalsByPin)->RangeMultiplier(2)->Range(32, 128)->Complexity();

}  // namespace
