// panelcore_bench.cpp - the GUI core: a dirty-flag pass, a data source's notification walk and
// building a parameter write over many sources
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrds.h"
#include "panelcore/vyrparamds.h"
#include "riglink/vyrinstrument.h"
#include "testsupport/scriptedpeer.h"

namespace {

// A view that matches one header of the dirty-flag list.
class HeaderView : public VyrDsView {
public:
  explicit HeaderView(std::string header) : mHeader(std::move(header)) {}
  int NfyViewDataUpdated(VyrDs*, ConditionList&) override { return 0; }
  int Match(const Dstring& header) override { return header == mHeader.c_str() ? 1 : 0; }

private:
  std::string mHeader;
};

// A dirty-flag answer naming 500 headers, and 5,000 parameter sources registered on the
// dirty-flag source, one in ten of them named in the answer: one poll.
void BM_DirtyFlagPass(benchmark::State& state) {
  std::string list = "\"";
  for (int h = 0; h < 500; ++h) list += (h ? ";" : "") + std::string(":SGEN:PAR") + std::to_string(h * 10);
  list += "\"";
  ScriptedPeer peer([&list](const std::string&) { return ScriptedPeer::Reply{"  0\t" + list + "\r"}; });
  auto* instrument = new riglink::VyrInstrument;
  instrument->ConnectToServer(peer.Address().c_str());
  FrontdeskInst::mInstrument = instrument;
  CoreSources::Create();
  Dte::Init();
  std::vector<VyrParamDs*> sources;
  for (int s = 0; s < 5000; ++s) sources.push_back(Dte::AllocDsByName(("_GUI:SGEN:PAR" + std::to_string(s)).c_str(), 0));
  // The handle is set once the sources exist: the poll's block commands go to the peer too.
  FrontdeskInst::SetAppHandle("_GUI");
  ConditionList conditions;
  for (auto _ : state) benchmark::DoNotOptimize(CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  FrontdeskInst::SetAppHandle("");
  for (VyrParamDs* source : sources) Dte::FreeDs(source);
  Dte::End();
  CoreSources::Release();
  delete instrument;
  FrontdeskInst::mInstrument = nullptr;
}
BENCHMARK(BM_DirtyFlagPass)->Unit(benchmark::kMillisecond);

// VyrDs::Update over 5,000 registrations (views and procedures).
int Counted(VyrDs*, void*, ConditionList&) { return 0; }

void BM_DataSourceUpdate(benchmark::State& state) {
  VyrDs source;
  std::vector<HeaderView> views(2500, HeaderView(""));
  ConditionList conditions;
  for (HeaderView& view : views) source.RegisterView(&view, conditions);
  std::vector<int> clients(2500);
  for (int& client : clients) source.RegisterProc(Counted, &client);
  for (auto _ : state) benchmark::DoNotOptimize(source.Update(conditions, 0));
}
BENCHMARK(BM_DataSourceUpdate)->Unit(benchmark::kMillisecond);

// A write over 2,000 sources of which 100 are failed: the message, the re-sent values and the
// read-back marks, without a server (no connection: every command succeeds at once).
void BM_DteWriteMessage(benchmark::State& state) {
  CoreSources::Create();
  Dte::Init();
  std::vector<VyrParamDs*> sources;
  ConditionList conditions;
  for (int s = 0; s < 2000; ++s) {
    VyrParamDs* source = Dte::AllocDsByName(("_GUI:SGEN:PAR" + std::to_string(s)).c_str(), 0);
    Dstring value;
    source->QueryStrValue(value, conditions);
    sources.push_back(source);
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (int s = 0; s < 100; ++s) {
      sources[s * 20]->SetFailed(1);
      sources[s * 20]->SetReadOnly(0);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(sources[1]->SetStrValue("1.0E-9", conditions));
  }
  for (VyrParamDs* source : sources) {
    source->SetFailed(0);
    Dte::FreeDs(source);
  }
  Dte::End();
  CoreSources::Release();
}
BENCHMARK(BM_DteWriteMessage)->Unit(benchmark::kMillisecond);

}  // namespace
