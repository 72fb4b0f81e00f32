// lanlink_roundtrip_bench.cpp - a write and its echo read back through the shared-memory transport,
// against a device side in another process, alternated with the same exchange over a Unix socket pair
#include "lanlinkecho.h"

#include "../limitratio.h"

#include <benchmark/benchmark.h>

#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace lanlink_bench;

bool Move(int socket, char* bytes, std::size_t length, bool out) {
  while (length > 0) {
    const ssize_t moved = out ? write(socket, bytes, length) : read(socket, bytes, length);
    if (moved <= 0) return false;
    bytes += moved;
    length -= static_cast<std::size_t>(moved);
  }
  return true;
}

// A child process that echoes every message of `size` bytes over a Unix stream socket pair.
class SocketEcho {
 public:
  explicit SocketEcho(std::size_t size) : size_(size) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(pair[0]);
      std::vector<char> buffer(size);
      while (Move(pair[1], buffer.data(), size, false) && Move(pair[1], buffer.data(), size, true)) {
      }
      _exit(0);
    }
    close(pair[1]);
    socket_ = pair[0];
  }
  ~SocketEcho() {
    if (socket_ >= 0) close(socket_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }
  bool Ready() const { return child_ > 0; }
  bool Exchange(std::vector<char>& buffer) {
    return Move(socket_, buffer.data(), size_, true) && Move(socket_, buffer.data(), size_, false);
  }

 private:
  std::size_t size_;
  pid_t child_ = -1;
  int socket_ = -1;
};

// Each iteration is one round trip through lanlink (the time reported) and one through the
// socket pair, the limit; "x_limit" is how many times longer the lanlink round trip takes.
void BM_LanlinkRoundTripAgainstSocketPair(benchmark::State& state) {
  UseOwnNameSpace();
  const auto size = static_cast<std::size_t>(state.range(0));
  EchoServer server;
  SocketEcho socketEcho(size);
  int status = -1;
  L488Handle* handle = server.Ready() ? L488_open("benchecho", 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  &status)
                                      : nullptr;
  if (handle == nullptr || !socketEcho.Ready()) {
    state.SkipWithError("the echo device or the socket echo did not start");
    return;
  }
  const std::string message(size, 'x');
  std::vector<char> answer(message.size() + 1);
  std::vector<char> socketBuffer(size, 'x');
  RunAgainstLimit(
      state,
      [&] {
        if (!EchoExchange(handle, message, answer)) state.SkipWithError("the echo came back short");
      },
      [&] {
        if (!socketEcho.Exchange(socketBuffer)) state.SkipWithError("the socket echo ended");
      });
  state.SetBytesProcessed(state.iterations() * state.range(0));
  L488_close(handle);
}
BENCHMARK(BM_LanlinkRoundTripAgainstSocketPair)
    ->Arg(10)
    ->Arg(1024)
    ->Arg(64 * 1024)
    ->Arg(1024 * 1024)
    ->UseManualTime();

}  // namespace
