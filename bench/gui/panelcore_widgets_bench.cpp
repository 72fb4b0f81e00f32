// panelcore_widgets_bench.cpp - 200 bound text fields in a window on the real firmware server on
// loopback: the refresh of every widget after the dirty-flag poll answered "ALL", with the
// commands one refresh sends
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrdswidgets.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"
#include "testsupport/demoserver.h"

namespace {

// Parameters of the demonstration system that the fields show, in turn.
const char* const kHeaders[] = {":SGEN:GLOB:PER", ":SGEN:GLOB:MUX", ":CGR1:MOD2:CONN1:VOLT:HIGH",
                                ":CGR1:MOD2:CONN1:VOLT:LOW", ":CGR1:MOD2:CONN1:OUTP"};

// Reads the whole file again at each call. A file that can't be opened counts as 0 lines, because
// the first getline fails.
std::size_t LogLines(const std::string& path) {
  std::ifstream in(path);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

void BM_RefreshBoundWidgetsAfterAll(benchmark::State& state) {
  registry::ScopedRegistryRoot registryRoot;
  // The process id keeps the logs of benchmark processes running at the same time apart.
  const std::string log =
      (std::filesystem::temp_directory_path() / ("panelcore-widgets-bench-" + std::to_string(getpid()) + ".log")).string();
  DemoServer server({"LorvoDebug=scpilogall", "LorvoDebugFile=" + log});
  // Tested before any of the GUI's global state is set up, so this return has nothing to undo
  // beyond what the local destructors do.
  if (!server.Listening()) {
    state.SkipWithError("the server did not start");
    return;
  }
  VYREnvironment::SetEnv(VYRKESSLOGDIR, server.Directory().c_str());
  FrontdeskInst::Init();
  auto* instrument = new riglink::VyrInstrument;
  instrument->ConnectToServer(server.Address().c_str());
  FrontdeskInst::mInstrument = instrument;
  Dstring handle;
  // The server creates the handle, so the connection must exist before this call, and the handle
  // is needed again below for the fields' base name.
  instrument->Call(":VYR:INST:HAND:CRE? GUI,\"KESS\",\"DEMO\"", handle);
  FrontdeskInst::SetAppHandle(handle);
  CoreSources::Create();
  Dte::Init();
  display::HeadlessBackend backend;
  CORE_SetNDApp("panelcore_widgets_bench", &backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  {
    // The inner scope destroys the window before RES_LibExit and the release of the data sources
    // below.
    NDWin win;
    const NDRect16 winBox{{0, 0}, {800, 600}};
    win.SetBox(&winBox);
    std::vector<VyrDsSTEd*> fields;
    ConditionList conditions;
    for (int i = 0; i < 200; ++i) {
      auto* field = new VyrDsSTEd();
      // Four columns of 50 rows. The last field, i = 199, starts at x 10 + 3 * 190 = 580 and y 5 +
      // 49 * 11 = 544 and ends at 760 and 554, inside the 800 by 600 window.
      const NDRect16 box{{std::int16_t(10 + (i % 4) * 190), std::int16_t(5 + (i / 4) * 11)}, {180, 10}};
      field->SetBox(&box);
      // Five parameters are shared by 200 fields, so each one is shown by 40 of them.
      field->SetDsCmdName(kHeaders[i % 5], conditions);
      win.AddWgtAtIndex(field, i);
      fields.push_back(field);
    }
    win.Show();
    const std::string base = ":" + std::string(handle.c_str());
    for (VyrDsSTEd* field : fields) field->SetDsBaseName(base.c_str(), conditions);
    for (auto _ : state) {
      // Repeated in each iteration, so that every timed Update follows a forced one and not just
      // the first.
      CoreSources::mDirtyFlagDs->ForceUpdate();  // what the poll does after "ALL"
      benchmark::DoNotOptimize(CoreSources::mDirtyFlagDs->Update(conditions));
    }
    // The log already holds lines from the setup and the timed loop, hence a difference of two
    // counts. Reading the file stays outside the timing.
    const std::size_t before = LogLines(log);
    CoreSources::mDirtyFlagDs->Update(conditions);
    state.counters["commands"] = double(LogLines(log) - before);
    state.counters["widgets"] = double(fields.size());
    win.Terminate();
  }
  // Teardown runs in the reverse order of the setup: kit resources, Dte, CoreSources, then
  // FrontdeskInst.
  RES_LibExit();
  Dte::End();
  CoreSources::Release();
  FrontdeskInst::End();
  // With an error code remove doesn't throw, so a log that can't be removed doesn't end the run.
  std::error_code ignored;
  std::filesystem::remove(log, ignored);
}
BENCHMARK(BM_RefreshBoundWidgetsAfterAll)->Unit(benchmark::kMillisecond);

}  // namespace
