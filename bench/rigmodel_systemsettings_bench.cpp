// rigmodel_systemsettings_bench.cpp - error counts over many analyzer inputs, the dirty-flag poll
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "benchmarkmodel.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/sequenceparser.h"
#include "scriptedanswers.h"

namespace {

constexpr int kCountsClient = 3;
constexpr int kFirstPollClient = 20;
constexpr int kPollHandles = 8;
constexpr unsigned kSyncEntries = 16;

bool Call(int client, const std::string& message) {
  Dstring answer;
  return BenchmarkModel::Shared().instrument().Call(client, Dstring(message.c_str()), answer) == 0;
}

// The analyzer modules of system LARGE (data modules 2, 4, ...: clock-group modules 3, 5, ...),
// two inputs each.
std::vector<std::string> AnalyzerPins() {
  std::vector<std::string> pins;
  for (int module = 3; module <= BenchmarkModel::kLargeDataModules + 1; module += 2)
    for (int connector = 1; connector <= 2; ++connector) {
      char pin[8];
      std::snprintf(pin, sizeof pin, "01%02d%03d", module, connector);
      pins.push_back(pin);
    }
  return pins;
}

// The handle _E on LARGE with one output data port over every analyzer input, the recorders
// counting all failures, and each analyzer module reporting the counts of its two inputs in
// one read. Gives the number of terminals, 0 on failure.
unsigned CountsReady(benchmark::State& state) {
  static const unsigned terminals = [] {
    // The analyzers' counts are scripted for the rest of the program, before the model is built.
    static const ScriptedFactory moduleCounts{"RdPropExtBer"};
    static const ScriptedFactory receiverCounts{"RdPropR2322ErrRate"};
    if (!BenchmarkModel::Shared().connected() ||
        !Call(kCountsClient, ":VYR:INST:HAND:CRE? E,\"KESS\",\"LARGE\""))
      return 0u;
    const std::vector<std::string> pins = AnalyzerPins();
    std::string list;
    for (std::size_t k = 0; k < pins.size(); ++k) {
      const std::string& pin = pins[k];
      if (!Call(kCountsClient, ":_E:DIAG:PROP:STR \"PRODNO\",\"" + pin +
                                   "\",\"R2319A\";:_E:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin +
                                   "\",1"))
        return 0u;
      list += (k == 0 ? "" : ",") + pin;
      if (k % 2 == 1) {
        DataParcel groups;
        for (const std::string& reported : {pins[k - 1], pin}) {
          groups.append(DataItem(Dstring(reported.c_str())));
          for (unsigned long count : {100000ul, 7ul, 3ul, 4ul}) groups.append(DataItem(count));
        }
        ScriptAnswer("EXTENDED_ERROR_RATE", pins[k - 1], groups);
      }
    }
    const bool built =
        Call(kCountsClient,
             ":_E:SGEN:PDAT:APP \"OUTPUT_PORT\"," + std::to_string(pins.size()) + ",\"RX\"") &&
        Call(kCountsClient, ":_E:SGEN:CONN:PDAT1:TERM1 (@" + list + ")") &&
        Call(kCountsClient, ":_E:SGEN:GLOB:CONF FAIL");
    return built ? static_cast<unsigned>(pins.size()) : 0u;
  }();
  if (terminals == 0) state.SkipWithError("the port could not be built");
  return terminals;
}

// One FETCh? over every terminal: one EXTENDED_ERROR_RATE read per analyzer module.
void BM_FetchErrorCounts(benchmark::State& state) {
  const unsigned terminals = CountsReady(state);
  if (terminals == 0) return;
  const int readsBefore = ScriptedReads("EXTENDED_ERROR_RATE");
  for (auto _ : state) {
    if (!Call(kCountsClient, ":_E:SGEN:PDAT1:FETC?")) {
      state.SkipWithError("the query failed");
      break;
    }
  }
  state.counters["terminals"] = terminals;
  state.counters["module_reads_per_query"] =
      static_cast<double>(ScriptedReads("EXTENDED_ERROR_RATE") - readsBefore) /
      static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * terminals);
}
BENCHMARK(BM_FetchErrorCounts);

// Handle words are letters: "_QA" to "_QH".
std::string PollHandle(int k) { return std::string("_Q") + static_cast<char>('A' + k); }

// :DFLag? of one of eight handles of a running system whose sequence synchronises sixteen
// analyzer inputs; the handle switched continuous running, so every entry's texts are named.
void BM_DirtyFlagPoll(benchmark::State& state) {
  if (CountsReady(state) == 0) return;
  using Handler = KessAdmTransActionHdlg;
  static DirtyFlagList list;
  static const bool ready = [] {
    for (int k = 0; k < kPollHandles; ++k)
      if (!Call(kFirstPollClient + k, ":VYR:INST:HAND:CRE? " + PollHandle(k).substr(1) +
                                          ",\"KESS\",\"LARGE\""))
        return false;
    if (!Call(kFirstPollClient, ":" + PollHandle(0) + ":SGEN:GLOB:INIT:CONT ON")) return false;
    SequenceParser* sequences = Handler::GetSequenceParser();
    for (unsigned k = 0; k < kSyncEntries; ++k)
      sequences->AnalyzerSyncList().push_back({1, 3 + 2 * ((k / 2) % 5), 1 + k % 2, 1,
                                               1 + k % 10, 1, k % 2});
    list.Init(kFirstPollClient, Dstring(PollHandle(0).c_str()), Handler::GetConfiguration(),
              Handler::GetSchemeHandler(), Handler::GetParser(), sequences);
    for (int k = 1; k < kPollHandles; ++k)
      list.Register(kFirstPollClient + k, Dstring(PollHandle(k).c_str()));
    return true;
  }();
  if (!ready) {
    Dstring error;
    BenchmarkModel::Shared().instrument().Call(kFirstPollClient, Dstring(":VYR:SYST:ERR?"), error);
    state.SkipWithError(("the handles could not be made: " + std::string(error.c_str())).c_str());
    return;
  }
  // The system's context becomes current.
  Call(kFirstPollClient, ":" + PollHandle(0) + ":SGEN:GLOB:INIT:CONT?");
  const Dstring handle(PollHandle(0).c_str());
  for (auto _ : state) {
    list.Mark(handle, 28, 86);
    ConditionList conditions;
    DataParcel answer;
    if (list.Query(handle, answer, conditions) >= 2) {
      state.SkipWithError("the query failed");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  state.counters["sync_entries"] = kSyncEntries;
}
BENCHMARK(BM_DirtyFlagPoll);

}  // namespace
