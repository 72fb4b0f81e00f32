// rigtransports_bench.cpp - query round trips and a 1 MB block upload on the raw socket server,
// against a raw loopback TCP ping-pong and upload of the same sizes; long lines from concurrent
// senders
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "basetypes/dstring.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/requestbudget.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "rigserver/socketloop.h"
#include "rigtransports/transportset.h"

namespace {

const std::string kQuery = ":VYR:IDN?\n";
const std::string kIdn = "Velmora Technologies,Velmora 38655,0,0";
constexpr std::size_t kBlockBytes = 1 << 20;

// Answers a query with the identification text and a block upload with "1": the transport's
// cost without the instrument model's.
class FixedModel : public InstrumentModel {
public:
  int Call(int, const Dstring& message, Dstring& answer) override {
    answer = message.length() > 100 ? "1" : kIdn.c_str();
    return 0;
  }
  void ClientDied(int) override {}
  void ThreadIsTerminating(int) override {}
};

// The raw socket server on a free loopback port, with its loop on a thread, for the whole run.
class SocketServer {
public:
  SocketServer()
      : logFile_(std::fopen("/dev/null", "w")), log_(logFile_),
        directory_(std::filesystem::temp_directory_path().string()), transports_(model_, log_, directory_) {
    RemoteAccess access;
    access.socketServer = true;
    access.socketPort = 0;
    transports_.Open(loop_, requests_, access, "127.0.0.1");
    thread_ = std::thread([this] {
      while (!stop_) loop_.Turn(100);
    });
  }
  ~SocketServer() {
    stop_ = true;
    loop_.Wake();
    thread_.join();
    transports_.Close(loop_);
    std::fclose(logFile_);
  }
  int Port() const { return transports_.SocketPort(); }
  static SocketServer& Shared() {
    static SocketServer server;
    return server;
  }

private:
  std::FILE* logFile_;
  ServerLog log_;
  std::string directory_;
  FixedModel model_;
  SocketLoop loop_;
  RequestBudget requests_{ServerSettings().requestBytesTotal};
  TransportSet transports_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Reads until the line feed that ends an answer; false when the connection ends first.
bool ReadLine(int fd) {
  char buffer[8192];
  for (;;) {
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    if (buffer[got - 1] == '\n') return true;
  }
}

// A loopback listener whose one peer is answered with reply once per `request` bytes received.
class EchoPeer {
public:
  EchoPeer(std::size_t request, std::string reply) : request_(request), reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      const int peer = accept(listener_, nullptr, nullptr);
      const int on = 1;
      setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      std::string buffer(65536, '\0');
      std::size_t counted = 0;
      ssize_t got;
      while ((got = recv(peer, buffer.data(), buffer.size(), 0)) > 0) {
        counted += static_cast<std::size_t>(got);
        for (; counted >= request_; counted -= request_) send(peer, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      }
      close(peer);
    });
  }
  ~EchoPeer() {
    thread_.join();
    close(listener_);
  }
  int Port() const { return port_; }

private:
  std::size_t request_;
  std::string reply_;
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

std::string BlockUpload() {
  char header[32];
  std::snprintf(header, sizeof header, ":DATA #7%07zu", kBlockBytes);
  return header + std::string(kBlockBytes, 'b') + "\n";
}

void Run(benchmark::State& state, int fd, const std::string& request) {
  if (fd < 0) {
    state.SkipWithError("no connection");
    return;
  }
  for (auto _ : state) {
    SendAll(fd, request);
    if (!ReadLine(fd)) {
      state.SkipWithError("the connection ended");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * request.size()));
  close(fd);
}

// ":VYR:IDN?" and its answer line through the raw socket server, per iteration.
void RawSocketQueryRoundTrip(benchmark::State& state) { Run(state, Connect(SocketServer::Shared().Port()), kQuery); }
BENCHMARK(RawSocketQueryRoundTrip)->UseRealTime();

// The same request and answer sizes over plain loopback TCP.
void RawTcpQueryPingPong(benchmark::State& state) {
  EchoPeer peer(kQuery.size(), kIdn + "\n");
  Run(state, Connect(peer.Port()), kQuery);
}
BENCHMARK(RawTcpQueryPingPong)->UseRealTime();

// A 1 MB "#7" block sent to the raw socket server and its short answer, per iteration.
void RawSocketBlockUpload(benchmark::State& state) {
  Run(state, Connect(SocketServer::Shared().Port()), BlockUpload());
}
BENCHMARK(RawSocketBlockUpload)->UseRealTime();

// The same bytes over plain loopback TCP, answered when they have all arrived.
void RawTcpBlockUpload(benchmark::State& state) {
  const std::string upload = BlockUpload();
  EchoPeer peer(upload.size(), "1\n");
  Run(state, Connect(peer.Port()), upload);
}
BENCHMARK(RawTcpBlockUpload)->UseRealTime();

// A 4 MiB line from each of state.range(0) senders at once, each answered. The processor time
// (of the process: server and senders) per line stays the same whatever the number of senders,
// as long as they do not outnumber the cores.
void RawSocketLongLineSenders(benchmark::State& state) {
  const int senders = static_cast<int>(state.range(0));
  const std::string line = std::string(std::size_t{4} << 20, 'x') + "\n";
  std::vector<int> fds;
  for (int i = 0; i < senders; ++i) fds.push_back(Connect(SocketServer::Shared().Port()));
  for (auto _ : state) {
    std::vector<std::thread> threads;
    std::atomic<bool> ended{false};
    for (int fd : fds)
      threads.emplace_back([&, fd] {
        SendAll(fd, line);
        if (!ReadLine(fd)) ended = true;
      });
    for (std::thread& thread : threads) thread.join();
    if (ended) {
      state.SkipWithError("a connection ended");
      break;
    }
  }
  for (int fd : fds) close(fd);
  state.SetItemsProcessed(state.iterations() * senders);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * senders * line.size()));
}
BENCHMARK(RawSocketLongLineSenders)->Arg(1)->Arg(4)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
