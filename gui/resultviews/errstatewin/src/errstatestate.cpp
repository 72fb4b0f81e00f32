// errstatestate.cpp - the error-state window following the system: disabled while it runs in a
// capture mode, re-hooked on its memory when it stops, closed in any other mode, without its
// memory or on a failure; re-titled with its memory choice rebuilt when the port is renamed
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "panelcore/coresources.h"
#include "panelcore/fwblocker.h"
#include "panelcore/statesources.h"
#include "resultviews/capturemode.h"
#include "resultviews/errstategrid.h"
#include "segments/vyrsegmentpool.h"
#include "errstatewin/errstatewin.h"

namespace {

// The capture memory of the shown memory's port: "Analyzer/Capture" and the name's part from
// its last ".".
Dstring CaptureMemoryOf(const Dstring& shown) {
  const std::string name = shown.c_str();
  const std::size_t dot = name.rfind('.');
  return Dstring(dot == std::string::npos ? name.c_str() : ("Analyzer/Capture" + name.substr(dot)).c_str());
}

}  // namespace

int ErrstateErrStateWin::_SysStateUpdate(VyrDs*, void* window, ConditionList& conditions) {
  return static_cast<ErrstateErrStateWin*>(window)->SysStateUpdate(conditions);
}

int ErrstateErrStateWin::_NfyPortInfo(void* window, unsigned long kinds, ConditionList& conditions) {
  return static_cast<ErrstateErrStateWin*>(window)->NfyPortInfo(kinds, conditions);
}

int ErrstateErrStateWin::SysStateUpdate(ConditionList& conditions) {
  if (IsTerminated()) return 0;
  FWBlocker blocker("ErrstateErrStateWin::SysStateUpdate", conditions);
  const auto closing = [this](int result) {
    Terminate();
    return result;
  };
  if (int result = blocker.Block()) return closing(result);
  const bool stopped = CoreSources::mSystemStateDs && CoreSources::mSystemStateDs->GetState() == SysProg;
  if (stopped) Enable();
  Dstring mode;
  if (int result = QueryMeasurementMode(mode, conditions)) return closing(result);
  if (!IsCaptureMode(mode)) return closing(0);
  if (!stopped) {
    Disable();
    return 0;
  }
  if (!mGrid) return 0;
  Dstring name;
  if (int result = mGrid->GetSegmentName(0, long(GetPort()), name, conditions)) return closing(result);
  // In the capture mode only the capture memory is filled.
  if (IsPlainCaptureMode(mode)) name = CaptureMemoryOf(name);
  unsigned exists = 0;
  if (int result = VyrSegmentPool::Exists(name, exists, conditions)) return closing(result);
  if (!exists) return closing(0);
  if (int result = mGrid->HookOn(0, long(GetPort()), name, conditions)) return closing(result);
  mGrid->SetFocus();
  return 0;
}

int ErrstateErrStateWin::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SetWinTitle(conditions)) return result;
  if (!mMemory) return 0;
  const int chosen = mMemory->GetCurElt() >= 0 ? mMemory->GetEltId(mMemory->GetCurElt()) : -1;
  // The entries as the resource has them, then those of the memories that exist.
  mMemory->RemoveAllElts();
  mMemory->NfyInit();
  if (int result = UpdateCBoxMemory(conditions)) return result;
  int index = NDCBoxGetIdIndex(mMemory, chosen);
  if (index < 0 && mMemory->GetMaxElts() > 0) index = 0;
  if (index < 0) {
    Terminate();
    return 0;
  }
  mMemory->SelectElt(index);
  return 0;
}
