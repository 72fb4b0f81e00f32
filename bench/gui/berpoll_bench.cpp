// berpoll_bench.cpp - the bit-error-count server's poll pass on the firmware server serving the
// demonstration system: four bit-error-rate windows of 32 terminals each, every row shown, while
// the sequencer runs; the commands (round trips) of one pass are counted
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "commandlog.h"
#include "guibenchsession.h"
#include "display/headless.h"
#include "oikit/ndevent.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "parser/chanlist.h"
#include "resultviews/bersvr.h"
#include "resultwin/berwin.h"

namespace {

constexpr int kWindows = 4;
constexpr unsigned long kTerminals = 32;

std::string CommandLog() {
  return (std::filesystem::temp_directory_path() / ("berpoll-bench-" + std::to_string(getpid()) + ".log")).string();
}

// Analyzer ports of 32 terminals in the error-counting mode, the first terminals of two on the
// analyzer's connectors, and a window per port tall enough for every row.
bool OpenWindows(std::vector<std::unique_ptr<BerBerWin>>& windows, ConditionList& conditions) {
  for (int p = 1; p <= kWindows; ++p) {
    const std::string name = "Ana" + std::to_string(p);
    if (CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, kTerminals, name.c_str(), conditions) != 0)
      return false;
    if (p <= 2) {
      ChanList conns;
      conns.Append(1, 3, unsigned(p), nullptr);
      if (CPortInfo::ConnectConns("PDAT", unsigned(p), 1, conns, conditions) != 0) return false;
    }
  }
  Dstring answer;
  if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF:ECO", answer, conditions) != 0 ||
      BerSvr::Instance().Init(conditions) != 0)
    return false;
  for (int p = 1; p <= kWindows; ++p) {
    PortInstanceInfo key;
    key.SetInstanceName(("Bit Error Rate on port " + std::to_string(p)).c_str());
    key.SetPortClass("PDAT");
    key.SetPortNum(unsigned(p));
    auto window = std::make_unique<BerBerWin>();
    window->SetInstanceInfo(&key);
    window->Init();
    NDRect16 box = window->GetBox();
    box.ext.y = 2000;
    window->NfyConfiguring(box);
    window->SetBox(&box);
    window->Show();
    windows.push_back(std::move(window));
  }
  NDEvent::ProcessPending();
  for (const auto& window : windows)
    if (window->GetGrid() == nullptr || window->GetGrid()->GetVisibleRows() != int(kTerminals)) return false;
  return true;
}

// One pass of the GUI core's poll while the sequencer runs: the counters of every port fetched
// and every window's rows redrawn, under the poll's firmware block.
void BM_BerPollPass(benchmark::State& state) {
  display::HeadlessBackend backend;
  {
    GuiBenchSession session(state, backend, CommandLog(), "berpoll_bench");
    if (!session.Ready()) return;
    ConditionList conditions;
    std::vector<std::unique_ptr<BerBerWin>> windows;
    auto pass = [&conditions] {
      FWBlocker blocker("BerPollBench", conditions);
      if (blocker.Block() == 0) BerSvr::Instance().UpdateFromFW(1, conditions);
    };
    if (!OpenWindows(windows, conditions) || CoreSources::mRunStopDs->Run(conditions) != 0) {
      state.SkipWithError("the windows did not open on the running analyzer ports");
    } else {
      pass();
      const long before = LoggedCommands(CommandLog());
      pass();
      state.counters["round_trips"] = static_cast<double>(LoggedCommands(CommandLog()) - before);
      for (auto _ : state) pass();
      CoreSources::mRunStopDs->Stop(conditions);
    }
    for (auto& window : windows) window->Terminate();
    windows.clear();
    BerSvr::Instance().End(conditions);
  }
  std::error_code ignored;
  std::filesystem::remove(CommandLog(), ignored);
}
BENCHMARK(BM_BerPollPass)->Unit(benchmark::kMillisecond);

}  // namespace
