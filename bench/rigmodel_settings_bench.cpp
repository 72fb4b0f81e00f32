// rigmodel_settings_bench.cpp - saving and loading a setting through the instrument object
#include <benchmark/benchmark.h>

#include <cstdio>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

constexpr int kClient = 1;

// The handle _L on system LARGE, its connectors named as module discovery names them (the
// setting holds the properties of the named signals), and one saved setting to load.
bool LargeHandleReady(benchmark::State& state) {
  static const bool ready = [] {
    BenchmarkModel& model = BenchmarkModel::Shared();
    Dstring answer;
    if (!model.connected() ||
        model.instrument().Call(kClient, ":VYR:INST:HAND:CRE? L,\"KESS\",\"LARGE\"", answer) != 0 ||
        model.instrument().Call(kClient, ":_L:MMEM:SETT:NAME?", answer) != 0)
      return false;
    // The query left the application's context current on this thread.
    FirmwareInterface& firmware = *KessAdmTransActionHdlg::GetFirmwareInterface();
    const unsigned short session = KessAdmTransActionHdlg::GetSessionId();
    ExState result = firmware.BeginTransaction(session);
    const char* const generatorPins[] = {"GENERATOR1 Q", "GENERATOR1 ~Q", "GENERATOR2 Q",
                                         "GENERATOR2 ~Q"};
    const char* const analyzerPins[] = {"ANALYZER1 IN", "ANALYZER1 ~IN", "ANALYZER2 IN",
                                        "ANALYZER2 ~IN"};
    for (int module = 1; module <= BenchmarkModel::kLargeDataModules; ++module) {
      for (int k = 0; k < 4; ++k) {
        char pin[48], signal[16];
        std::snprintf(pin, sizeof pin, "D%d:%s", module,
                      module % 2 == 1 ? generatorPins[k] : analyzerPins[k]);
        std::snprintf(signal, sizeof signal, "01%02d%03d", module + 1, k + 1);
        result = std::max(result, firmware.DefineSignal(signal, pin, session));
      }
    }
    result = std::max(result, firmware.EndTransaction(VcRcNewRecord, session));
    return result < 2 &&
           model.instrument().Call(kClient, ":_L:MMEM:SETT:SAVE \"BENCH\"", answer) == 0;
  }();
  if (!ready) state.SkipWithError("the instrument handle could not be prepared");
  return ready;
}

void RunMessage(benchmark::State& state, const char* message) {
  if (!LargeHandleReady(state)) return;
  const Dstring text(message);
  Dstring answer;
  for (auto _ : state) {
    if (BenchmarkModel::Shared().instrument().Call(kClient, text, answer) != 0) {
      state.SkipWithError("the setting command failed");
      break;
    }
  }
}

// The firmware store of every property of the system, the handlers' hooks and the save of the
// record and its folder in one database transaction.
void BM_SaveSetting(benchmark::State& state) { RunMessage(state, ":_L:MMEM:SETT:SAVE \"BENCH\""); }
BENCHMARK(BM_SaveSetting)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// "CONNECT" off and on around the firmware recall and the handlers' hooks.
void BM_LoadSetting(benchmark::State& state) { RunMessage(state, ":_L:MMEM:SETT:LOAD \"BENCH\""); }
BENCHMARK(BM_LoadSetting)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
