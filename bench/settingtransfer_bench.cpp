// settingtransfer_bench.cpp - setting export of a large scripted system and the command-list conversion
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "parser/parserclass.h"
#include "settingexport.h"
#include "settingscriptapplication.h"

namespace {

// Times a whole setting export from a scripted system, and the conversion of a script text to a
// command list. Both prepare their input once, before the loop, and repeat only the work on it.
constexpr int kBenchTerminals = 185;

void BM_ExportOfAScriptedSystem(benchmark::State& state) {
  ParserClass parser;
  SettingScriptApplication system(&parser, "_BENCH");
  std::string terminals;
  for (int t = 1; t <= kBenchTerminals; ++t) {
    // Builds one comma-separated list, T1,T2 and so on up to T185; only the first name goes
    // without a leading comma.
    terminals += (t > 1 ? ",T" : "T") + std::to_string(t);
    system.answers["SGEN:CONN:PDAT1:TERM" + std::to_string(t) + ":TO?"] = "(@0102001)";
    system.answers["SGEN:PDAT1:TERM" + std::to_string(t) + ":TYPE?"] = "\"R2316B\"";
  }
  system.answers["SGEN:PDAT1:LIST?"] = "Data1";
  system.answers["SGEN:PDAT1:TERM1:LIST?"] = terminals;
  for (auto _ : state) {
    // Emptied before each run, so that the counter set after the loop gives the queries of the
    // last run, not a sum over the iterations.
    system.queries.clear();
    ConditionList collected;
    SettingExport exporter(3, parser, system, "_BENCH", 0, collected);
    benchmark::DoNotOptimize(exporter.Run());
  }
  state.counters["queries"] = static_cast<double>(system.queries.size());
}
BENCHMARK(BM_ExportOfAScriptedSystem)->Unit(benchmark::kMillisecond);

void BM_CommandListOfAMegabyteScript(benchmark::State& state) {
  std::string script;
  // The size is tested before each append, so the script ends in a whole piece, at or just past 1
  // MiB.
  while (script.size() < 1024 * 1024) {
    script += "// Term type: R2316B\n:SGEN:PDAT1:TERM1:PULS:DEL:CYCL 0;\n:SGEN:PDAT1:TERM1:VOLT:HIGH \"1.0\"\n\n";
  }
  std::string list;
  for (auto _ : state) {
    ExportToCommandList(script, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_CommandListOfAMegabyteScript)->Unit(benchmark::kMillisecond);

}  // namespace
