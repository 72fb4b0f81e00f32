// measapi_bench.cpp - the automation libraries' power array read (a component's variant array of
// 16,777,215 powers into the caller's floats) against memcpy over the same floats, and the
// process's peak memory against the array the component builds
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "com/safearray.h"
#include "measapi/arrayread.h"

namespace {

// The most points a spectrum of the deepest acquisition (32 Mbit) gives.
constexpr LONG kItems = 16'777'215;

// The array a component hands out: kItems rows of one double field, the item index fastest.
struct PowerArray {
  PowerArray() {
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(kItems), 0}, {1, 0}};
    VariantInit(&data);
    data.vt = VT_ARRAY | VT_VARIANT;
    data.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
    VARIANT* elements = nullptr;
    SafeArrayAccessData(data.parray, reinterpret_cast<void**>(&elements));
    for (LONG item = 0; item < kItems; ++item) {
      elements[item].vt = VT_R8;
      elements[item].dblVal = 1e-6 * item;
    }
    SafeArrayUnaccessData(data.parray);
  }
  ~PowerArray() { VariantClear(&data); }
  PowerArray(const PowerArray&) = delete;
  PowerArray& operator=(const PowerArray&) = delete;
  static PowerArray& Shared() {
    static PowerArray array;
    return array;
  }
  VARIANT data;
};

double PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

void BM_ReadPowerArray(benchmark::State& state) {
  const PowerArray& array = PowerArray::Shared();
  std::vector<float> values(kItems);
  for (auto _ : state) {
    benchmark::DoNotOptimize(measapi::ReadFloats(array.data, kItems, S_OK, values.data()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kItems * static_cast<std::int64_t>(sizeof(float)));
  state.counters["peak_per_component_array"] = PeakBytes() / (static_cast<double>(kItems) * sizeof(VARIANT));
}
BENCHMARK(BM_ReadPowerArray)->Unit(benchmark::kMillisecond);

void BM_MemcpyFloats(benchmark::State& state) {
  const std::vector<float> from(kItems, 0.5f);
  std::vector<float> to(kItems);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kItems * sizeof(float));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kItems * static_cast<std::int64_t>(sizeof(float)));
}
BENCHMARK(BM_MemcpyFloats)->Unit(benchmark::kMillisecond);

}  // namespace
