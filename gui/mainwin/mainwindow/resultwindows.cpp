// resultwindows.cpp - the bit-error-ratio, error-state and waveform windows of the menu, listed
// and opened through the instance listers of the window registry
#include "resultwindows.h"

#include "containers/rwordered.h"
#include "mainwin/mainwindow.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "resultviews/waveformkeys.h"

namespace {

constexpr char kErrorState[] = "errstate.ErrStateWin";

unsigned ShowsDisplay(InstanceInfo* key, unsigned long display) {
  const auto* analyzer = dynamic_cast<const AnalyzerPortInstanceInfo*>(key);
  return analyzer != nullptr && analyzer->GetDisplay() == display ? 1 : 0;
}

}  // namespace

unsigned ComparedDataFilter(InstanceInfo* key) { return ShowsDisplay(key, 0); }
unsigned CapturedDataFilter(InstanceInfo* key) { return ShowsDisplay(key, 1); }
unsigned ErrorMemoryFilter(InstanceInfo* key) { return ShowsDisplay(key, 2); }

ResultWindowItem ResultWindowOf(unsigned short id) {
  switch (id) {
    case 310: case 407: return {"ber.BerWin", nullptr, 1};
    case 313: return {kErrorState, ComparedDataFilter, 0};
    case 314: return {kErrorState, ErrorMemoryFilter, 0};
    case 315: return {kErrorState, CapturedDataFilter, 0};
    case 316: return {"wavewin.WaveWin", OutputPortKeyFilter, 0};
    case 408: return {kErrorState, nullptr, 0};
    case 410: return {"wavewin.WaveWin", nullptr, 1};
    default: return {nullptr, nullptr, 0};
  }
}

unsigned long CountInstances(const char* kind, WinInfo::InstanceFilter filter) {
  const WinInfo* info = NDTools::GetWinInfoByName(kind);
  if (info == nullptr || info->GetInstanceLister() == nullptr) return 0;
  RWOrdered keys(64);
  info->GetInstanceLister()(keys, filter);
  const unsigned long count = keys.entries();
  keys.clearAndDestroy();
  return count;
}

void MainWinMainWindow::OpenResultWindow(unsigned short id) {
  ResultWindowItem item = ResultWindowOf(id);
  if (id == 408) {
    // The first display kind with data: compared, then captured data, then the error memory.
    const WinInfo::InstanceFilter order[] = {ComparedDataFilter, CapturedDataFilter, ErrorMemoryFilter};
    item.filter = nullptr;
    for (WinInfo::InstanceFilter filter : order)
      if (CountInstances(kErrorState, filter) != 0) {
        item.filter = filter;
        break;
      }
    if (item.filter == nullptr) return;
  }
  if (NDWin* window = NDTools::CreateWinByName(item.kind, nullptr, item.select, item.filter)) NDTools::ShowWin(window);
}
