// rewiring_bench.cpp - the demultiplexer tree: routing 128 terminals and one odometer step
#include <benchmark/benchmark.h>

#include <vector>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequenceparser.h"

namespace {

// Trees of 128 terminals: one stage, three stages, seven stages of two outputs.
const std::vector<std::vector<unsigned>> kTrees = {{128}, {2, 4, 16}, {2, 2, 2, 2, 2, 2, 2}};

SequenceParser::Selection TreeOf(const std::vector<unsigned>& outputs) {
  SequenceParser::Selection selection;
  ConditionList conditions;
  SequenceParser::InitSelection(outputs.data(), static_cast<unsigned>(outputs.size()), 128,
                                selection, conditions);
  return selection;
}

void BM_RouteTerminals(benchmark::State& state) {
  SequenceParser::Selection selection = TreeOf(kTrees[static_cast<std::size_t>(state.range(0))]);
  std::vector<unsigned> positions;
  ConditionList conditions;
  for (auto _ : state) {
    SequenceParser::RouteTerminals(selection, 128, positions, conditions);
    benchmark::DoNotOptimize(positions.data());
  }
}
BENCHMARK(BM_RouteTerminals)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One step of the selection odometer, starting over when every combination was passed.
void BM_AdvanceSelection(benchmark::State& state) {
  SequenceParser::Selection selection = TreeOf(kTrees[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) {
    if (!SequenceParser::AdvanceSelection(selection)) selection.steps = 0;
    benchmark::DoNotOptimize(selection.selected.data());
  }
}
BENCHMARK(BM_AdvanceSelection)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace
