// loopgrid_bench.cpp - opening the loop grid editor on the firmware server serving the
// demonstration system: a sequence of 60 blocks over 8 output ports (the server takes at most 480
// cells, so 100 blocks of 8 ports are refused) whose cells are all special segments, or all
// memory segments of their own; the commands (round trips) of one opening are counted per cell
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "commandlog.h"
#include "guibenchsession.h"
#include "display/headless.h"
#include "loopgridwin/loopgrideditwin.h"
#include "oikit/ndevent.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridmanager.h"

namespace {

constexpr int kBlocks = 60;
constexpr int kPorts = 8;
constexpr int kCells = kBlocks * kPorts;
constexpr long kVectors = 16;

std::string CommandLog() {
  return (std::filesystem::temp_directory_path() / ("loopgrid-bench-" + std::to_string(getpid()) + ".log")).string();
}

int Send(const std::string& tail, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(Dstring(":") + FrontdeskInst::GetAppHandle() + tail.c_str(), answer, conditions);
}

// The GUI's session with the segment pool, the setting profile, the sequence model with its loop
// levels and the window registry's row of the loop grid.
class GridSession {
public:
  GridSession(benchmark::State& state, display::Backend& backend)
      : session_(state, backend, CommandLog(), "loopgrid_bench") {
    if (!session_.Ready()) return;
    VyrSegmentPool::Init();
    LoopGridEditWin::Register();
    panelcore::RegisterWindows();
    ConditionList conditions;
    CPortInfo::End();
    CSequence::RegisterNeighbours();
    CPortInfo::Init();
    ready_ = VYRSettingProfile::Read(conditions) == 0 && CSequence::InitNumLoopLevels(conditions) == 0;
    if (!ready_) state.SkipWithError("no setting profile or loop levels");
  }
  ~GridSession() {
    if (!session_.Ready()) return;
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CSequence::EndNumLoopLevels();
    CPortInfo::End();
    CPortInfo::SetSequenceEntryPoints({});
    CPortInfo::Init();
    panelcore::UnregisterWindows();
    VyrSegmentPool::End();
  }
  GridSession(const GridSession&) = delete;
  GridSession& operator=(const GridSession&) = delete;
  bool Ready() const { return ready_; }

private:
  GuiBenchSession session_;
  bool ready_ = false;
};

// A saved memory segment of one binary trace.
bool MakeSegment(const std::string& path, ConditionList& conditions) {
  Dstring number;
  if (FrontdeskInst::Call(Dstring(":") + FrontdeskInst::GetAppHandle() + ":EDIT:SEGM:CRE? \"" + path.c_str() + "\",MEM",
                          number, conditions) != 0)
    return false;
  const std::string editor = ":EDIT:SEGM" + std::string(number.c_str());
  for (const std::string& step : {editor + ":PATT:COD \"01\"", editor + ":PATT:MOD:INS 0,TRAC,BEF,1",
                                  editor + ":PATT:MOD:INS 0,VECT,BEF," + std::to_string(kVectors), editor + ":SAVE",
                                  editor + ":CLOS"})
    if (Send(step, conditions) != 0) return false;
  return true;
}

// Eight output ports of one terminal and the sequence of kBlocks blocks in one endless loop, every
// cell PAUSE or its own memory segment "LocalSegments/LGB<block>P<port>".
bool MakeSequence(bool memory, ConditionList& conditions) {
  for (int p = 1; p <= kPorts; ++p)
    if (CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, ("P" + std::to_string(p)).c_str(), conditions) != 0)
      return false;
  std::string events = "(3.0";
  for (int e = 0; e < 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
  if (Send(":SGEN:GLOB:SEQ:EVEN " + events + ")", conditions) != 0) return false;
  std::string text = "(3.0,'',(LOOP5,0,INF,'00',(SEQ";
  for (int b = 1; b <= kBlocks; ++b) {
    text += ",(BLOCK,0," + std::to_string(kVectors) + ",0,'00',()";
    for (int p = 1; p <= kPorts; ++p) {
      const std::string name = "LGB" + std::to_string(b) + "P" + std::to_string(p);
      if (memory && !MakeSegment("LocalSegments/" + name, conditions)) return false;
      text += memory ? ",'" + name + "',0,0" : ",PAUSE,0,0";
    }
    text += "),''";
  }
  text += ")))";
  if (Send(":SGEN:GLOB:SEQ " + text, conditions) != 0) return false;
  return CPortInfo::GetSequence()->ReadSequence(conditions, 1) == 0 &&
         CPortInfo::GetSequence()->GetNumBlocks() == unsigned(kBlocks);
}

LoopGridEditWin* OpenGrid() {
  auto* window = dynamic_cast<LoopGridEditWin*>(NDTools::CreateWinByName("LoopGridEdit.Win", nullptr, 0, nullptr));
  if (window == nullptr) return nullptr;
  window->Show();
  NDEvent::ProcessPending();
  return window;
}

void CloseGrid(LoopGridEditWin* window) {
  window->Terminate();
  delete window;
}

// Opening the grid (window, every cell's widget and segment) and closing it again; the argument
// chooses memory cells (1) or special cells (0).
void BM_OpenLoopGrid(benchmark::State& state) {
  display::HeadlessBackend backend;
  {
    GridSession session(state, backend);
    if (!session.Ready()) return;
    ConditionList conditions;
    if (!MakeSequence(state.range(0) != 0, conditions)) {
      const std::string why = conditions.length() ? conditions[0].message.c_str() : "";
      state.SkipWithError(("the sequence of the grid was not made: " + why).c_str());
      return;
    }
    const long before = LoggedCommands(CommandLog());
    LoopGridEditWin* window = OpenGrid();
    const long opened = LoggedCommands(CommandLog());
    if (window == nullptr || window->GetGrid() == nullptr || window->GetGrid()->GetNumBlocks() != kBlocks ||
        window->GetGrid()->GetNumPorts() != kPorts) {
      state.SkipWithError("the grid did not open with every block and port");
      return;
    }
    CloseGrid(window);
    state.counters["round_trips_per_cell"] = static_cast<double>(opened - before) / kCells;
    for (auto _ : state) {
      window = OpenGrid();
      state.PauseTiming();
      CloseGrid(window);
      state.ResumeTiming();
    }
  }
  std::error_code ignored;
  std::filesystem::remove(CommandLog(), ignored);
}
BENCHMARK(BM_OpenLoopGrid)->Arg(0)->Arg(1)->ArgName("memory")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
