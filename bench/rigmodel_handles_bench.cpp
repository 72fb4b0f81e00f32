// rigmodel_handles_bench.cpp - creating 10,000 handles on one system, each a second name of its application
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"

namespace {

constexpr int kClient = 1;
constexpr int kHandles = 10000;

// A handle name of its own for every number: "B" and three letters.
std::string HandleBase(int number) {
  std::string name = "B";
  for (int place = 0; place < 3; ++place, number /= 26) name += static_cast<char>('A' + number % 26);
  return name;
}

// Each iteration creates the handles one after the other (the time measured) and destroys them
// again; the first creation gives the system its application, the others name it again.
void BM_CreateHandles(benchmark::State& state) {
  // The instrument's limit on handles, raised so far that one client's share of it (all but an
  // eighth) holds the count created here.
  setenv("VYRKESSMAXHANDLES", std::to_string(2 * kHandles).c_str(), 1);
  BenchmarkModel& model = BenchmarkModel::Shared();
  if (!model.connected()) {
    state.SkipWithError("the model did not start");
    return;
  }
  std::vector<std::string> created;
  Dstring answer;
  for (auto _ : state) {
    for (int i = 0; i < kHandles; ++i) {
      const std::string message = ":VYR:INST:HAND:CRE? " + HandleBase(i) + ",\"KESS\",\"DEMO\"";
      if (model.instrument().Call(kClient, message.c_str(), answer) != 0) {
        state.SkipWithError("a handle could not be created");
        return;
      }
      created.emplace_back(answer.c_str(), answer.length());
    }
    state.PauseTiming();
    for (const std::string& handle : created)
      model.instrument().Call(kClient, (":VYR:INST:HAND:DEST " + handle).c_str(), answer);
    created.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_CreateHandles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
