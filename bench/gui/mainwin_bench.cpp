// mainwin_bench.cpp - the GUI's start-up from a complete stored parameter set (no dialog) on the
// firmware server serving the demonstration system, and its end; the start up to the shown main
// window, and the main window painted through Qt's offscreen platform
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "commandlog.h"
#include "containers/rwordered.h"
#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "mainwin/library.h"
#include "mainwin/mainwindow.h"
#include "mainwin/paramedwin.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "offscreenqt.h"
#include "oikit/ndevent.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

namespace {

void StoreSet(unsigned short port) {
  ConditionList conditions;
  const Dstring key = StartUpSetKey(1);
  const auto hive = registry::Hive::LocalMachine;
  VYRRegistryProfile::SetValue(hive, key, "OnStartupShowDialog", Dstring("0"), conditions);
  VYRRegistryProfile::SetValue(hive, key, "Server", Dstring("127.0.0.1"), conditions);
  VYRRegistryProfile::SetValue(hive, key, "Port", Dstring(std::to_string(port).c_str()), conditions);
  VYRRegistryProfile::SetValue(hive, key, "System", Dstring("DEMO"), conditions);
  VYRRegistryProfile::SetValue(hive, key, "SettingOption", Dstring("use"), conditions);
}

// The firmware server on the demonstration system, a stored complete start-up set naming it and
// the kit on the backend, for one benchmark; the kit and the start-up's neighbours are reset after.
class GuiOnDemoServer {
 public:
  GuiOnDemoServer(benchmark::State& state, display::Backend& backend, const std::vector<std::string>& environment = {},
                  const DemoServer::DescriptionFiles& files = {})
      : server_(environment, files) {
    if (!server_.Listening()) {
      state.SkipWithError("the firmware server did not start");
      return;
    }
    VYREnvironment::SetEnv(VYRKESSLOGDIR, server_.Directory().c_str());
    VYREnvironment::SetEnv(VYRKESSSPS, "1");
    CORE_SetNDApp("mainwin_bench", &backend);
    RES_LibInstall();
    StoreSet(server_.Port());
    ready_ = true;
  }
  ~GuiOnDemoServer() {
    if (!ready_) return;
    panelcore::GetNeighbours() = panelcore::Neighbours();
    RES_LibExit();
  }
  GuiOnDemoServer(const GuiOnDemoServer&) = delete;
  GuiOnDemoServer& operator=(const GuiOnDemoServer&) = delete;
  bool Ready() const { return ready_; }

 private:
  registry::ScopedRegistryRoot root_;
  DemoServer server_;
  bool ready_ = false;
};

// Init, the start-up (registry, connection, handle, recent list, polling started) and End.
void BM_StartUpWithoutDialog(benchmark::State& state) {
  display::HeadlessBackend backend;
  GuiOnDemoServer gui(state, backend);
  if (!gui.Ready()) return;
  mainwin::RegisterStartUp();
  ConditionList conditions;
  for (auto _ : state) {
    panelcore::Init(conditions);
    mainwin::RegisterStartUp();
    panelcore::RegistrationFinished();
    panelcore::End(conditions);
  }
}
BENCHMARK(BM_StartUpWithoutDialog)->Unit(benchmark::kMillisecond);

// The GUI started up to its shown main window (registration, connection, handle, setting,
// polling, the window with its setting and system), and ended.
void StartGui(ConditionList& conditions) {
  panelcore::Init(conditions);
  mainwin::Register();
  panelcore::RegistrationFinished();
  MainWinMainWindow::LoadShow();
  NDEvent::ProcessPending();
}

void EndGui(ConditionList& conditions) {
  NDWin* main = NDTools::GetMainWindow();
  main->Terminate();
  delete main;
  panelcore::End(conditions);
}

void LoadResources() {
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  panelcore::RegisterClasses();
  mainwin::LoadDatLib();
}

// The start of the GUI up to its shown main window, and its end. Kept under 3 s.
void StartUpToMainWindow(benchmark::State& state, display::Backend& backend, bool paintOnly) {
  GuiOnDemoServer gui(state, backend);
  if (!gui.Ready()) return;
  LoadResources();
  ConditionList conditions;
  if (paintOnly) {
    StartGui(conditions);
    NDWin* main = NDTools::GetMainWindow();
    for (auto _ : state) main->Redraw();  // kept under 50 ms
    EndGui(conditions);
  } else {
    for (auto _ : state) {
      StartGui(conditions);
      EndGui(conditions);
    }
  }
}

void BM_StartUpToMainWindow(benchmark::State& state) {
  display::HeadlessBackend backend;
  StartUpToMainWindow(state, backend, false);
}
BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowPaintOffscreen(benchmark::State& state) {
  display::QtBackend* backend = OffscreenQt(state);
  if (backend == nullptr) return;
  StartUpToMainWindow(state, *backend, true);
}
BENCHMARK(BM_MainWindowPaintOffscreen)->Unit(benchmark::kMillisecond);

// Every menu of the menu bar brought up to date as the frame does before it opens, once per
// iteration: the item states the main window decides, with the commands they send, counted in
// the server's log and kept under kMenuCommandBound; one round is kept under 100 ms on loopback.
constexpr long kMenuCommandBound = 40;  // 18 on the demonstration system

void BM_MenuBarStatesOnOpen(benchmark::State& state) {
  display::HeadlessBackend backend;
  const std::string log =
      (std::filesystem::temp_directory_path() / ("mainwin-bench-menu-" + std::to_string(getpid()) + ".log")).string();
  {
    GuiOnDemoServer gui(state, backend, {"LorvoDebug=scpilogall", "LorvoDebugFile=" + log});
    if (!gui.Ready()) return;
    LoadResources();
    ConditionList conditions;
    StartGui(conditions);
    auto* main = dynamic_cast<MainWinMainWindow*>(NDTools::GetMainWindow());
    auto* bar = main != nullptr ? dynamic_cast<NDMnuBar*>(main->GetNamedWgt("MnuBarMain")) : nullptr;
    if (bar == nullptr || bar->GetMenu() == nullptr) {
      state.SkipWithError("the main window has no menu bar");
    } else {
      main->EnableUserNfy();
      auto openEveryMenu = [&] {
        for (const NDMnu::Item& title : bar->GetMenu()->Items()) main->NfyMenuUpdate(title.submenu);
      };
      openEveryMenu();
      const long before = LoggedCommands(log);
      openEveryMenu();
      const long commands = LoggedCommands(log) - before;
      state.counters["commands"] = static_cast<double>(commands);
      if (commands > kMenuCommandBound) state.SkipWithError("the menus send more commands than their bound");
      for (auto _ : state) openEveryMenu();
    }
    EndGui(conditions);
  }
  std::error_code ignored;
  std::filesystem::remove(log, ignored);
}
BENCHMARK(BM_MenuBarStatesOnOpen)->Unit(benchmark::kMillisecond);
// The server's command log of the parameter editor benchmarks.
std::string CommandLogPath() {
  return (std::filesystem::temp_directory_path() / ("mainwin-bench-commands-" + std::to_string(getpid()) + ".log"))
      .string();
}

// The parameter editor on the demonstration system, or on the system the files describe: the
// list of its resources, and opening it on the first generator connector through the window
// registry (record, layout, list, binding, pages); the round trips (messages) and the commands
// in them per iteration are counted.
void ParamEdOnServer(benchmark::State& state, bool open, const DemoServer::DescriptionFiles& files = {}) {
  display::HeadlessBackend backend;
  std::vector<std::string> environment = {"LorvoDebug=scpilogall", "LorvoDebugFile=" + CommandLogPath()};
  // The described large system goes beyond the composition limits of a real one.
  if (!files.empty()) environment.push_back("VYRKESSNOCHECKS=1");
  GuiOnDemoServer gui(state, backend, environment, files);
  if (!gui.Ready()) return;
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  panelcore::RegisterClasses();
  mainwin::LoadDatLib();
  NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str());
  ConditionList conditions;
  mainwin::Register();
  panelcore::Init(conditions);
  panelcore::RegisterWindows();
  panelcore::RegistrationFinished();
  ParamInstanceInfo generator;
  generator.SetCmdPath((":" + std::string(FrontdeskInst::GetAppHandle().c_str()) + ":CGR1:MOD2:CONN1").c_str());
  generator.SetResType(PARAMEDIT_CONNECTOR);
  const long before = LoggedCommands(CommandLogPath());
  const long commandsBefore = LoggedCommandsInMessages(CommandLogPath());
  for (auto _ : state) {
    if (open) {
      NDWin* editor = NDTools::CreateWinByName("paramedit.ParamEd", &generator, 0, nullptr);
      if (editor == nullptr) {
        state.SkipWithError("the editor did not open");
        break;
      }
      editor->Terminate();
      delete editor;
    } else {
      RWOrdered list;
      ParameditParamEdWin::GetResList(list, conditions);
      state.counters["resources"] = static_cast<double>(list.entries());
      list.clearAndDestroy();
    }
  }
  state.counters["round_trips"] =
      benchmark::Counter(static_cast<double>(LoggedCommands(CommandLogPath()) - before), benchmark::Counter::kAvgIterations);
  state.counters["commands"] = benchmark::Counter(
      static_cast<double>(LoggedCommandsInMessages(CommandLogPath()) - commandsBefore), benchmark::Counter::kAvgIterations);
  panelcore::UnregisterWindows();
  panelcore::End(conditions);
  std::filesystem::remove(CommandLogPath());
}

void BM_ParamEdResourceList(benchmark::State& state) { ParamEdOnServer(state, false); }
BENCHMARK(BM_ParamEdResourceList)->Unit(benchmark::kMillisecond);

void BM_ParamEdOpenGenerator(benchmark::State& state) { ParamEdOnServer(state, true); }
BENCHMARK(BM_ParamEdOpenGenerator)->Unit(benchmark::kMillisecond);

// A system of 512 connectors: kLargeGroups clock modules, each driving kLargeGroupModules data
// modules with two front ends, generators and analyzers in turn. The target for both is 300 ms
// on loopback. The list's queries go in a few messages; the server's time for its connector
// queries, each of which looks the system's instruments up one by one, takes most of it.
constexpr int kLargeGroups = 32;
constexpr int kLargeGroupModules = 8;

DemoServer::DescriptionFiles LargeSystem() {
  std::string instruments;
  std::string components;
  for (int group = 1; group <= kLargeGroups; ++group) {
    const std::string clock = "CLK" + std::to_string(group);
    instruments += "INSTRUMENT " + clock + " = R2350B { CONNECT offline { } }\n";
    components += " " + clock;
    for (int module = 1; module <= kLargeGroupModules; ++module) {
      const std::string name = "D" + std::to_string(group) + "_" + std::to_string(module);
      const char* frontEnds = module % 2 == 1 ? "R2316A, R2316A" : "R2319A, R2319A";
      instruments += "INSTRUMENT " + name + " = R2318A { CONNECT offline { FRONTENDS_offline = { " + frontEnds +
                     " } } }\n";
      components += " " + name;
    }
  }
  return {{"vyrsys.txt", "SYSTEM DEMO { COMPONENTS {" + components + " } }\n"}, {"vyrits.txt", instruments}};
}

void BM_ParamEdResourceListOf512Connectors(benchmark::State& state) { ParamEdOnServer(state, false, LargeSystem()); }
BENCHMARK(BM_ParamEdResourceListOf512Connectors)->Unit(benchmark::kMillisecond);

void BM_ParamEdOpenOn512Connectors(benchmark::State& state) { ParamEdOnServer(state, true, LargeSystem()); }
BENCHMARK(BM_ParamEdOpenOn512Connectors)->Unit(benchmark::kMillisecond);

}  // namespace
