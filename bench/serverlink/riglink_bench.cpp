// riglink_bench.cpp - round trips of ":VYR:IDN?" through riglink and the firmware server, against
// a raw loopback TCP ping-pong of the same sizes, and commands per second with several clients
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "basetypes/dstring.h"
#include "modelserver.h"
#include "riglink/vyrinstrument.h"

namespace {

const char* const kCommand = kModelServerCommand;

void ConnectedClient(riglink::VyrInstrument& client, benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  if (client.ConnectToServer(server.Address().c_str()) != 0) state.SkipWithError("no connection");
}

// One ":VYR:IDN?" and its answer through riglink, per iteration.
void RiglinkIdnRoundTrip(benchmark::State& state) {
  // The server sets the environment up before any client reads it: the threads of a first
  // multi-client run would otherwise read it while it is being written.
  ModelServer::Shared();
  riglink::VyrInstrument client;
  ConnectedClient(client, state);
  Dstring answer;
  for (auto _ : state) {
    if (client.Call(kCommand, answer) != 0) {
      state.SkipWithError("the command failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RiglinkIdnRoundTrip)->UseRealTime();

// A listening loopback socket on a free port, whose address is given back.
int LoopbackListener(sockaddr_in& address, int backlog) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  address = sockaddr_in{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  listen(listener, backlog);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  return listener;
}

int ConnectWithoutDelay(const sockaddr_in& address) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return fd;
}

// Answers each request frame that arrives on peer with reply, until the peer closes.
void EchoFrames(int peer, const std::string& reply) {
  const int on = 1;
  setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  char buffer[8192];
  ssize_t got;
  while ((got = recv(peer, buffer, sizeof buffer, 0)) > 0)
    if (buffer[got - 1] == '\r') send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
  close(peer);
}

// Per iteration: the request frame out, a reply of replySize bytes back.
void PingPong(int fd, std::size_t replySize, benchmark::State& state) {
  const std::string request = std::string(kCommand) + "\r";
  char buffer[8192];
  for (auto _ : state) {
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::size_t received = 0;
    while (received < replySize) {
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      received += static_cast<std::size_t>(got);
    }
  }
  state.SetItemsProcessed(state.iterations());
}

std::string ReplyFrame(std::size_t size) { return std::string(size - 1, 'a') + "\r"; }

// The same request and answer sizes over a plain loopback TCP connection to an echo thread
// that answers each request frame with a frame of the answer's size: the transport's own cost.
void RawTcpPingPong(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  const std::string reply = ReplyFrame(server.AnswerFrameSize());
  sockaddr_in address;
  const int listener = LoopbackListener(address, 1);
  std::thread echo([&] { EchoFrames(accept(listener, nullptr, nullptr), reply); });
  const int fd = ConnectWithoutDelay(address);
  PingPong(fd, reply.size(), state);
  close(fd);
  echo.join();
  close(listener);
}
BENCHMARK(RawTcpPingPong)->UseRealTime();

// Echo threads, one per connection, for many clients at once.
class EchoServer {
public:
  explicit EchoServer(std::size_t replySize)
      : reply_(ReplyFrame(replySize)), listener_(LoopbackListener(address_, 128)),
        acceptor_([this] { Accept(); }) {}
  ~EchoServer() {
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (std::thread& echo : echoes_) echo.join();
    close(listener_);
  }
  // The caller closes the connection, which ends its echo thread.
  int Connect() const { return ConnectWithoutDelay(address_); }

private:
  void Accept() {
    for (int peer; (peer = accept(listener_, nullptr, nullptr)) >= 0;)
      echoes_.emplace_back([this, peer] { EchoFrames(peer, reply_); });
  }

  const std::string reply_;
  sockaddr_in address_;
  const int listener_;
  std::thread acceptor_;
  std::vector<std::thread> echoes_;  // the acceptor's until it has ended
};

// Request and answer frames of the round trip's sizes over plain loopback TCP connections, one
// per client thread, each answered by an echo thread of its own: the ceiling of the commands per
// second below.
void RawTcpEchoPerSecond(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  static EchoServer echo(server.AnswerFrameSize());
  const int fd = echo.Connect();
  PingPong(fd, server.AnswerFrameSize(), state);
  close(fd);
}
BENCHMARK(RawTcpEchoPerSecond)->Threads(1)->Threads(8)->Threads(64)->UseRealTime();

// The model's own share of a round trip: ":VYR:IDN?" called in process, without the server.
void ModelCallInProcess(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  Dstring answer;
  for (auto _ : state) server.Instrument().Call(1, kCommand, answer);
}
BENCHMARK(ModelCallInProcess)->UseRealTime();

// Commands per second with 1, 8 and 64 clients, each on its own connection and thread.
BENCHMARK(RiglinkIdnRoundTrip)
    ->Name("RiglinkCommandsPerSecond")
    ->Threads(1)
    ->Threads(8)
    ->Threads(64)
    ->UseRealTime();

}  // namespace
