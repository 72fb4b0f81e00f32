// lanlink_bench.cpp - the shared region's heap under churn, and the named mutex it takes each time
#include "lanlink/sharedmemory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Maps a region of the benchmark's own, away from any running server's.
void MapOwnRegion() {
  inet_sharedMemClose();
  setenv("VYRKESSNAMEDSYNC", ("lanlinkbench" + std::to_string(getpid())).c_str(), 1);
  inet_sharedMemInit(inet_sharedMemSize(), nullptr);
}

// One allocation and one release per iteration while 100 blocks of mixed sizes stay live.
void BM_SharedHeapChurnWithHundredLiveBlocks(benchmark::State& state) {
  MapOwnRegion();
  std::array<void*, 100> live{};
  for (std::size_t i = 0; i < live.size(); ++i) live[i] = inet_memalloc(static_cast<unsigned>(16 + (i % 7) * 40));
  std::size_t next = 0;
  for (auto _ : state) {
    inet_memfree(live[next]);
    live[next] = inet_memalloc(static_cast<unsigned>(16 + (next % 7) * 40));
    benchmark::DoNotOptimize(live[next]);
    next = (next + 1) % live.size();
  }
  for (void* block : live) inet_memfree(block);
  state.SetItemsProcessed(state.iterations());
  inet_sharedMemClose();
}
BENCHMARK(BM_SharedHeapChurnWithHundredLiveBlocks);

}  // namespace
