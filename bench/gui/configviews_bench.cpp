// configviews_bench.cpp - the connection window on the firmware server serving a described
// system of 32 connectors (eight data modules of four, and the clock module), 64 terminals and
// 32 connections: a port notice to the finished redraw of both areas, and hovering over a
// terminal
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "configviews/connectwin.h"
#include "configviews/modulearea.h"
#include "configviews/portarea.h"
#include "configviews/schemearea.h"
#include "configviews/terminalarea.h"
#include "display/headless.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

namespace {

// The offline description takes at most four front ends per module: 32 connectors on eight.
constexpr int kModules = 8;
constexpr int kConnectors = 4;
constexpr int kPorts = 4;
constexpr int kTermsPerPort = 16;

// The server's side: the described system and the program. It ends with the benchmark
// program, after the GUI session that is left open.
struct ServerSide {
  registry::ScopedRegistryRoot root;
  DemoDescription description;
  std::unique_ptr<DaemonProcess> daemon;
};

ServerSide& Server() {
  static ServerSide server;
  return server;
}

// The server with the described system, its command log, and a GUI session with the window.
class Rig {
public:
  Rig() : port_(FreeServerPort()) {
    const std::string& dir = Server().description.Directory();
    std::ofstream system(dir + "/vyrsys.txt");
    system << "SYSTEM DEMO { COMPONENTS { CLK1";
    for (int m = 1; m <= kModules; ++m) system << " M" << m;
    system << " } }\n";
    system.close();
    std::ofstream its(dir + "/vyrits.txt");
    its << "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n";
    for (int m = 1; m <= kModules; ++m) {
      const char* frontend = m <= kModules / 2 ? "R2316A" : "R2319A";
      its << "INSTRUMENT M" << m << " = R2318A { CONNECT offline { FRONTENDS_offline = { ";
      for (int c = 0; c < kConnectors; ++c) its << (c ? ", " : "") << frontend;
      its << " } } }\n";
    }
    its.close();
    log_ = dir + "/commands.log";
    Server().daemon = std::make_unique<DaemonProcess>(
        std::vector<std::string>{"-Listen", "127.0.0.1"},
        std::vector<std::string>{"VYRKESSPORT=" + std::to_string(port_), "VYRKESSCFGDIR=" + dir,
                                 "VYRKESSDBDIR=" + dir, "VYRKESSLOGDIR=" + dir, "LorvoDebug=scpilogall",
                                 "LorvoDebugFile=" + log_, "VYRKESSREGISTRY=" + dir + "/registry",
                                 "VYRKESSREGISTRYRUNTIME=" + dir + "/registryruntime"});
    if (!Server().daemon->WaitForOutput("listening on 127.0.0.1")) {
      Fail("the server did not start: " + Server().daemon->Output());
      return;
    }
    VYREnvironment::SetEnv(VYRKESSLOGDIR, dir.c_str());
    FrontdeskInst::Init();
    auto* instrument = new riglink::VyrInstrument;
    if (instrument->ConnectToServer(("127.0.0.1:" + std::to_string(port_)).c_str()) != 0) {
      Fail("no connection");
      return;
    }
    FrontdeskInst::mInstrument = instrument;
    Dstring handle;
    if (instrument->Call(":VYR:INST:HAND:CRE? GUI,\"KESS\",\"DEMO\"", handle) != 0)
      {
      Fail("no handle: " + Server().daemon->Output());
      return;
    }
    FrontdeskInst::SetAppHandle(handle);
    CoreSources::Create();
    Dte::Init();
    CORE_SetNDApp("configviews_bench", &backend_);
    RES_LibInstall();
    panelcore::RegisterClasses();
    if (NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()) != 1)
      {
      Fail(NDRLib::LastError());
      return;
    }
    CPortInfo::Init();
    BuildScheme();
    window_ = new BconnectConnectWin;
    window_->Init();
    window_->Show();
    NDEvent::ProcessPending();
    ready_ = true;
  }
  bool Ready() const { return ready_; }
  const std::string& Failure() const { return failure_; }
  BconnectConnectWin& Window() { return *window_; }
  display::HeadlessBackend& Backend() { return backend_; }
  // Lines of the command log written by this session.
  long Commands() const {
    std::ifstream in(log_);
    long lines = 0;
    const std::string handle = FrontdeskInst::GetAppHandle().c_str();
    for (std::string line; std::getline(in, line);) lines += line.find(handle) != std::string::npos;
    return lines;
  }
  long Count(const std::string& text) const {
    std::ifstream in(log_);
    long lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.find(text) != std::string::npos;
    return lines;
  }

private:
  void Fail(const std::string& why) { failure_ = why; }
  // Four data ports of 16 terminals, two per direction: 64 terminals; each port takes the
  // connectors of two modules of its direction on its first eight terminals.
  void BuildScheme() {
    ConditionList conditions;
    CPortInfo::DisableNotifications();
    for (int p = 1; p <= kPorts; ++p) {
      CPortInfo::AppendPort("PDAT", p <= kPorts / 2 ? "INPUT_PORT" : "OUTPUT_PORT", CONN_ELECTRICAL, kTermsPerPort,
                            "P", conditions);
      ChanList pins;
      for (int m = 2 * p - 1; m <= 2 * p; ++m)
        for (int c = 1; c <= kConnectors; ++c) pins.Append(1, m + 1, c, nullptr);
      CPortInfo::ConnectConns("PDAT", p, 1, pins, conditions);
    }
    CPortInfo::EnableNotifications();
  }

  unsigned short port_;
  std::string log_;
  display::HeadlessBackend backend_;
  BconnectConnectWin* window_ = nullptr;
  bool ready_ = false;
  std::string failure_;
};

// One session for both benchmarks, left open when the program ends.
Rig* SharedRig() {
  static Rig* rig = new Rig;
  return rig;
}

// A notice of everything: both areas rebuilt from the instrument and the window redrawn.
void BM_NoticeToRedrawOfBothAreas(benchmark::State& state) {
  Rig& rig = *SharedRig();
  if (!rig.Ready()) {
    state.SkipWithError(rig.Failure().c_str());
    return;
  }
  ConditionList conditions;
  long commands = 0;
  for (auto _ : state) {
    const long before = rig.Commands();
    CPortInfo::SetDsNfyData(nullptr);
    CPortInfo::SendNotifications("", port_event::kEverything, conditions);
    NDEvent::ProcessPending();
    rig.Window().Redraw();
    state.PauseTiming();
    commands = rig.Commands() - before;
    state.ResumeTiming();
  }
  unsigned long pictures = 0;
  rig.Window().GetModuleArea()->GetModules(pictures);
  state.counters["commands"] = double(commands);
  state.counters["pictures"] = double(pictures);
}
BENCHMARK(BM_NoticeToRedrawOfBothAreas)->Unit(benchmark::kMillisecond)->UseRealTime();

// One motion over a terminal, delivered and handled: the queries it sends.
void BM_HoverOverATerminal(benchmark::State& state) {
  Rig& rig = *SharedRig();
  if (!rig.Ready()) {
    state.SkipWithError(rig.Failure().c_str());
    return;
  }
  auto* scheme = dynamic_cast<GeneralScheme*>(rig.Window().GetSchemeArea()->GetSchemeList().at(0));
  const NDRect16 box = scheme->GetPortAreas().at(0)->GetPorts().at(0)->GetTermArea(0)->GetWinBox();
  const long before = rig.Count(":TERM1? ALL");
  long motions = 0;
  for (auto _ : state) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::MouseMove;
    e.surface = rig.Window().GetId();
    e.at = {box.ori.x + 4 + int(motions % 2), box.ori.y + 4};
    rig.Backend().Queue().Inject(e);
    NDEvent::ProcessPending();
    ++motions;
  }
  state.counters["queries_per_motion"] = double(rig.Count(":TERM1? ALL") - before) / double(motions);
}
BENCHMARK(BM_HoverOverATerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
