// lanlink_roundtrip_bench.cpp - a write and its echo read back through the shared-memory transport,
// against a device side in another process, beside the same exchange over a Unix socket pair
#include "lanlinkecho.h"

#include <benchmark/benchmark.h>

#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace lanlink_bench;

void BM_LanlinkWriteAndEchoRead(benchmark::State& state) {
  UseOwnNameSpace();
  EchoServer server;
  int status = -1;
  L488Handle* handle = server.Ready() ? L488_open("benchecho", 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  &status)
                                      : nullptr;
  if (handle == nullptr) {
    state.SkipWithError("the echo device did not start");
    return;
  }
  const std::string message(static_cast<std::size_t>(state.range(0)), 'x');
  std::vector<char> answer(message.size() + 1);
  for (auto _ : state) {
    if (!EchoExchange(handle, message, answer)) state.SkipWithError("the echo came back short");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  L488_close(handle);
}
BENCHMARK(BM_LanlinkWriteAndEchoRead)->Arg(10)->Arg(1024)->Arg(64 * 1024)->Arg(1024 * 1024)->UseRealTime();

bool Move(int socket, char* bytes, std::size_t length, bool out) {
  while (length > 0) {
    const ssize_t moved = out ? write(socket, bytes, length) : read(socket, bytes, length);
    if (moved <= 0) return false;
    bytes += moved;
    length -= static_cast<std::size_t>(moved);
  }
  return true;
}

// The same exchange between two processes over a Unix stream socket pair.
void BM_UnixSocketPingPong(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pair[0]);
    std::vector<char> buffer(size);
    while (Move(pair[1], buffer.data(), size, false) && Move(pair[1], buffer.data(), size, true)) {
    }
    _exit(0);
  }
  close(pair[1]);
  std::vector<char> buffer(size, 'x');
  for (auto _ : state) {
    if (!Move(pair[0], buffer.data(), size, true) || !Move(pair[0], buffer.data(), size, false))
      state.SkipWithError("the echo process ended");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  close(pair[0]);
  waitpid(child, nullptr, 0);
}
BENCHMARK(BM_UnixSocketPingPong)->Arg(10)->Arg(1024)->Arg(64 * 1024)->Arg(1024 * 1024)->UseRealTime();

}  // namespace
