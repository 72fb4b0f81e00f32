// mainwin_bench.cpp - the GUI's start-up from a complete stored parameter set (no dialog) on the
// firmware server serving the demonstration system, and its end
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "oikit/ndmsw.h"
#include "panelcore/entrypoints.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"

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

// Init, the start-up (registry, connection, handle, recent list, polling started) and End.
void BM_StartUpWithoutDialog(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  DemoServer server;
  if (!server.Listening()) {
    state.SkipWithError("the firmware server did not start");
    return;
  }
  VYREnvironment::SetEnv(VYRKESSLOGDIR, server.Directory().c_str());
  VYREnvironment::SetEnv(VYRKESSSPS, "1");
  display::HeadlessBackend backend;
  CORE_SetNDApp("mainwin_bench", &backend);
  RES_LibInstall();
  StoreSet(server.Port());
  mainwin::RegisterStartUp();
  ConditionList conditions;
  for (auto _ : state) {
    panelcore::Init(conditions);
    mainwin::RegisterStartUp();
    panelcore::RegistrationFinished();
    panelcore::End(conditions);
  }
  panelcore::GetNeighbours() = panelcore::Neighbours();
  RES_LibExit();
}
BENCHMARK(BM_StartUpWithoutDialog)->Unit(benchmark::kMillisecond);

}  // namespace
