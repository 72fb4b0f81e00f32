// gateway_bench.cpp - a query from a controller on the simulated GPIB bus through the gateway
// engine and each board class to the firmware server, against the same query through riglink
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "basetypes/dstring.h"
#include "busadapter/gpibni488.h"
#include "busadapter/gpibvisa.h"
#include "busgateway/gatewayengine.h"
#include "busgateway/wexlgpibdevice.h"
#include "gpibsim/simcontroller.h"
#include "modelserver.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"
#include "wexl/wexlinterfaces.h"

namespace {

constexpr int kAnswerTimeoutMs = 5000;

// The query straight through riglink: the figure the gateway's own cost is read against.
void DirectQuery(benchmark::State& state) {
  ModelServer& server = ModelServer::Shared();
  riglink::VyrInstrument client;
  if (!server.Ready() || client.ConnectToServer(server.Address().c_str()) != 0) {
    state.SkipWithError("the firmware server with the model did not start");
    return;
  }
  Dstring answer;
  for (auto _ : state)
    if (client.Call(kModelServerCommand, answer) != 0) state.SkipWithError("the command failed");
}
BENCHMARK(DirectQuery)->UseRealTime();

using MakeBoard = std::unique_ptr<CGpibDevice> (*)(GatewayEngineState&);

template <typename Board>
std::unique_ptr<CGpibDevice> MakeAdapterBoard(GatewayEngineState&) {
  return std::make_unique<Board>();
}

std::unique_ptr<CGpibDevice> MakeWexlBoard(GatewayEngineState& engine) {
  return std::make_unique<CWexlGpibDevice>(engine);
}

// The query written by a controller, read by the board, passed on by the engine and answered.
void GatewayQuery(benchmark::State& state, MakeBoard make, const char* interfaceName) {
  ModelServer& server = ModelServer::Shared();
  const std::string space = "gatewaybench" + std::to_string(::getpid());
  ::setenv("VYRKESSGPIBSIM", space.c_str(), 1);
  registry::ScopedRegistryRoot registryRoot;
  wexl::AddInterface({interfaceName, "gpibsim", 7});
  GatewayEngineState engine;
  const std::unique_ptr<CGpibDevice> board = make(engine);
  engine.board = board.get();
  engine.terminatorOn = 1;
  board->SetRunIndicator(&engine.run);
  if (!server.Ready() || board->Init(std::string(interfaceName) + ",cmdr", "1") == 0 ||
      engine.server.ConnectToServer(server.Address().c_str()) != 0) {
    state.SkipWithError("no board or no server");
    return;
  }
  board->SetTermChar('\n');
  engine.run = 1;
  std::thread thread([&] { GatewayThreadProc(&engine); });
  gpibsim::SimController controller(interfaceName);
  const std::string query = std::string(kModelServerCommand) + "\n";
  std::string answer;
  for (auto _ : state) {
    if (!controller.Write(query) || !controller.ReadAnswer(answer, kAnswerTimeoutMs)) {
      state.SkipWithError("no answer");
      break;
    }
  }
  engine.run = 0;
  thread.join();
  board->CleanUp();
}
BENCHMARK_CAPTURE(GatewayQuery, Ni488, MakeAdapterBoard<CGPIB_ni488>, "GPIB0")->UseRealTime();
BENCHMARK_CAPTURE(GatewayQuery, Visa, MakeAdapterBoard<CGPIB_Visa>, "GPIB0")->UseRealTime();
BENCHMARK_CAPTURE(GatewayQuery, Wexl, MakeWexlBoard, "qxib7")->UseRealTime();

}  // namespace
