// lanbridge_bench.cpp - a write and read through the internal-instrument driver's entry table on
// an echo device in another process; lanlink_bench's BM_LanlinkWriteAndEchoRead makes the same
// pair of client calls directly
#include "lanlinkecho.h"

#include "wexl/qxinst.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace lanlink_bench;

// The driver keeps the region's address from its first use, so the name space is chosen once.
void UseOneNameSpace() {
  static const bool chosen = (UseOwnNameSpace(), true);
  (void)chosen;
}

void BM_BridgeWriteAndRead(benchmark::State& state) {
  UseOneNameSpace();
  EchoServer server;
  QxinstEntryTable entries{};
  qxinst_getentry(&entries, nullptr, nullptr);
  QxinstConfig config{};
  void* session = nullptr;
  if (!server.Ready() || entries.open("benchecho", -1, -1, 0, 0, 0, &config, &session) != 0) {
    state.SkipWithError("the echo device did not start");
    return;
  }
  const std::string message(static_cast<std::size_t>(state.range(0)), 'x');
  std::vector<char> answer(message.size() + 1);
  for (auto _ : state) {
    int written = 0;
    int read = 0;
    int reason = 0;
    entries.write(session, 0x08, kWaitMs, message.data(), static_cast<int>(message.size()), &written);
    if (entries.read(session, 0, kWaitMs, 0, answer.data(), static_cast<int>(answer.size()), &read, &reason) != 0 ||
        read != static_cast<int>(answer.size())) {
      state.SkipWithError("the echo came back short");
    }
  }
  entries.close(session);
}
BENCHMARK(BM_BridgeWriteAndRead)->Arg(10)->Arg(1024)->UseRealTime();

}  // namespace
