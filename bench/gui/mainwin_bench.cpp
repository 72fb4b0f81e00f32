// mainwin_bench.cpp - the GUI's start-up from a complete stored parameter set (no dialog) on the
// firmware server serving the demonstration system, and its end; the start up to the shown main
// window, and the main window painted through Qt's offscreen platform
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "mainwin/library.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/ndtools.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "oikit/ndmsw.h"
#include "panelcore/entrypoints.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "offscreenqt.h"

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
  GuiOnDemoServer(benchmark::State& state, display::Backend& backend) {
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

// The start of the GUI up to its shown main window (registration, connection, handle, setting,
// polling, the window with its setting and system), and its end. Kept under 3 s.
void StartUpToMainWindow(benchmark::State& state, display::Backend& backend, bool paintOnly) {
  GuiOnDemoServer gui(state, backend);
  if (!gui.Ready()) return;
  NDRLib::AddSearchDir(VyrBuildTreePath("data"));
  panelcore::RegisterClasses();
  mainwin::LoadDatLib();
  ConditionList conditions;
  auto start = [&] {
    panelcore::Init(conditions);
    mainwin::Register();
    panelcore::RegistrationFinished();
    MainWinMainWindow::LoadShow();
    NDEvent::ProcessPending();
  };
  auto end = [&] {
    NDWin* main = NDTools::GetMainWindow();
    main->Terminate();
    delete main;
    panelcore::End(conditions);
  };
  if (paintOnly) {
    start();
    NDWin* main = NDTools::GetMainWindow();
    for (auto _ : state) main->Redraw();  // kept under 50 ms
    end();
  } else {
    for (auto _ : state) {
      start();
      end();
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

}  // namespace
