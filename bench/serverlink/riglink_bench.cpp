// riglink_bench.cpp - round trips of ":VYR:IDN?" through riglink and the firmware server, against
// a raw loopback TCP ping-pong of the same sizes, and commands per second with several clients;
// the platform C API's query and segment writes on the same server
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
#include "echoserver.h"
#include "modelserver.h"
#include "rigapi/qx38655.h"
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

// Per iteration: the request frame out, a reply of replySize bytes back.
void PingPong(int fd, std::size_t replySize, benchmark::State& state) {
  const std::string request = std::string(kCommand) + "\r";
  for (auto _ : state) RoundTrip(fd, request, replySize);
  state.SetItemsProcessed(state.iterations());
}

// The same request and answer over a plain loopback TCP connection to an echo thread that
// answers each request frame with the server's answer frame: the transport's own cost.
void RawTcpPingPong(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  const std::string& reply = server.AnswerFrame();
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

// The round trip's request and answer frames over plain loopback TCP connections, one
// per client thread, each answered by an echo thread of its own: the ceiling of the commands per
// second below.
void RawTcpEchoPerSecond(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  if (!server.Ready()) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  static EchoServer echo(server.AnswerFrame());
  const int fd = echo.Connect();
  PingPong(fd, server.AnswerFrame().size(), state);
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

// A query below a handle of the demonstration system: riglink with a handle it created, against
// the C API's session (goal: at least 90 % of riglink's rate).
const char kHandleQuery[] = ":MMEM:SETT:NAME?";

void RiglinkHandleQueryRoundTrip(benchmark::State& state) {
  riglink::VyrInstrument client;
  ConnectedClient(client, state);
  Dstring handle;
  if (state.error_occurred() || client.Call(":VYR:INST:HAND:CRE? BENCH,\"KESS\",\"DEMO\"", handle) != 0) {
    state.SkipWithError("no handle");
    return;
  }
  const Dstring query((std::string(":") + handle.c_str() + kHandleQuery).c_str());
  Dstring answer;
  for (auto _ : state) {
    if (client.Call(query, answer) != 0) {
      state.SkipWithError("the query failed");
      break;
    }
  }
  client.Call((std::string(":VYR:INST:HAND:DEST ") + handle.c_str()).c_str(), answer);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RiglinkHandleQueryRoundTrip)->UseRealTime();

// A C API session on the server with the demonstration system selected; closed with the object.
class DemoSession {
public:
  explicit DemoSession(benchmark::State& state) {
    ModelServer& server = ModelServer::Shared();
    const std::string& address = server.Address();
    const std::string port = address.substr(address.find(':') + 1);
    if (!server.Ready() || qx38655_init("VXI0::0::INSTR", 0, 0, &id_) != 0 ||
        qx38655_connect(id_, "127.0.0.1", port.c_str()) != 0 ||
        qx38655_systemSelect(id_, "DEMO", "KESS") != 0)
      state.SkipWithError("no C API session on the demonstration system");
  }
  ~DemoSession() { qx38655_close(id_); }
  std::int32_t Id() const { return id_; }

private:
  std::int32_t id_ = 0;
};

void RigapiCallQRoundTrip(benchmark::State& state) {
  DemoSession session(state);
  if (state.error_occurred()) return;
  char answer[64];
  for (auto _ : state) {
    if (qx38655_call_Q(session.Id(), kHandleQuery, sizeof answer, answer) != 0) {
      state.SkipWithError("the query failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RigapiCallQRoundTrip)->UseRealTime();

// XAUI frames of 4480 bits a lane written into a segment, one data write per lane: frames per
// second (goal: at least 80 % of a quarter of the round-trip rate). The same writes through
// riglink alone show the instrument's own share.
constexpr std::int32_t kBits = 4480;

void RiglinkXauiFramesPerSecond(benchmark::State& state) {
  riglink::VyrInstrument client;
  ConnectedClient(client, state);
  Dstring answer;
  if (state.error_occurred() || client.Call(":VYR:INST:HAND:CRE? FRAMES,\"KESS\",\"DEMO\"", answer) != 0) {
    state.SkipWithError("no handle");
    return;
  }
  const std::string handle = std::string(":") + answer.c_str();
  if (client.Call((handle + ":EDIT:SEGM:CRE? \"LocalSegments/LINKFRAME\",MEM").c_str(), answer) != 0) {
    state.SkipWithError("no segment");
    return;
  }
  const std::string segment = handle + ":EDIT:SEGM" + answer.c_str();
  client.Call((segment + ":PATT:COD \"01\"").c_str(), answer);
  client.Call((segment + ":PATT:MOD:INS 0,TRAC,AFT,4").c_str(), answer);
  client.Call((segment + ":PATT:MOD:INS 0,VECT,AFT," + std::to_string(kBits)).c_str(), answer);
  std::vector<Dstring> writes;
  for (int trace = 0; trace < 4; ++trace)
    writes.emplace_back((segment + ":PATT:DATA " + std::to_string(trace) + ",0," + std::to_string(trace) +
                         "," + std::to_string(kBits - 1) + ",\"" + std::string(kBits / 4, 'A') + "\"")
                            .c_str());
  for (auto _ : state) {
    for (const Dstring& write : writes) {
      if (client.Call(write, answer) != 0) {
        state.SkipWithError("the data write failed");
        break;
      }
    }
  }
  client.Call((segment + ":CLOS").c_str(), answer);
  client.Call((":VYR:INST:HAND:DEST " + handle.substr(1)).c_str(), answer);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RiglinkXauiFramesPerSecond)->UseRealTime();

void RigapiXauiFramesPerSecond(benchmark::State& state) {
  DemoSession session(state);
  if (state.error_occurred()) return;
  const char* name = "LocalSegments/BENCHFRAME";
  char exists[8];
  if (qx38655_segmentExists_Q(session.Id(), name, sizeof exists, exists) == 0 &&
      std::string(exists) == "TRUE")
    qx38655_segmentDelete(session.Id(), name);
  std::int32_t segment = 0;
  if (qx38655_segmentCreate(session.Id(), name, "MEM", &segment) != 0 ||
      qx38655_segmentSetText(session.Id(), segment, "01") != 0 ||
      qx38655_segmentInsert(session.Id(), segment, 0, "TRAC", "AFT", 4) != 0 ||
      qx38655_segmentInsert(session.Id(), segment, 0, "VECT", "AFT", kBits) != 0) {
    state.SkipWithError("the segment could not be made");
    return;
  }
  const std::string lane(kBits / 4, 'A');
  for (auto _ : state) {
    for (std::int32_t trace = 0; trace < 4; ++trace) {
      if (qx38655_segmentDataWrite(session.Id(), segment, trace, 0, trace, kBits - 1, lane.c_str()) != 0) {
        state.SkipWithError("the data write failed");
        break;
      }
    }
  }
  qx38655_segmentClose(session.Id(), segment);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RigapiXauiFramesPerSecond)->UseRealTime();

}  // namespace
