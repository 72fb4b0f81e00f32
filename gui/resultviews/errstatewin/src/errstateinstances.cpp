// errstateinstances.cpp - the analyzer memories that the window registry offers to open, the
// filters of one memory kind and the registration of the window
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "panelcore/coresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "segments/vyrsegmentpool.h"
#include "errstatewin/errstatewin.h"

namespace {

constexpr const char* kTitleFormats[] = {"Compared Data %lu: %s", "Captured Data %lu: %s", "Error Memory  %lu: %s"};

unsigned IsMemoryKind(InstanceInfo* info, unsigned long display) {
  const auto* key = dynamic_cast<const AnalyzerPortInstanceInfo*>(info);
  return key && key->GetDisplay() == display ? 1 : 0;
}

}  // namespace

unsigned ErrstateErrStateWin::IsComparedDataInstance(InstanceInfo* info) { return IsMemoryKind(info, ERRSTATE_COMPARED); }
unsigned ErrstateErrStateWin::IsCapturedDataInstance(InstanceInfo* info) { return IsMemoryKind(info, ERRSTATE_CAPTURED); }
unsigned ErrstateErrStateWin::IsErrorMemoryInstance(InstanceInfo* info) { return IsMemoryKind(info, ERRSTATE_ERRMEM); }

void ErrstateErrStateWin::Register() {
  panelcore::SetToolWindow("errstate.ErrStateWin", LoadProc, QueryAllPossibleInstances);
}

void ErrstateErrStateWin::QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*)) {
  // The memories are filled anew while the system runs.
  if (!CoreSources::mSystemStateDs || CoreSources::mSystemStateDs->GetState() != SysProg) return;
  ConditionList conditions;
  FWBlocker blocker("ErrstateErrStateWin::QueryAllPossibleInstances", conditions);
  if (blocker.Block()) return;
  unsigned long ports = 0;
  if (CPortInfo::GetNumPorts("PDAT", ports, conditions) != 0) return;
  for (unsigned long kind = ERRSTATE_COMPARED; kind < std::size(kTitleFormats); ++kind)
    for (unsigned long port = 1; port <= ports; ++port) {
      unsigned exists = 0;
      if (VyrSegmentPool::Exists(ErrStateSegment(kind, port), exists, conditions) != 0 || !exists) continue;
      Dstring name;
      if (CPortInfo::GetPortName("PDAT", port, name, conditions) != 0) name = "<unknown>";
      Dstring title;
      title.sprintf(kTitleFormats[kind], port, name.c_str());
      auto* key = new AnalyzerPortInstanceInfo();
      key->SetInstanceName(title.c_str());
      key->SetPortClass("PDAT");
      key->SetPortNum(port);
      key->SetDisplay(kind);
      if (!filter || filter(key))
        list.insert(key);
      else
        delete key;
    }
}
