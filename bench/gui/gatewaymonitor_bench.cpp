// gatewaymonitor_bench.cpp - the GPIB Monitor: lines added to a full read list of depth 32000
// under the monitor mutex, as the engine adds them (goal: at least 20,000 lines/s headless)
#include <benchmark/benchmark.h>

#include <mutex>

#include "basetypes/dstring.h"
#include "busgateway/gatewaysettings.h"
#include "busgateway/monitordialog.h"
#include "display/headless.h"
#include "winlite/window.h"

namespace {

void BM_MonitorAddReadLineAtDepth32000(benchmark::State& state) {
  display::HeadlessBackend backend;
  winlite::Startup(backend);
  {
    std::timed_mutex monitorLock;
    CGpibMonitorDlg monitor(nullptr, GatewayMonitorBlock{32000, 32000, 1, 1}, 2);
    monitor.Create();
    const Dstring line(":SOURce:PATTern:DATA #15ABCDE;:SENSe:FREQuency 1.25E9");
    for (int filled = 0; filled <= 32000; ++filled) monitor.AddReadLine(line);
    for (auto _ : state) {
      std::lock_guard<std::timed_mutex> hold(monitorLock);
      monitor.AddReadLine(line);
    }
    state.SetItemsProcessed(state.iterations());
  }
  winlite::Shutdown();
}
BENCHMARK(BM_MonitorAddReadLineAtDepth32000);

}  // namespace
