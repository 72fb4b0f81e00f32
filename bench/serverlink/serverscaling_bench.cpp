// serverscaling_bench.cpp - commands per second of 64 clients against 1 on the firmware server with
// the real model, against the same riglink clients on a loopback TCP echo server, in one run
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "basetypes/dstring.h"
#include "echoserver.h"
#include "modelserver.h"
#include "riglink/vyrinstrument.h"

namespace {

constexpr int kManyClients = 64;
// Each side and client count runs this long per iteration, in turn.
constexpr auto kSpan = std::chrono::milliseconds(100);

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The CPU time each thread of this process has run, in nanoseconds, by thread id.
std::map<pid_t, std::uint64_t> ThreadCpuNs() {
  std::map<pid_t, std::uint64_t> times;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return times;
  while (const dirent* task = readdir(tasks)) {
    const pid_t id = static_cast<pid_t>(std::atol(task->d_name));
    if (id <= 0) continue;
    std::ifstream stat(std::string("/proc/self/task/") + task->d_name + "/schedstat");
    std::uint64_t ns = 0;
    if (stat >> ns) times[id] = ns;
  }
  closedir(tasks);
  return times;
}

// The commands and the CPU time of one side's run: the server's threads (or the echo's), and
// the clients' apart.
struct Tally {
  double commands = 0;
  double seconds = 0;
  double serverCpu = 0;
  double clientCpu = 0;
  double Rate() const { return seconds > 0 ? commands / seconds : 0; }
  double ServerCpuPerCommandUs() const { return commands > 0 ? 1e6 * serverCpu / commands : 0; }
  double ClientCpuPerCommandUs() const { return commands > 0 ? 1e6 * clientCpu / commands : 0; }
};

// One client: connected when made, true from call while its command went and came back.
using Client = std::function<bool()>;
using MakeClient = std::function<Client()>;

// Adds the CPU time the threads ran between the two readings to tally, the clients' threads as
// the clients' and every other thread but the caller's as the server's. A thread that started
// in between counts whole.
void AddCpu(const std::map<pid_t, std::uint64_t>& before, const std::map<pid_t, std::uint64_t>& after,
            const std::set<pid_t>& clients, Tally& tally) {
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  for (const auto& [id, ns] : after) {
    if (id == self) continue;
    const auto start = before.find(id);
    const double ran = 1e-9 * static_cast<double>(ns - (start != before.end() ? start->second : 0));
    (clients.count(id) != 0 ? tally.clientCpu : tally.serverCpu) += ran;
  }
}

// Runs clients threads for kSpan, each with its own connection and a first command before, and
// adds what they did to tally. The CPU time counts from when every client has connected to when
// every client has made its last command, so that connecting and hanging up stay out of it.
void RunClients(int clients, const MakeClient& make, Tally& tally) {
  std::latch connected(clients + 1);
  std::latch finished(clients + 1);
  std::latch tallied(clients + 1);
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> commands{0};
  std::mutex idsLock;
  std::set<pid_t> clientIds;
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&] {
      {
        std::lock_guard<std::mutex> hold(idsLock);
        clientIds.insert(static_cast<pid_t>(syscall(SYS_gettid)));
      }
      Client call = make();
      // The first command starts the server's worker for the connection, outside the figures.
      call();
      connected.arrive_and_wait();
      std::uint64_t done = 0;
      while (!stop.load(std::memory_order_relaxed) && call()) ++done;
      commands.fetch_add(done);
      finished.arrive_and_wait();
      // The connection closes once the CPU times have been read.
      tallied.arrive_and_wait();
    });
  connected.arrive_and_wait();
  const auto cpuStart = ThreadCpuNs();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(kSpan);
  stop = true;
  finished.arrive_and_wait();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const auto cpuEnd = ThreadCpuNs();
  tallied.arrive_and_wait();
  for (std::thread& thread : threads) thread.join();
  tally.commands += static_cast<double>(commands.load());
  tally.seconds += elapsed.count();
  AddCpu(cpuStart, cpuEnd, clientIds, tally);
}

// A riglink client connected to address, calling kModelServerCommand; the command is made once.
Client RiglinkClientOf(const std::string& address) {
  auto client = std::make_shared<riglink::VyrInstrument>();
  const bool connected = client->ConnectToServer(address.c_str()) == 0;
  auto command = std::make_shared<const Dstring>(kModelServerCommand);
  auto answer = std::make_shared<Dstring>();
  return [client, command, answer, connected] { return connected && client->Call(*command, *answer) == 0; };
}

// Per iteration: riglink clients of the firmware server and of the echo server, one and then 64
// of each, kSpan each. The echo answers each request with the firmware server's own answer
// frame, so the clients of both sides send and receive the same bytes and do the same work: the
// difference in rate and in the servers' CPU is the server's alone. The counters: the commands
// per second of each; the scaling of each (64 clients against 1) and the server's as a share of
// the echo's (of_echo); the CPU per command at 64 clients of the server's threads and of the
// echo's, of the clients' threads of each side apart, and of the model in process; the single
// client's round trip against the echo's (single_vs_echo, above 1 when slower).
void FirmwareServerScaling(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  const EchoServer echo(server.AnswerFrame());
  const MakeClient serverClient = [&server] { return RiglinkClientOf(server.Address()); };
  const MakeClient echoClient = [address = echo.Address()] { return RiglinkClientOf(address); };
  Tally server1, echo1, serverMany, echoMany;
  for (auto _ : state) {
    RunClients(1, serverClient, server1);
    RunClients(1, echoClient, echo1);
    RunClients(kManyClients, serverClient, serverMany);
    RunClients(kManyClients, echoClient, echoMany);
  }
  const int modelCalls = 20000;
  Dstring answer;
  const double modelStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < modelCalls; ++i) server.Instrument().Call(1, kModelServerCommand, answer);
  const double modelUs = 1e6 * (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - modelStart) / modelCalls;

  const double serverScaling = server1.Rate() > 0 ? serverMany.Rate() / server1.Rate() : 0;
  const double echoScaling = echo1.Rate() > 0 ? echoMany.Rate() / echo1.Rate() : 0;
  state.counters["server_1"] = server1.Rate();
  state.counters["server_64"] = serverMany.Rate();
  state.counters["echo_1"] = echo1.Rate();
  state.counters["echo_64"] = echoMany.Rate();
  state.counters["server_scaling"] = serverScaling;
  state.counters["echo_scaling"] = echoScaling;
  state.counters["of_echo"] = echoScaling > 0 ? serverScaling / echoScaling : 0;
  // of_echo is of_echo_64, the rate at 64 clients against the echo's, times single_vs_echo.
  state.counters["of_echo_64"] = echoMany.Rate() > 0 ? serverMany.Rate() / echoMany.Rate() : 0;
  state.counters["server_cpu_us"] = serverMany.ServerCpuPerCommandUs();
  state.counters["echo_cpu_us"] = echoMany.ServerCpuPerCommandUs();
  state.counters["server_clients_cpu_us"] = serverMany.ClientCpuPerCommandUs();
  state.counters["echo_clients_cpu_us"] = echoMany.ClientCpuPerCommandUs();
  state.counters["model_us"] = modelUs;
  state.counters["single_vs_echo"] = server1.Rate() > 0 ? echo1.Rate() / server1.Rate() : 0;
}
BENCHMARK(FirmwareServerScaling)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
