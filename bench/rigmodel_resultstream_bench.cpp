// rigmodel_resultstream_bench.cpp - one fetch round's result record to 64 stream connections
#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "loopbackpeer.h"
#include "serialtester/fetch/socketlist.h"
#include "serialtester/modules/resulttable.h"

namespace {

constexpr int kSinks = 64;

}  // namespace

static void BM_FetchRoundTo64Sinks(benchmark::State& state) {
  // One listener per sink keeps host text and port distinct, as the list requires.
  std::vector<int> listeners;
  std::vector<int> peers;
  LumiSocketList list;
  for (int sink = 0; sink < kSinks; ++sink) {
    unsigned long port = 0;
    const int listener = ListenOnLoopback(port, 1);
    listeners.push_back(listener);
    ConditionList conditions;
    if (list.Connect("127.0.0.1", port, conditions) != 0) {
      state.SkipWithError("a sink cannot be connected");
      return;
    }
    peers.push_back(accept(listener, nullptr, nullptr));
  }
  std::atomic<bool> stop{false};
  // Every sink but the last reads all it gets.
  std::thread reader([&] {
    std::vector<pollfd> waits;
    for (int sink = 0; sink + 1 < kSinks; ++sink) waits.push_back({peers[sink], POLLIN, 0});
    char buffer[65536];
    while (!stop) {
      if (poll(waits.data(), waits.size(), 10) <= 0) continue;
      for (const pollfd& wait : waits)
        if (wait.revents & POLLIN) recv(wait.fd, buffer, sizeof(buffer), MSG_DONTWAIT);
    }
  });
  LumiResultTable table;
  unsigned long round = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    table.SetRoundCounter(round++);
    list.Broadcast(table);
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - begin).count());
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["open_sinks"] = static_cast<double>(list.OpenConnections());
  stop = true;
  reader.join();
  for (int peer : peers) close(peer);
  for (int listener : listeners) close(listener);
}
BENCHMARK(BM_FetchRoundTo64Sinks)->Unit(benchmark::kMicrosecond)->Iterations(2000);

BENCHMARK_MAIN();
