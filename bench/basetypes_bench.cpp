// basetypes_bench.cpp - cost of copying strings and of walking data parcels
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"

namespace {

// The same text for both string types; 15 bytes still fits std::string's
// inline buffer, the longer ones need its heap.
std::string Text(int64_t length) { return std::string(static_cast<size_t>(length), 'x'); }

void DstringCopy(benchmark::State& state) {
  Dstring source(Text(state.range(0)).c_str());
  for (auto _ : state) {
    Dstring copy(source);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(DstringCopy)->Arg(15)->Arg(64)->Arg(1024)->Arg(65536);

void StdStringCopy(benchmark::State& state) {
  std::string source = Text(state.range(0));
  for (auto _ : state) {
    std::string copy(source);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(StdStringCopy)->Arg(15)->Arg(64)->Arg(1024)->Arg(65536);

// Ascending index loop through the writable operator: indexing is direct, so
// the whole walk is linear in the parcel's length.
void DataParcelAscendingWalk(benchmark::State& state) {
  DataParcel parcel;
  long n = static_cast<long>(state.range(0));
  for (long k = 0; k < n; ++k) parcel.append(DataItem(k));
  for (auto _ : state) {
    long sum = 0;
    for (unsigned long k = 0; k < parcel.length(); ++k) sum += parcel[k].i();
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DataParcelAscendingWalk)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace
